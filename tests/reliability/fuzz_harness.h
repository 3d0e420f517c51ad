// What the fuzz targets and their regression tests share: the scene loader
// reading any bytes as a scene file in a scratch copy of the assets, and the
// scripted host running any bytes as a script over its fixture scenes, with
// the checks an input must pass besides not crashing.
#pragma once

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/components.h"
#include "host/script_runner.h"
#include "host/store_probe.h"
#include "platform/game.h"
#include "platform/render_model.h"
#include "platform/scene_loader.h"
#include "support/probe_component.h"

namespace yashiki::fuzzing {

inline const std::filesystem::path kTestData = YASHIKI_TEST_DATA;
inline const std::filesystem::path kGameAssets = YASHIKI_SOURCE_ASSETS_DIR;

// Frames one script input may run: enough for the fixture's delayed calls and
// scene loads, few enough that every input ends within a fraction of a second.
inline constexpr std::uint64_t kScriptMaxFrames = 1200;
// The most problems a loader message lists, and the line saying more were dropped.
inline constexpr std::size_t kMaxProblemLines = 30 + 1;

// Loads fuzz input as scenes/Fuzz.json in a scratch copy of the game's assets
// (the real pictures, sounds and scene parts, plus the loader fixture's
// picture, sound and "Good" parts), so includes and asset paths resolve; the
// test components Probe and StoreProbe are there besides the game's.
class SceneFuzzer {
  public:
    SceneFuzzer() : root_(make_scratch()), file_(root_ / "scenes" / "Fuzz.json") {
        register_game_components(registry_);
        testing::register_probe(registry_);
        testing::register_store_probe(registry_);
    }
    ~SceneFuzzer() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    SceneFuzzer(const SceneFuzzer&) = delete;
    SceneFuzzer& operator=(const SceneFuzzer&) = delete;

    const std::filesystem::path& file() const { return file_; }

    // Loads `bytes` as the scene "Fuzz", and draws and hit-tests what loaded,
    // as the first frame would; the loader's message, or nothing when it loaded.
    std::optional<std::string> load(std::string_view bytes) const {
        std::ofstream(file_, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        AssetLibrary assets(root_);
        SceneLibrary library(registry_, assets);
        SaveStore store(std::make_unique<MemoryStoreBackend>());
        SilentSound sound;
        RecordingBrowser browser;
        RecordingAds ads;
        SceneFactory none = [](std::string_view, Runtime&) -> Expected<std::unique_ptr<Scene>> {
            return Error{"no other scene while fuzzing"};
        };
        Game game(none, Services{store, sound, browser, ads, Settings{}, nullptr});
        auto scene = library.load_file(file_, game);
        if (!scene) return scene.error();
        const Layers layers{scene->get(), &game.kept()};
        build_draw_list(layers);
        for (Point point : std::array<Point, 3>{{{0, 0}, {-300, 500}, {300, -500}}})
            control_at(layers, point);
        return std::nullopt;
    }

    // What is wrong with a loader message, if anything: every line must name a
    // file under the scratch folder, and no reader may have thrown.
    std::optional<std::string> unclear(const std::string& message) const {
        std::size_t lines = 0;
        for (std::size_t begin = 0; begin <= message.size(); ++lines) {
            std::size_t end = std::min(message.find('\n', begin), message.size());
            std::string_view line = std::string_view(message).substr(begin, end - begin);
            begin = end + 1;
            if (line == "(further problems not shown)") continue;
            if (!line.starts_with(root_.string() + "/")) return "a line names no file: " + message;
        }
        if (lines > kMaxProblemLines) return std::to_string(lines) + " lines: " + message;
        if (message.starts_with(file_.string() + ": cannot be loaded: "))
            return "a reader threw: " + message;
        return std::nullopt;
    }

  private:
    static std::filesystem::path make_scratch() {
        namespace fs = std::filesystem;
        std::string pattern = fs::temp_directory_path() / "yashiki-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder under " + pattern);
        const fs::path root = pattern;
        const fs::path fixture = kTestData / "loader" / "assets";
        fs::copy(kGameAssets, root, fs::copy_options::recursive);
        fs::copy(fixture / "pictures" / "room.svg", root / "pictures" / "room.svg");
        fs::copy(fixture / "sounds" / "beep.wav", root / "sounds" / "beep.wav");
        fs::copy(fixture / "scenes" / "Good", root / "scenes" / "Good",
                 fs::copy_options::recursive);
        return root;
    }

    std::filesystem::path root_;
    std::filesystem::path file_;
    ComponentRegistry registry_;
};

// The scripted host over the fixture scenes (tests/data/script/assets) from
// "Fixture", with the store in memory and at most kScriptMaxFrames frames.
inline ScriptOptions script_fuzz_options() {
    ScriptOptions options;
    options.assets = kTestData / "script" / "assets";
    options.first_scene = "Fixture";
    options.extra_components = [](ComponentRegistry& registry) {
        testing::register_probe(registry);
        testing::register_store_probe(registry);
    };
    options.max_frames = kScriptMaxFrames;
    return options;
}

inline constexpr std::string_view kScriptName = "fuzz.script";

inline ScriptResult run_fuzz_script(std::string_view text) {
    return ScriptRunner(script_fuzz_options()).run(text, kScriptName);
}

// A failure quotes a short prefix of its line and of what was expected and
// found, each byte at most four once escaped.
inline constexpr std::size_t kLongestFailure = 4096;

// What is wrong with a script's result, if anything: a failure names its
// line, is short and safe to print, and no script runs more frames than allowed.
inline std::optional<std::string> unclear(const ScriptResult& result) {
    if (result.frames > kScriptMaxFrames) return std::to_string(result.frames) + " frames";
    if (result.passed) return std::nullopt;
    const std::string line = std::string(kScriptName) + ":" + std::to_string(result.line) + ": ";
    if (result.line < 1 || !result.message.starts_with(line))
        return "the failure names no line: " + result.message;
    if (result.message.size() > kLongestFailure)
        return "a failure of " + std::to_string(result.message.size()) + " bytes";
    for (unsigned char c : result.message)
        if ((c < 0x20 && c != '\n') || c == 0x7f)
            return "a control character in the failure: " + result.message;
    return std::nullopt;
}

}  // namespace yashiki::fuzzing
