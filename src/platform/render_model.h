// The render model and the hit test: the only two ways a front end sees a scene.
//
// Every front end draws the draw list back to front and routes every tap
// through control_at(); none walks the scene itself.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/scene.h"

namespace yashiki {

struct DrawItem {
    const SceneObject* object;
    const Picture* picture;  // nullptr: a plain rectangle of `color`
    Rect rect;               // in canvas coordinates
    Rect clip;               // draw only inside this
    Color color;             // straight alpha, not yet clamped
};

// The scenes of a frame, bottom first: the current scene, what was kept across
// loads, an overlay that a backend draws above the game (the house adverts),
// then the game's notices above everything.
struct Layers {
    const Scene* scene = nullptr;
    const Scene* kept = nullptr;
    const Scene* overlay = nullptr;
    const Scene* notices = nullptr;
};

std::vector<DrawItem> build_draw_list(const Layers& layers);

// Where an object lies on the canvas and the clip it is seen through.
struct Placement {
    Rect rect;
    Rect clip;
    Rect visible() const { return rect.intersect(clip); }
};

// Visits every object shown in the hierarchy, in drawing order, with its
// placement: what the draw list and the hit test are made from, for tools
// that weigh many points against one frame.
void for_each_shown(const Layers& layers,
                    const std::function<void(const SceneObject&, const Placement&)>& visit);

// The placement of an object shown in the hierarchy; nullopt when hidden.
std::optional<Placement> placement_of(const SceneObject& object, Size canvas);

// The control a tap at `point` reaches: the topmost button shown in the
// hierarchy whose rectangle and clips hold the point and whose components
// accept it, unless a touch blocker above it takes the tap first.
SceneObject* control_at(const Layers& layers, Point point);

}  // namespace yashiki
