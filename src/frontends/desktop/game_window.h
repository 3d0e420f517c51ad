// The game's window: portrait, resizable, sharp on high-density screens,
// with a vsynced renderer. SDL's video subsystem must be up before opening.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "frontends/desktop/canvas_mapping.h"
#include "frontends/desktop/sdl_handles.h"
#include "platform/expected.h"

namespace yashiki::desktop {

struct WindowOptions {
    bool fullscreen = false;
    int scale = 0;  // 0: fit the display
    // Where the window was last, brought onto the display as it is now; it wins over `scale`.
    std::optional<PixelRect> frame = std::nullopt;
    // The window's icon, an SVG file; none: the window manager's own.
    std::optional<std::filesystem::path> icon = std::nullopt;
};

// Whether SDL's video driver puts windows on a screen someone sees. With no
// display SDL falls back to its "offscreen" driver, whose window nobody sees;
// that counts as a screen only when it was asked for by name (`requested`,
// the SDL_VIDEODRIVER variable, may be null).
bool driver_shows_windows(std::string_view driver, const char* requested);

class GameWindow {
  public:
    // The window appears only once it has its renderer, its icon and its
    // smallest size, so a window manager sees them as it maps it. A problem
    // with the icon goes to `warn`; the window opens without it.
    static Expected<GameWindow> open(const WindowOptions& options,
                                     const std::function<void(std::string_view)>& warn);
    // The size in pixels a window opened with `options` will most likely
    // draw at, for work that can start before it is open.
    static PixelSize expected_output_size(const WindowOptions& options);

    SDL_Window& window() const { return *window_; }
    SDL_Renderer& renderer() const { return *renderer_; }
    // The drawable size in real pixels, which on a high-density screen is
    // larger than the window's size in screen points.
    PixelSize output_size() const;
    // A mouse position, in screen points, as a pixel position.
    PixelPoint pixel_of_point(int x, int y) const;
    // A touch position, normalised to the window, as a pixel position.
    PixelPoint pixel_of_touch(float x, float y) const;
    void toggle_fullscreen();
    bool fullscreen() const;
    // Where the window lies on the display, in screen points.
    PixelRect frame() const;

  private:
    GameWindow(WindowPtr window, RendererPtr renderer)
        : window_(std::move(window)), renderer_(std::move(renderer)) {}

    // Declared first so it is destroyed last: the renderer goes before its window.
    WindowPtr window_;
    RendererPtr renderer_;
};

}  // namespace yashiki::desktop
