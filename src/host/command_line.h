// The command line of the yashiki executable: what it asks for, and running it.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/expected.h"

namespace yashiki {

struct CommandLine {
    enum class Mode { Play, Script, CheckScene, Help, Version };
    Mode mode = Mode::Play;
    std::filesystem::path script;      // --script
    std::filesystem::path scene_file;  // --check-scene
    std::optional<std::filesystem::path> assets;
    std::optional<std::filesystem::path> save;
    std::string first_scene = "TitleScene";
    // --language; unset, a window follows the system's locale and a script draws English.
    std::optional<std::string> language;
    bool fullscreen = false;
    int window_scale = 0;  // 0: fit the screen
    bool ads = true;
    // Ends the game once its first frame is on the screen, for timing the start.
    bool quit_after_first_frame = false;
};

// The arguments after the program name; an error for an unknown option, a
// missing or bad value, or two modes at once.
Expected<CommandLine> parse_command_line(std::span<const std::string_view> args);

// What --help prints.
std::string usage_text();

int run_command_line(int argc, char** argv);

}  // namespace yashiki
