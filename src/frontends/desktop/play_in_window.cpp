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
#include "host/session.h"
#include "platform/save_location.h"

namespace yashiki {

namespace {

// SDL_Quit on every way out of play_in_window.
struct SdlVideo {
    bool up = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    ~SdlVideo() { SDL_Quit(); }
};

// Why no window can be shown, or nothing when one can.
std::optional<std::string> no_display(const SdlVideo& video) {
    if (!video.up) return std::string(SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return std::string("no video driver");
    if (!desktop::driver_shows_windows(driver, SDL_getenv("SDL_VIDEODRIVER")))
        return "only SDL's \"" + std::string(driver) + "\" video driver is available";
    return std::nullopt;
}

SessionOptions session_options(const PlayOptions& options) {
    SessionOptions session;
    session.assets = options.assets;
    session.save = options.save ? *options.save : default_save_path();
    session.first_scene = options.first_scene;
    session.ads = options.ads;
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
    Session session(session_options(options), Backends{sound, browser, ads, warn});
    if (auto problem = session.start()) {
        std::cerr << "yashiki: cannot start the game: " << *problem << '\n';
        return 1;
    }
    desktop::WindowOptions window_options{options.fullscreen, options.window_scale};
    const Game& game = session.game();
    desktop::FirstFramePictures first(game.draw_list(), game.scene().canvas(),
                                      desktop::GameWindow::expected_output_size(window_options),
                                      warn);
    auto window = desktop::GameWindow::open(window_options);
    if (!window) {
        std::cerr << "yashiki: " << window.error() << '\n';
        return 1;
    }
    if (auto problem = window->set_icon(options.assets / "pictures" / "icon.svg")) warn(*problem);
    std::vector<desktop::ReadyPicture> ready = first.take();
    desktop::DesktopLoop loop(*window, session.game(), warn);
    loop.adopt(std::move(ready));
    loop.run(
        {options.quit_after_first_frame, [&] { sound.attach(desktop::MixerSound::open(warn)); }});
    session.quit();
    return 0;
}

}  // namespace yashiki
