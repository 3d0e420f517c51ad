// The window's main loop: events become taps and key presses, the game
// ticks by real time, and the screen is redrawn only when what it shows
// changed, so a still view costs almost nothing.
#pragma once

#include <functional>
#include <vector>

#include "frontends/desktop/draw_list_renderer.h"
#include "frontends/desktop/game_window.h"
#include "frontends/desktop/hover_cursor.h"
#include "frontends/desktop/picture_cache.h"
#include "frontends/desktop/rasteriser.h"
#include "frontends/desktop/tap_tracker.h"
#include "platform/game.h"

namespace yashiki::desktop {

struct LoopOptions {
    // Ends the loop once the first frame is on the screen, for timing the start.
    bool quit_after_first_frame = false;
    // Runs once, just after the first frame is on the screen: what can wait
    // (the audio device) should not hold back the first sight of the game.
    std::function<void()> after_first_frame;
    // Keeps the player's settings (the menu's volumes, full screen, the
    // window's place): called when they changed, at most once a second, and
    // once more as the loop ends if they changed since.
    std::function<void(const PlayerSettings&)> keep_settings;
};

class DesktopLoop {
  public:
    DesktopLoop(GameWindow& window, Game& game, Warn warn);

    // Pictures rasterised ahead, so that the first frame need not wait for them.
    void adopt(std::vector<ReadyPicture> pictures);
    // Runs until the window is closed or the game asks to quit.
    void run(const LoopOptions& options = {});

  private:
    void run_frames(const LoopOptions& options);
    // False once the player asked to quit.
    bool handle(const SDL_Event& event);
    void handle_mouse_button(const SDL_MouseButtonEvent& event);
    // The cursor for where the mouse is now, over what the screen shows now.
    void update_cursor();
    void handle_finger(const SDL_TouchFingerEvent& event);
    void handle_window_event(const SDL_WindowEvent& event);
    void handle_key(const SDL_KeyboardEvent& event);
    void set_out_of_sight(bool out_of_sight);
    // The window's state into the player's settings: full screen, or the frame of the window.
    void note_window();
    void keep_settings(const LoopOptions& options, double now, bool last);
    std::optional<Point> canvas_point(PixelPoint pixel) const;
    // True when it presented a new frame.
    bool draw_if_changed(double now);
    void wait_for_next_frame(Uint64 frame_start) const;

    GameWindow& window_;
    Game& game_;
    Rasteriser rasteriser_;
    PictureCache cache_;
    DrawListRenderer drawer_;
    TapTracker taps_;
    HoverCursor cursor_;
    std::vector<DrawItem> shown_;
    PixelSize shown_size_;
    bool stale_ = true;  // the screen must be redrawn whatever the draw list says
    double last_trim_ = 0;
    // Minimised or hidden: no frames, no sound, until it is shown again.
    bool out_of_sight_ = false;
    // Just shown again: the time out of sight is no frame time.
    bool woke_ = false;
    PlayerSettings kept_;
    double last_kept_ = 0;
};

}  // namespace yashiki::desktop
