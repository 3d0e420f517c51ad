// Where the canvas lands in a window's pixels: scaled to fit, centred, with
// dark bars on the two sides it does not fill. Pure arithmetic, no SDL.
//
// Pixels count from the top-left corner with y down; the canvas has its
// origin at the centre with y up.
#pragma once

#include <optional>

#include "platform/geometry.h"

namespace yashiki::desktop {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct PixelPoint {
    float x = 0;
    float y = 0;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    PixelSize size() const { return {width, height}; }
    PixelRect intersect(const PixelRect& other) const;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class CanvasMapping {
  public:
    CanvasMapping(Size canvas, PixelSize output);

    // Pixels per canvas unit; 0 when either size is empty.
    float scale() const { return scale_; }
    // The part of the output the canvas covers; the rest is bars.
    PixelRect viewport() const { return to_pixels(Rect::centred({0, 0}, canvas_)); }

    // Edges are rounded to whole pixels, so rectangles that touch on the
    // canvas touch in pixels too, without a gap or an overlap.
    PixelRect to_pixels(const Rect& canvas_rect) const;
    PixelPoint to_pixel_point(Point canvas_point) const;
    // The canvas point under a pixel; nullopt in the bars or for an empty mapping.
    std::optional<Point> to_canvas(PixelPoint pixel) const;

  private:
    Size canvas_;
    PixelSize output_;
    float scale_ = 0;
    PixelPoint offset_;  // pixel position of the canvas's top-left corner
};

// The window size to open: `scale` times a 360x640 base, or with scale 0 a
// 9:16 window 85% as tall as the display (the base when that is unknown).
PixelSize initial_window_size(int scale, int display_height);

// The smallest window the game can still be played in; the window manager is told it.
inline constexpr PixelSize kSmallestWindow{180, 320};

// Where a window lies on the display, its title bar included, with nothing
// off the `usable` part of the display (without its panels and docks):
// `wanted` shrunk to fit it, keeping its shape but never below the smallest
// window, and moved into it. An empty `usable` (unknown) leaves it as it is.
PixelRect fit_window(PixelRect wanted, PixelRect usable);

// The first window: initial_window_size(), centred on `usable` and fitted into it.
PixelRect initial_window_frame(int scale, PixelRect usable);

}  // namespace yashiki::desktop
