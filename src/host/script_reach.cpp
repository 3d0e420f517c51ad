// Finding a point where a tap reaches a control, and saying why none does.
#include "host/script_reach.h"

#include <algorithm>

#include "platform/render_model.h"

namespace yashiki::script {

namespace {

// Turns a "Component.Handler" reference into a point on the screen by asking the game itself which
// control a tap would hit. The reference is resolved to a component and handler, the buttons bound
// to that pair are collected from both scenes, and each is probed in turn until one answers. If
// none does, a second pass over the control's ancestors, placement and covering objects produces
// the reason. Nothing here taps or changes the game, so the answer holds only for its present
// state.
struct HandlerRef {
    Component* component;
    std::string_view handler;
};

Checked<HandlerRef> resolve_handler(const World& world, std::string_view ref) {
    // Splits at the last dot, so earlier dots stay in the component part. A dot at either end
    // would leave one part empty and is refused.
    auto dot = ref.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == ref.size())
        return Failure{"Component.Handler", in_quotes(ref)};
    auto component = resolve_component(world, ref.substr(0, dot));
    if (!component) return component.failure();
    std::string_view handler = ref.substr(dot + 1);
    const ComponentType& type = (*component)->type();
    if (type.handler(handler) == nullptr)
        return Failure{"a handler of " + std::string(type.name),
                       std::string(type.name) + " has no handler " + in_quotes(handler)};
    return HandlerRef{*component, handler};
}

// Requires the same component instance as well as the handler name, so a button bound to another
// object's component of the same type does not count.
bool bound_to(const SceneObject& o, const HandlerRef& ref) {
    if (!o.button()) return false;
    return std::any_of(o.button()->on_tap.begin(), o.button()->on_tap.end(), [&](auto& b) {
        return b.component == ref.component && b.handler->name == ref.handler;
    });
}

std::vector<const SceneObject*> bound_controls(const World& world, const HandlerRef& ref) {
    std::vector<const SceneObject*> found;
    for (const Scene* scene : scenes_of(world))
        for (auto& object : scene->objects())
            if (bound_to(*object, ref)) found.push_back(object.get());
    return found;
}

// The current scene's canvas is used for objects kept across loads too.
Size canvas(const World& world) {
    return world.game.scene().canvas();
}

// Probes the centres of an n by n grid of cells, from the bottom row up and left to right. With n
// = 9 and a width of 90, the columns lie 5, 15, ... 85 from the left edge.
std::optional<Point> sample(const World& world, const SceneObject& control, Rect area, int n) {
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            Point p{area.left + (column + 0.5f) * area.width() / n,
                    area.bottom + (row + 0.5f) * area.height() / n};
            if (world.game.control_at(p) == &control) return p;
        }
    }
    return std::nullopt;
}

std::optional<Point> reaching_point(const World& world, const SceneObject& control) {
    auto placement = placement_of(control, canvas(world));
    if (!placement || placement->visible().empty()) return std::nullopt;
    // This is the centre of the full rectangle, which may lie outside the visible part; the grids
    // below cover the visible part alone.
    Point centre = placement->rect.centre();
    if (world.game.control_at(centre) == &control) return centre;
    // The coarse grid of 81 points comes first, and the 1089-point one is tried only when it
    // misses, to find narrow uncovered gaps.
    for (int n : {9, 33})
        if (auto p = sample(world, control, placement->visible(), n)) return p;
    return std::nullopt;
}

// The topmost blocker drawn above `control` that holds `point`.
const SceneObject* blocker_over(const World& world, const SceneObject& control, Point point) {
    // Each later hit replaces the earlier one, so the last in the walk wins. `above` stays set
    // into the second scene, as scenes_of lists the bottom scene first.
    const SceneObject* blocker = nullptr;
    bool above = false;
    for (const Scene* scene : scenes_of(world)) {
        for (SceneObject* root : scene->roots()) {
            for_each_in_tree(*root, [&](SceneObject& o) {
                if (&o == &control) above = true;
                if (!above || !o.blocks_touches()) return;
                auto at = placement_of(o, canvas(world));
                if (at && at->visible().contains(point)) blocker = &o;
            });
        }
    }
    return blocker;
}

// Hidden states are ruled out before placement and covering are looked at, so the first cause
// found is the one reported.
std::string why_unreachable(const World& world, const SceneObject& control) {
    std::string name = in_quotes(control.name());
    if (!control.shown()) return name + " is hidden";
    for (const SceneObject* o = control.parent(); o != nullptr; o = o->parent())
        if (!o->shown()) return name + " is hidden with its ancestor " + in_quotes(o->name());
    auto placement = placement_of(control, canvas(world));
    if (placement->visible().empty()) return name + " has no visible area";
    // The covering object is looked for at the centre of the visible area, so a control covered by
    // several things is explained by what lies there.
    Point centre = placement->visible().centre();
    const SceneObject* top = world.game.control_at(centre);
    if (top != nullptr && top != &control)
        return name + " is covered by the control " + in_quotes(top->name());
    if (const SceneObject* blocker = blocker_over(world, control, centre))
        return name + " is covered by the blocker " + in_quotes(blocker->name());
    return name + " refuses taps at every point";
}

}  // namespace

// An unresolvable reference is a failure, while a valid handler that no tap reaches is a Reach
// without a point. Callers depend on the difference: expect unreachable passes on the second and
// fails on the first.
Checked<Reach> find_reach(const World& world, std::string_view ref) {
    auto handler = resolve_handler(world, ref);
    if (!handler) return handler.failure();
    auto controls = bound_controls(world, *handler);
    if (controls.empty())
        return Reach{std::nullopt, nullptr, "no control is bound to " + std::string(ref)};
    Reach reach;
    for (const SceneObject* control : controls) {
        // The first control with a reaching point ends the search and drops the reasons gathered
        // so far. Otherwise the reasons are joined with "; ", one per bound control.
        if (auto p = reaching_point(world, *control)) return Reach{p, control, {}};
        reach.why_not += (reach.why_not.empty() ? "" : "; ") + why_unreachable(world, *control);
    }
    return reach;
}

}  // namespace yashiki::script
