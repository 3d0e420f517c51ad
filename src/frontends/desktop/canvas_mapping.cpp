// Canvas-to-pixel arithmetic for the letterboxed window.
#include "frontends/desktop/canvas_mapping.h"

#include <algorithm>
#include <cmath>

namespace yashiki::desktop {

namespace {

// Converts between canvas units and output pixels with one scale and one offset, both fixed when a
// CanvasMapping is built, and works out window frames from the usable part of a display. Window
// sizes pass from initial_window_size() through fit_window(), which has the last word on size and
// place.
int round_edge(float v) {
    // Halves go up on both sides of zero: -2.5 gives -2, where std::round would give -3. A
    // rectangle's edges therefore round the same way wherever it lies.
    return static_cast<int>(std::floor(v + 0.5f));
}

constexpr PixelSize kBaseWindow{360, 640};
constexpr float kDisplayShare = 0.85f;

}  // namespace

PixelRect PixelRect::intersect(const PixelRect& o) const {
    int left = std::max(x, o.x);
    int top = std::max(y, o.y);
    int right = std::min(x + width, o.x + o.width);
    int bottom = std::min(y + height, o.y + o.height);
    // Rectangles that do not meet get size 0, never a negative one: spans 0 to 10 and 20 to 30
    // give left 20, right 10 and width 0.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

CanvasMapping::CanvasMapping(Size canvas, PixelSize output) : canvas_(canvas), output_(output) {
    // The scale stays 0, which to_canvas() tests before it divides by it.
    if (canvas.width <= 0 || canvas.height <= 0 || output.empty()) return;
    // The smaller ratio lets both sides fit. A 1080 x 1920 canvas in 1000 x 1000 pixels gets 1000
    // / 1920, about 0.52, so it is 562.5 wide with a bar of 218.75 on each side.
    scale_ = std::min(output.width / canvas.width, output.height / canvas.height);
    offset_ = {(output.width - canvas.width * scale_) / 2,
               (output.height - canvas.height * scale_) / 2};
}

PixelPoint CanvasMapping::to_pixel_point(Point p) const {
    return {offset_.x + (p.x + canvas_.width / 2) * scale_,
            offset_.y + (canvas_.height / 2 - p.y) * scale_};
}

PixelRect CanvasMapping::to_pixels(const Rect& r) const {
    PixelPoint top_left = to_pixel_point({r.left, r.top});
    PixelPoint bottom_right = to_pixel_point({r.right, r.bottom});
    int left = round_edge(top_left.x);
    int top = round_edge(top_left.y);
    // The size is the difference of rounded edges, not a rounded size. Edges at 0.4 and 1.6 give 0
    // to 2, and a neighbour starting at 1.6 also starts at 2.
    return {left, top, round_edge(bottom_right.x) - left, round_edge(bottom_right.y) - top};
}

std::optional<Point> CanvasMapping::to_canvas(PixelPoint pixel) const {
    if (scale_ <= 0) return std::nullopt;
    Point p{(pixel.x - offset_.x) / scale_ - canvas_.width / 2,
            canvas_.height / 2 - (pixel.y - offset_.y) / scale_};
    if (!Rect::centred({0, 0}, canvas_).contains(p)) return std::nullopt;
    return p;
}

namespace {

// Room kept above a window for the title bar a window manager adds to it.
constexpr int kTitleBar = 40;

}  // namespace

PixelRect fit_window(PixelRect wanted, PixelRect usable) {
    if (usable.empty() || wanted.empty()) return wanted;
    PixelRect room{usable.x, usable.y + kTitleBar, usable.width, usable.height - kTitleBar};
    // One factor for both sides keeps the shape, and the 1.0 stops a small window from being
    // enlarged.
    float shrink = std::min(
        {1.0f, float(room.width) / float(wanted.width), float(room.height) / float(wanted.height)});
    int width = std::max(round_edge(float(wanted.width) * shrink), kSmallestWindow.width);
    int height = std::max(round_edge(float(wanted.height) * shrink), kSmallestWindow.height);
    // The inner max matters when the smallest window is larger than the room: std::clamp needs its
    // upper bound no lower than its lower one. The window then starts at the room's edge.
    int x = std::clamp(wanted.x, room.x, std::max(room.x, room.x + room.width - width));
    int y = std::clamp(wanted.y, room.y, std::max(room.y, room.y + room.height - height));
    return {x, y, width, height};
}

PixelRect initial_window_frame(int scale, PixelRect usable) {
    PixelSize wanted = initial_window_size(scale, usable.height);
    PixelSize size = fit_window({usable.x, usable.y, wanted.width, wanted.height}, usable).size();
    PixelRect centred{usable.x + (usable.width - size.width) / 2,
                      usable.y + (usable.height - size.height) / 2, size.width, size.height};
    // The second fit moves the centred frame clear of the title bar. With scale 2 on 1920 x 1080,
    // 720 x 1280 shrinks to 585 x 1040, is centred at y 20 and ends at y 40.
    return fit_window(centred, usable);
}

PixelSize initial_window_size(int scale, int display_height) {
    if (scale > 0) return {kBaseWindow.width * scale, kBaseWindow.height * scale};
    if (display_height <= 0) return kBaseWindow;
    int height = round_edge(display_height * kDisplayShare);
    return {round_edge(height * float(kBaseWindow.width) / kBaseWindow.height), height};
}

}  // namespace yashiki::desktop
