// A brass line in a dark rim with vermilion corners, the colours of the game's
// plaques and seals; plain rectangles, so no picture has to be loaded for them.
#include "platform/control_outlines.h"

#include <algorithm>

namespace yashiki {

namespace {

// The line is laid 2 units inside the rim's outer edge, so across the 9 units of rim it covers
// units 2 to 6, leaving 2 dark units outside it and 3 inside. Changing one width shifts that
// balance.
constexpr float kRim = 9;
constexpr float kLine = 4;
constexpr float kCornerLength = 24;
constexpr float kCornerWidth = 7;
constexpr Color kRimColor{0.10f, 0.07f, 0.06f, 0.6f};
constexpr Color kLineColor{0.96f, 0.78f, 0.40f, 1};
constexpr Color kCornerColor{0.78f, 0.25f, 0.16f, 1};
constexpr Color kGlowColor{0.96f, 0.78f, 0.40f, 0.14f};

struct Painter {
    std::vector<DrawItem>& items;
    const SceneObject* control;
    Rect clip;
    float opacity;

    void fill(Rect rect, Color color) const {
        // Scales the colour's own alpha, so the glow's 0.14 becomes 0.07 at half opacity and all
        // parts fade together.
        color.a *= opacity;
        items.push_back({control, nullptr, rect, clip, color});
    }
    // A band of `width` just inside the rectangle's edges.
    void frame(Rect r, float width, Color color) const {
        fill({r.left, r.top - width, r.right, r.top}, color);
        fill({r.left, r.bottom, r.right, r.bottom + width}, color);
        // The side bands stop short of the top and bottom ones: where two translucent bands
        // overlapped, the rim would show darker squares.
        fill({r.left, r.bottom + width, r.left + width, r.top - width}, color);
        fill({r.right - width, r.bottom + width, r.right, r.top - width}, color);
    }
    void corners(Rect r) const {
        // Half the shorter side is the limit, so that arms from opposite corners meet but never
        // cross: a control 30 high gets arms of 15, not 24.
        float across = std::min({kCornerLength, r.width() / 2, r.height() / 2});
        for (float x : {r.left, r.right - across})
            for (float y : {r.bottom, r.top - kCornerWidth})
                fill({x, y, x + across, y + kCornerWidth}, kCornerColor);
        for (float x : {r.left, r.right - kCornerWidth})
            for (float y : {r.bottom, r.top - across})
                fill({x, y, x + kCornerWidth, y + across}, kCornerColor);
    }
};

}  // namespace

void append_control_outlines(std::vector<DrawItem>& items,
                             const std::vector<ReachableControl>& controls, Rect canvas,
                             float opacity) {
    for (const ReachableControl& control : controls) {
        Painter paint{items, control.object, canvas, std::clamp(opacity, 0.0f, 1.0f)};
        // The part of the control left visible, so a control cut off by its surroundings is
        // outlined along the cut.
        Rect r = control.visible;
        paint.fill(r, kGlowColor);
        paint.frame(r, kRim, kRimColor);
        paint.frame({r.left + 2, r.bottom + 2, r.right - 2, r.top - 2}, kLine, kLineColor);
        paint.corners(r);
    }
}

}  // namespace yashiki
