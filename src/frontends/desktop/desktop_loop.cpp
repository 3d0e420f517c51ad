// Events, ticks and redraws of the desktop window.
#include "frontends/desktop/desktop_loop.h"

#include "frontends/desktop/mixer_sound.h"
#include "shell/keys.h"

namespace yashiki::desktop {

namespace {

// Runs the game from SDL's event queue: each pass handles the waiting events, ticks the game by
// the time measured since the last pass, saves changed settings and redraws if needed. The event
// handlers draw nothing themselves; they set stale_, out_of_sight_ and woke_, which the loop and
// draw_if_changed() act on. Mouse and fingers share taps_, which turns a press and its release
// into a tap for the game.
constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kTrimEverySeconds = 1;
// The pointer id of the mouse in the tap tracker; fingers use theirs.
constexpr std::int64_t kMousePointer = -1;

// The game's key for a key pressed on the keyboard, if it is one.
std::optional<Key> key_of(const SDL_Keysym& pressed) {
    bool ctrl = (pressed.mod & KMOD_CTRL) != 0;
    bool alt = (pressed.mod & KMOD_ALT) != 0;
    switch (pressed.sym) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_m:
            // Shift is not looked at, so a capital M opens the menu too.
            return ctrl || alt ? std::nullopt : std::optional(Key::Menu);
        // Tab moves between the things one can use in most programs; here it shows them.
        case SDLK_TAB:
            return Key::Reveal;
        case SDLK_F11:
            return Key::Fullscreen;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return alt ? std::optional(Key::Fullscreen) : std::nullopt;
        case SDLK_q:
            return ctrl ? std::optional(Key::Quit) : std::nullopt;
        default:
            return std::nullopt;
    }
}

// The counters are unsigned, so start must not be later than now: the difference would wrap to a
// huge time.
double seconds_since(Uint64 start, Uint64 now) {
    return double(now - start) / double(SDL_GetPerformanceFrequency());
}

}  // namespace

// The cache is built on the rasteriser and the drawer on the cache. Members are initialised in the
// order the class declares them, not the order of this list, so the declarations must keep this
// order.
DesktopLoop::DesktopLoop(GameWindow& window, Game& game, Warn warn)
    : window_(window),
      game_(game),
      rasteriser_(std::move(warn)),
      cache_(window.renderer(), rasteriser_),
      drawer_(window.renderer(), cache_) {}

void DesktopLoop::adopt(std::vector<ReadyPicture> pictures) {
    for (ReadyPicture& picture : pictures)
        cache_.adopt(std::move(picture));
}

void DesktopLoop::run(const LoopOptions& options) {
    // Taken before note_window(), so a window frame that differs from the loaded settings already
    // counts as a change to save.
    kept_ = game_.player_settings();
    note_window();
    run_frames(options);
    // The last call skips the once-a-second limit, so a change made just before closing is still
    // saved; the time passed is then not compared.
    keep_settings(options, 0, true);
}

void DesktopLoop::run_frames(const LoopOptions& options) {
    Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    for (bool shown = false;;) {
        SDL_Event event;
        // Out of sight the game stands still: the loop waits for the event that brings it back.
        while (out_of_sight_)
            if (SDL_WaitEvent(&event) && !handle(event)) return;
        Uint64 frame_start = SDL_GetPerformanceCounter();
        // Restarting the clock keeps the hidden time out of the game: after a minute out of sight
        // this tick is 0 seconds long, not 60.
        if (woke_) last = frame_start;
        woke_ = false;
        while (SDL_PollEvent(&event))
            if (!handle(event)) return;
        game_.tick(seconds_since(last, frame_start));
        last = frame_start;
        if (game_.quit_requested()) return;
        keep_settings(options, seconds_since(start, frame_start), false);
        bool drew = draw_if_changed(seconds_since(start, SDL_GetPerformanceCounter()));
        // What lies under a still mouse changes with the screen.
        if (drew) update_cursor();
        // Runs once, after the first frame has been presented, so slow work in after_first_frame
        // does not hold that picture back.
        if (drew && !shown) {
            shown = true;
            if (options.quit_after_first_frame) return;
            if (options.after_first_frame) options.after_first_frame();
        }
        wait_for_next_frame(frame_start);
    }
}

// The mapping is built anew for each call, so a resized window or another scene's canvas needs no
// update here.
std::optional<Point> DesktopLoop::canvas_point(PixelPoint pixel) const {
    return CanvasMapping(game_.scene().canvas(), window_.output_size()).to_canvas(pixel);
}

// Returns false only for SDL_QUIT, which ends the run even while the window is out of sight.
bool DesktopLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            handle_window_event(event.window);
            break;
        case SDL_KEYDOWN:
            handle_key(event.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handle_mouse_button(event.button);
            break;
        case SDL_MOUSEMOTION:
            update_cursor();
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            handle_finger(event.tfinger);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // After a reset the textures' contents may be lost. The draw list can still equal the
            // one shown, so stale_ has to force the redraw.
            cache_.clear();
            stale_ = true;
            break;
        default:
            break;
    }
    return true;
}

void DesktopLoop::handle_mouse_button(const SDL_MouseButtonEvent& event) {
    // Touches arrive again as mouse events; they are taken as touches.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    // In the bars this is nullopt, and the tracker is told all the same, so that it sees both the
    // press and the release.
    auto at = canvas_point(window_.pixel_of_point(event.x, event.y));
    if (event.type == SDL_MOUSEBUTTONDOWN)
        taps_.press(kMousePointer, at);
    else if (auto tap = taps_.release(kMousePointer, at))
        game_.tap(*tap);
}

void DesktopLoop::update_cursor() {
    int x = 0;
    int y = 0;
    // Without the mouse's focus SDL still reports the last position it knew, so the cursor is told
    // there is no point at all.
    bool inside = (SDL_GetMouseFocus() == &window_.window());
    SDL_GetMouseState(&x, &y);
    cursor_.follow(game_, inside ? canvas_point(window_.pixel_of_point(x, y)) : std::nullopt);
}

void DesktopLoop::handle_finger(const SDL_TouchFingerEvent& event) {
    // SDL gives a finger's place as a fraction of the window, from 0 to 1, not in window units as
    // for the mouse.
    auto at = canvas_point(window_.pixel_of_touch(event.x, event.y));
    if (event.type == SDL_FINGERDOWN)
        taps_.press(event.fingerId, at);
    else if (auto tap = taps_.release(event.fingerId, at))
        game_.tap(*tap);
}

void DesktopLoop::handle_window_event(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may go to another window, so a press left held could otherwise pair with
            // a later, unrelated release.
            taps_.cancel_all();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            set_out_of_sight(true);
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            set_out_of_sight(false);
            stale_ = true;
            break;
        case SDL_WINDOWEVENT_MOVED:
            // A move changes the frame to remember but no pixel, so unlike a resize it asks for no
            // redraw.
            note_window();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            note_window();
            stale_ = true;
            break;
        default:
            break;
    }
}

void DesktopLoop::handle_key(const SDL_KeyboardEvent& event) {
    // Without this, holding F11 would switch full screen on and off for as long as the key
    // repeats.
    if (event.repeat != 0) return;
    auto key = key_of(event.keysym);
    // Any known key goes to press_key(); only the full-screen switch comes back, since it is the
    // window that has to do it.
    if (key && press_key(game_, *key) == KeyEffect::ToggleFullscreen) {
        window_.toggle_fullscreen();
        note_window();
    }
}

// A full-screen window keeps the frame it had as a window, to go back to it.
void DesktopLoop::note_window() {
    PlayerSettings& player = game_.player_settings();
    player.fullscreen = window_.fullscreen();
    if (player.fullscreen) return;
    PixelRect frame = window_.frame();
    player.window = WindowFrame{frame.x, frame.y, frame.width, frame.height};
}

void DesktopLoop::keep_settings(const LoopOptions& options, double now, bool last) {
    constexpr double kKeepEverySeconds = 1;
    const PlayerSettings& player = game_.player_settings();
    if (!options.keep_settings || player == kept_) return;
    // Dragging a window changes its frame many times a second. A change 0.3 s after a save stays
    // different from kept_ and is tried again each pass until a full second has gone by.
    if (!last && now - last_kept_ < kKeepEverySeconds) return;
    options.keep_settings(player);
    kept_ = player;
    last_kept_ = now;
}

// Music and sounds pause with the window out of sight and go on where they were.
void DesktopLoop::set_out_of_sight(bool out_of_sight) {
    // SDL can report one change twice, as shown and as restored. A repeat let through would set
    // woke_ again and drop a frame's time from the game.
    if (out_of_sight == out_of_sight_) return;
    out_of_sight_ = out_of_sight;
    taps_.cancel_all();
    pause_all_sound(out_of_sight);
    woke_ = !out_of_sight;
}

bool DesktopLoop::draw_if_changed(double now) {
    std::vector<DrawItem> items = game_.draw_list();
    PixelSize size = window_.output_size();
    // The list is built on every pass, but an equal list at the same size leaves the presented
    // picture as it is.
    bool changed = stale_ || size != shown_size_ || !same_draw_list(items, shown_);
    if (changed) {
        drawer_.draw(items, game_.scene().canvas(), size, now);
        SDL_RenderPresent(&window_.renderer());
        shown_ = std::move(items);
        shown_size_ = size;
        stale_ = false;
    }
    // Outside the redraw, so the cache is trimmed while the picture stands still too.
    if (now - last_trim_ > kTrimEverySeconds) {
        cache_.trim(now);
        last_trim_ = now;
    }
    return changed;
}

// Vsync already paces a frame that presented; this also caps frames that
// did not present, and any renderer that ignores vsync, at 60 a second.
void DesktopLoop::wait_for_next_frame(Uint64 frame_start) const {
    double spent = seconds_since(frame_start, SDL_GetPerformanceCounter());
    // The test also keeps a negative time from being converted to an unsigned one. The wait is cut
    // to whole milliseconds: 5 ms spent leaves 11.67, so it sleeps 11.
    if (spent < kFrameSeconds) SDL_Delay(Uint32((kFrameSeconds - spent) * 1000));
}

}  // namespace yashiki::desktop
