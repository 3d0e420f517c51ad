// The fixture scenes of the scripted host's tests: Fixture (controls that
// overlap, a blocker, a hidden control, a delayed call, a scene load, a
// store counter) and Second, which loads back.
#pragma once

#include <filesystem>

#include "host/store_probe.h"
#include "support/script_fixture.h"

namespace yashiki::testing {

inline const std::filesystem::path kScriptAssets =
    std::filesystem::path(YASHIKI_TEST_DATA) / "script" / "assets";

inline ScriptOptions fixture_options() {
    return script_options(kScriptAssets, "Fixture", register_store_probe);
}

}  // namespace yashiki::testing
