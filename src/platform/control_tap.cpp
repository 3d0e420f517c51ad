// Locating a control by the handler it is bound to, and a point that reaches it.
#include "platform/control_tap.h"

#include "platform/render_model.h"

namespace yashiki {

namespace {

bool bound_to(const SceneObject& object, std::string_view type, std::string_view handler) {
    if (!object.button()) return false;
    for (const HandlerBinding& b : object.button()->on_tap)
        if (b.component != nullptr && b.handler != nullptr && b.handler->name == handler &&
            b.component->type().name == type)
            return true;
    return false;
}

// Samples the control's visible rectangle, centre first, then a grid, so a
// control partly covered is still found through its uncovered part.
std::optional<Point> reachable_point(const Game& game, const SceneObject& control) {
    auto placed = placement_of(control, game.scene().canvas());
    if (!placed) return std::nullopt;
    Rect visible = placed->visible();
    if (visible.empty()) return std::nullopt;
    if (game.control_at(visible.centre()) == &control) return visible.centre();
    constexpr int kSteps = 6;
    for (int row = 0; row < kSteps; ++row) {
        for (int column = 0; column < kSteps; ++column) {
            Point p{visible.left + visible.width() * (column + 0.5f) / kSteps,
                    visible.bottom + visible.height() * (row + 0.5f) / kSteps};
            if (game.control_at(p) == &control) return p;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Point> tap_point_for(const Game& game, std::string_view component_type,
                                   std::string_view handler) {
    Layers layers = game.layers();
    for (const Scene* scene : {layers.scene, layers.kept, layers.overlay}) {
        if (scene == nullptr) continue;
        for (const auto& object : scene->objects()) {
            if (!bound_to(*object, component_type, handler)) continue;
            if (auto point = reachable_point(game, *object)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace yashiki
