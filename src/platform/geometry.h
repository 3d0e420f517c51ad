// Plain value types of the canvas: points, positions, rectangles and colours.
//
// Canvas coordinates have their origin at the centre of the canvas, x to the
// right and y up, in the units of the scene files.
#pragma once

#include <algorithm>

namespace yashiki {

struct Point {
    float x = 0;
    float y = 0;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

struct Size {
    float width = 0;
    float height = 0;
};

struct Rect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static Rect centred(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
                centre.y + size.height / 2};
    }
    float width() const { return right - left; }
    float height() const { return top - bottom; }
    Point centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    bool empty() const { return right <= left || top <= bottom; }
    // Half-open on the right and top so that two touching rectangles never both hold a point.
    bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= bottom && p.y < top;
    }
    Rect intersect(const Rect& o) const {
        return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right),
                std::min(top, o.top)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Straight (not premultiplied) RGBA, each channel nominally 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

// What a renderer draws for an alpha outside 0 to 1.
inline float clamped_alpha(float a) {
    return std::clamp(a, 0.0f, 1.0f);
}

}  // namespace yashiki
