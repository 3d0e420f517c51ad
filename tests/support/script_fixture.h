// Running a script from a test: against a test assets folder and start
// scene, with the Probe component registered, reporting the failure message.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "host/script_runner.h"
#include "support/probe_component.h"

namespace yashiki::testing {

// Options for a script on `assets` starting at `first_scene`; `extra` registers
// component types beyond the game's and Probe.
inline ScriptOptions script_options(std::filesystem::path assets, std::string first_scene,
                                    std::function<void(ComponentRegistry&)> extra = {}) {
    ScriptOptions options;
    options.assets = std::move(assets);
    options.first_scene = std::move(first_scene);
    options.extra_components = [extra = std::move(extra)](ComponentRegistry& registry) {
        register_probe(registry);
        if (extra) extra(registry);
    };
    return options;
}

// Success, or the script's failure message.
inline ::testing::AssertionResult script_passes(const ScriptOptions& options,
                                                std::string_view text) {
    ScriptResult result = ScriptRunner(options).run(text);
    if (result.passed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << result.message;
}

}  // namespace yashiki::testing
