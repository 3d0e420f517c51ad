// play_in_window(): SDL up, the session started, the window opened while the
// first frame's pictures are rasterised, the loop run, and the store committed
// on the way out.
#include <iostream>
#include <optional>
#include <string>

#include "frontends/desktop/deferred_sound.h"
#include "frontends/desktop/desktop_ads.h"
#include "frontends/desktop/desktop_loop.h"
#include "frontends/desktop/first_frame_pictures.h"
#include "frontends/desktop/game_window.h"
#include "frontends/desktop/mixer_sound.h"
#include "frontends/desktop/offscreen.h"
#include "frontends/desktop/sdl_browser.h"
#include "host/frontend.h"
#include "host/player_settings_file.h"
#include "host/session.h"
#include "platform/save_location.h"

namespace yashiki {

namespace {

// SDL_Quit on every way out of play_in_window.
struct SdlVideo {
    // The result is stored rather than acted on, so that no_display can still read SDL's error
    // text before SDL_Quit runs.
    bool up = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    ~SdlVideo() { SDL_Quit(); }
};

// Why no window can be shown, or nothing when one can.
std::optional<std::string> no_display(const SdlVideo& video) {
    if (!video.up) return std::string(SDL_GetError());
    // SDL has a current video driver only once its video subsystem is up, hence the check on `up`
    // first. A driver can also start without being able to show a window, which the last test
    // catches.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return std::string("no video driver");
    if (!desktop::driver_shows_windows(driver, SDL_getenv("SDL_VIDEODRIVER")))
        return "only SDL's \"" + std::string(driver) + "\" video driver is available";
    return std::nullopt;
}

// The player's settings file, read once; a file that cannot be read as
// settings is named, left as it is and never written over.
struct SettingsFile {
    std::filesystem::path path = default_player_settings_path();
    LoadedPlayerSettings loaded = load_player_settings(path);

    void keep(const PlayerSettings& settings, const desktop::Warn& warn) const {
        if (loaded.problem) return;
        if (auto problem = save_player_settings(path, settings)) warn(*problem);
    }
};

desktop::WindowOptions play_window_options(const PlayOptions& options,
                                           const PlayerSettings& player) {
    desktop::WindowOptions window{options.fullscreen || player.fullscreen, options.window_scale};
    // A scale asked for on the command line wins over the size the window had.
    if (player.window && options.window_scale == 0)
        window.frame = desktop::PixelRect{player.window->x, player.window->y, player.window->width,
                                          player.window->height};
    return window;
}

SessionOptions session_options(const PlayOptions& options) {
    SessionOptions session;
    session.assets = options.assets;
    session.save = options.save ? options.save : default_save_path();
    if (!session.save) {
        session.no_save_file =
            SaveStatus{SaveEvent::NotKept, SaveCause::NoHome,
                       "There is no home folder to keep a save in ($HOME is not set and the "
                       "password database has no entry for this user). Progress will be kept "
                       "only until the game closes; start the game with --save FILE to keep it."};
    }
    session.first_scene = options.first_scene;
    session.ads = options.ads;
    session.language = options.language;
    session.house_ads = true;
    session.can_quit = true;
    return session;
}

}  // namespace

int play_in_window(const PlayOptions& options) {
    SdlVideo video;
    if (auto reason = no_display(video)) {
        std::cerr << "yashiki: there is no display to open a window on (" << *reason << ").\n"
                  << "yashiki: `yashiki --script FILE` plays a script without one.\n";
        return 1;
    }
    desktop::Warn warn = desktop::warn_on_stderr;
    desktop::DeferredSound sound;
    desktop::SdlBrowser browser(warn);
    desktop::DesktopAds ads;
    SettingsFile settings;
    if (settings.loaded.problem)
        warn(*settings.loaded.problem + "; the game starts with the usual settings and leaves " +
             "the file as it is");
    SessionOptions session_with = session_options(options);
    session_with.player = settings.loaded.settings;
    Session session(std::move(session_with), Backends{sound, browser, ads, warn});
    if (auto problem = session.start()) {
        std::cerr << "yashiki: cannot start the game: " << *problem << '\n';
        return 1;
    }
    desktop::WindowOptions window_options = play_window_options(options, settings.loaded.settings);
    window_options.icon = options.assets / "pictures" / "icon.svg";
    const Game& game = session.game();
    desktop::FirstFramePictures first(game.draw_list(), game.scene().canvas(),
                                      desktop::GameWindow::expected_output_size(window_options),
                                      warn);
    auto window = desktop::GameWindow::open(window_options, warn);
    if (!window) {
        std::cerr << "yashiki: " << window.error() << '\n';
        return 1;
    }
    std::vector<desktop::ReadyPicture> ready = first.take();
    desktop::DesktopLoop loop(*window, session.game(), warn);
    loop.adopt(std::move(ready));
    loop.run({options.quit_after_first_frame,
              [&] { sound.attach(desktop::MixerSound::open(warn)); },
              [&](const PlayerSettings& player) { settings.keep(player, warn); }});
    session.quit();
    // Told on screen while it lasted; the exit says it too, for whoever started the game.
    if (session.store().has_uncommitted()) {
        std::cerr << "yashiki: the last progress could not be saved before the game closed.\n";
        return 1;
    }
    return 0;
}

}  // namespace yashiki
