// The scripted host: runs the game without a window from a script of
// commands (press, tap, wait, frames, expect, set, print, restart,
// screenshot), one a line, and reports the first line that fails.
//
// Tests call it directly; the yashiki executable runs it for --script.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/frontend.h"
#include "platform/assets.h"
#include "platform/component_registry.h"

namespace yashiki {

struct ScriptOptions {
    // About 19 days of play at 60 frames a second: far beyond any real script.
    static constexpr std::uint64_t kDefaultMaxFrames = 100'000'000;

    std::filesystem::path assets;
    // The save file; none keeps the store in memory, surviving restart.
    std::optional<std::filesystem::path> save;
    std::string first_scene = "TitleScene";
    bool ads = true;
    std::string language = std::string(kLanguages[0]);
    // Component types beyond the game's, for test fixtures.
    std::function<void(ComponentRegistry&)> extra_components;
    // Makes the renderer for screenshot on first use; unset, screenshot fails.
    std::function<std::unique_ptr<Screenshotter>()> make_screenshotter;
    // Receives each line that print writes; unset, they go to ScriptResult::output.
    std::function<void(const std::string&)> print;
    // Receives each warning of the game, besides ScriptResult::warnings.
    std::function<void(std::string_view)> warn;
    // The most frames the whole script may run: a line that would run more
    // fails without running any, so a mistyped wait cannot run for days.
    std::uint64_t max_frames = kDefaultMaxFrames;
};

struct ScriptResult {
    bool passed = false;
    // The failing line's number; 0 when the script could not be read or started.
    int line = 0;
    // "FILE:LINE: <the line>" then what was expected and what was found, each
    // cut short if long and with control characters shown as \xNN.
    std::string message;
    int commands = 0;
    std::uint64_t frames = 0;
    // The line on which the game quit (the menu's Quit, Ctrl+Q), which ends
    // the script there as it ends a window's game; 0 when it did not.
    int quit_line = 0;
    std::vector<std::string> output;
    std::vector<std::string> warnings;

    // "script passed: 42 commands, 1234 frames", and "; the game quit at line 7".
    std::string summary() const;
};

class ScriptRunner {
  public:
    // Longer lines fail unread, so a file with no line breaks (a copy of
    // /dev/zero) ends the script at once.
    static constexpr std::size_t kLongestLine = 16 * 1024;

    explicit ScriptRunner(ScriptOptions options) : options_(std::move(options)) {}

    // Runs a script given as text; `name` stands for the file in messages.
    ScriptResult run(std::string_view text, std::string_view name = "script") const;
    // A directory, named pipe, device or socket is refused without reading it.
    ScriptResult run_file(const std::filesystem::path& file) const;

  private:
    ScriptOptions options_;
};

}  // namespace yashiki
