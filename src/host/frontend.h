// What a windowed front end offers the command line. The desktop front end
// implements these when it is built (YASHIKI_HAS_DESKTOP).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/assets.h"
#include "platform/game.h"

namespace yashiki {

struct PlayOptions {
    std::filesystem::path assets;
    std::optional<std::filesystem::path> save;  // none: the default save location
    std::string first_scene = "TitleScene";
    bool fullscreen = false;
    int window_scale = 0;  // 0: fit the screen
    bool ads = true;
    bool quit_after_first_frame = false;
    std::string language = std::string(kLanguages[0]);
};

// Draws what a player would see of a game into a PNG file, without a window.
class Screenshotter {
  public:
    virtual ~Screenshotter() = default;
    // An error message, or nothing when the file was written.
    virtual std::optional<std::string> save(const Game& game, const std::filesystem::path& png) = 0;
};

#ifdef YASHIKI_HAS_DESKTOP
// Opens the game's window and plays until it is closed; the process exit code.
int play_in_window(const PlayOptions& options);
// A renderer for the scripted host's screenshot command; null with a message
// on stderr when no renderer can be made.
std::unique_ptr<Screenshotter> make_offscreen_screenshotter(const std::filesystem::path& assets);
#endif

}  // namespace yashiki
