// Opening the window and its renderer, and the point-to-pixel conversions.
#include "frontends/desktop/game_window.h"

#include <string>

#include "frontends/desktop/svg_raster.h"

namespace yashiki::desktop {

namespace {

// Window managers scale the icon down; this size stays sharp on high-density panels.
constexpr PixelSize kIconSize{128, 128};

PixelRect usable_bounds() {
    SDL_Rect usable;
    // Only display 0 is asked. On failure the default rectangle goes back, and open() takes an
    // empty one to mean the bounds are unknown.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {};
    return {usable.x, usable.y, usable.w, usable.h};
}

// Shared by open() and expected_output_size(), so the size predicted for early work comes from the
// same rule as the window itself.
PixelRect starting_frame(const WindowOptions& options) {
    if (options.frame) return fit_window(*options.frame, usable_bounds());
    return initial_window_frame(options.scale, usable_bounds());
}

RendererPtr make_renderer(SDL_Window& window) {
    RendererPtr renderer(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // The software fallback is created without vsync, so presenting does not pace the frames
    // there.
    if (!renderer) renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    return renderer;
}

// The window's icon, drawn from an SVG file; an error names the file.
std::optional<std::string> set_icon(SDL_Window& window, const std::filesystem::path& svg) {
    auto icon = rasterise_svg(svg, kIconSize);
    if (!icon) return icon.error();
    // SDL converts the icon into a surface of its own, so this one may be freed on return.
    SDL_SetWindowIcon(&window, icon->get());
    return std::nullopt;
}

}  // namespace

bool driver_shows_windows(std::string_view driver, const char* requested) {
    // Any other driver counts as visible. "offscreen" with nothing requested gives false,
    // "offscreen" requested as "offscreen" gives true, and "dummy" when "offscreen" was requested
    // gives false.
    if (driver != "offscreen" && driver != "dummy") return true;
    return requested != nullptr && driver == requested;
}

Expected<GameWindow> GameWindow::open(const WindowOptions& options,
                                      const std::function<void(std::string_view)>& warn) {
    // SDL reads this hint as each texture is created, so it is set before there is a renderer to
    // create any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    PixelRect frame = starting_frame(options);
    // With unknown bounds the frame's position means nothing, so SDL centres the window; the
    // frame's size is used either way.
    bool placed = !usable_bounds().empty();
    WindowPtr window(SDL_CreateWindow("Yashiki", placed ? frame.x : SDL_WINDOWPOS_CENTERED,
                                      placed ? frame.y : SDL_WINDOWPOS_CENTERED, frame.width,
                                      frame.height, flags));
    if (!window) return Error{std::string("cannot open a window: ") + SDL_GetError()};
    RendererPtr renderer = make_renderer(*window);
    // SDL_GetError() is read into the message before the return destroys the window, since closing
    // it could change SDL's error text.
    if (!renderer) return Error{std::string("cannot draw in the window: ") + SDL_GetError()};
    // After the renderer: an OpenGL renderer makes the window again, and the
    // new one would not carry the hint or the icon to the window manager.
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.width, kSmallestWindow.height);
    if (options.icon)
        if (auto problem = set_icon(*window, *options.icon); problem && warn) warn(*problem);
    SDL_ShowWindow(window.get());
    return GameWindow(std::move(window), std::move(renderer));
}

PixelSize GameWindow::expected_output_size(const WindowOptions& options) {
    SDL_DisplayMode mode;
    // A full-screen window covers the desktop, so its mode gives the size. If the mode cannot be
    // read, the windowed size stands in as the estimate.
    if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
    return starting_frame(options).size();
}

PixelSize GameWindow::output_size() const {
    PixelSize size;
    if (SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height) != 0) return {};
    return size;
}

PixelPoint GameWindow::pixel_of_point(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    PixelSize output = output_size();
    // A window without a size would divide by zero below, so the point passes through unscaled.
    if (width <= 0 || height <= 0) return {float(x), float(y)};
    // With a window of 360x640 points and an output of 720x1280 pixels, point (90, 100) becomes
    // pixel (180, 200).
    return {x * float(output.width) / width, y * float(output.height) / height};
}

PixelPoint GameWindow::pixel_of_touch(float x, float y) const {
    PixelSize output = output_size();
    // Touches arrive as fractions of the window: (0.5, 0.25) on a 720x1280 output is pixel (360,
    // 320).
    return {x * output.width, y * output.height};
}

void GameWindow::toggle_fullscreen() {
    SDL_SetWindowFullscreen(window_.get(), fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool GameWindow::fullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the plain SDL_WINDOW_FULLSCREEN bit, so this is true
    // for either kind of full screen.
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

PixelRect GameWindow::frame() const {
    PixelRect frame;
    SDL_GetWindowPosition(window_.get(), &frame.x, &frame.y);
    SDL_GetWindowSize(window_.get(), &frame.width, &frame.height);
    return frame;
}
}  // namespace yashiki::desktop
