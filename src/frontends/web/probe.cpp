// Looking into the game for the browser tests.
#include "frontends/web/probe.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/render_model.h"

namespace yashiki::web {

namespace {

// Answers which handlers a tap could reach, where to tap for one, and what a field or image holds.
// Both tap queries walk the same layers and share reachable_point, which asks the game's own hit
// test instead of judging by geometry alone. So a handler that reachable_handlers lists also gets
// a point from tap_point, as long as the game has not changed in between. Handlers are matched by
// the text spec_of builds.
constexpr int kGrid = 6;

// Dereferences both pointers of the binding, so callers check them for null first.
std::string spec_of(const HandlerBinding& binding) {
    return std::string(binding.component->type().name) + "." + std::string(binding.handler->name);
}

bool bound_to(const SceneObject& object, std::string_view reference) {
    if (!object.button()) return false;
    for (const HandlerBinding& binding : object.button()->on_tap)
        if (binding.component != nullptr && binding.handler != nullptr &&
            spec_of(binding) == reference)
            return true;
    return false;
}

// The centre of the control's visible part if a tap there reaches it, else
// the first point of a grid over that part that does: a control half
// covered is still found.
std::optional<Point> reachable_point(const Game& game, const SceneObject& control) {
    // With no visible part there is no area to sample, so the hit test is not asked.
    auto placed = placement_of(control, game.scene().canvas());
    if (!placed || placed->visible().empty()) return std::nullopt;
    Rect visible = placed->visible();
    // The answer is compared by address: if another control takes the tap at this point, the point
    // does not count.
    if (game.control_at(visible.centre()) == &control) return visible.centre();
    for (int row = 0; row < kGrid; ++row)
        for (int column = 0; column < kGrid; ++column) {
            // The half step samples the middle of each cell and keeps off the edges: a visible
            // part 120 wide starting at 0 is tried at 10, 30, 50, 70, 90 and 110.
            Point p{visible.left + visible.width() * (column + 0.5f) / kGrid,
                    visible.bottom + visible.height() * (row + 0.5f) / kGrid};
            if (game.control_at(p) == &control) return p;
        }
    return std::nullopt;
}

// The current scene, the kept objects, the overlay and the notices, as the hit test sees them.
std::vector<const Scene*> layers_of(const Game& game) {
    Layers layers = game.layers();
    std::vector<const Scene*> scenes;
    // This order decides the order of the handlers found and which control tap_point tries first.
    for (const Scene* scene : {layers.scene, layers.kept, layers.overlay, layers.notices})
        if (scene != nullptr) scenes.push_back(scene);
    return scenes;
}

}  // namespace

std::vector<std::string> reachable_handlers(const Game& game) {
    std::vector<std::string> found;
    for (const Scene* scene : layers_of(game))
        for (const auto& object : scene->objects()) {
            if (!object->button() || !reachable_point(game, *object)) continue;
            for (const HandlerBinding& binding : object->button()->on_tap) {
                if (binding.component == nullptr || binding.handler == nullptr) continue;
                std::string reference = spec_of(binding);
                // A linear search keeps the order of first finding, which a sorted set would lose.
                if (std::find(found.begin(), found.end(), reference) == found.end())
                    found.push_back(std::move(reference));
            }
        }
    return found;
}

// A bound control that no tap reaches does not end the search: a later one with the same handler
// may still give the point.
std::optional<Point> tap_point(const Game& game, std::string_view handler_spec) {
    for (const Scene* scene : layers_of(game))
        for (const auto& object : scene->objects())
            if (bound_to(*object, handler_spec))
                if (auto point = reachable_point(game, *object)) return point;
    return std::nullopt;
}

// The type given to of<> has to match the field's kind. A missing component or field gives
// nullopt, while an object field that points nowhere gives the JSON text "null".
std::optional<std::string> field_json(const Game& game, std::string_view component_spec,
                                      std::string_view field) {
    Component* component = game.find_component(component_spec);
    if (component == nullptr) return std::nullopt;
    const FieldDesc* desc = component->type().field(field);
    if (desc == nullptr) return std::nullopt;
    switch (desc->kind) {
        case FieldKind::Int:
            return nlohmann::json(desc->of<int>(*component)).dump();
        case FieldKind::Float:
            return nlohmann::json(desc->of<float>(*component)).dump();
        case FieldKind::String:
            return nlohmann::json(desc->of<std::string>(*component)).dump();
        case FieldKind::Object: {
            SceneObject* object = desc->of<SceneObject*>(*component);
            return object ? nlohmann::json(object->name()).dump() : "null";
        }
        default:
            return std::nullopt;
    }
}

// No hit test is made here, so an object covered by others still reports its picture.
std::optional<std::string> shown_picture(const Game& game, std::string_view object_name) {
    SceneObject* object = game.find_object(object_name);
    if (object == nullptr || !object->shown_in_hierarchy() || !object->image() ||
        object->image()->picture == nullptr)
        return std::nullopt;
    return object->image()->picture->key;
}

}  // namespace yashiki::web
