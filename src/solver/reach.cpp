// Reaching points and the reachable controls of a state.
#include "solver/reach.h"

#include <algorithm>

#include "platform/render_model.h"

namespace yashiki::solver {

namespace {

// Finds where a tap reaches a control, from lists built once in the HitTest constructor.
// control_at answers for a single point; reaching_point tries the centre, rules out a fully
// covered control, then samples these grids from coarse to fine. reachable_controls and find run
// it over the controls in scene order. The lists hold pointers into the game's scenes, so a
// HitTest serves only the state it was built from.
constexpr int kGrids[] = {9, 33};

// Order and length count too: a list that is only the start of the other is not the same.
// Components are compared by identity, so equal handler names on two components stay apart.
bool same_bindings(const SceneObject& a, const SceneObject& b) {
    const auto& x = a.button()->on_tap;
    const auto& y = b.button()->on_tap;
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const auto& l, const auto& r) {
        return l.component == r.component && l.handler == r.handler;
    });
}

// Edges may touch, so a rectangle contains itself.
bool contains(Rect outer, Rect inner) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.bottom >= outer.bottom &&
           inner.top <= outer.top;
}

bool binds(const SceneObject& control, std::string_view type, std::string_view handler) {
    for (const HandlerBinding& b : control.button()->on_tap)
        if (b.component->type().name == type && b.handler->name == handler) return true;
    return false;
}

}  // namespace

HitTest::HitTest(const Game& game) {
    // Drawing order is kept in items_, as control_at and covered both read "later" as "above".
    for_each_shown(game.layers(), [this](const SceneObject& o, const Placement& at) {
        if ((o.blocks_touches() || o.button()) && !at.visible().empty())
            items_.push_back({&o, at, at.visible()});
    });
    for (std::size_t i = 0; i < items_.size(); ++i)
        by_object_.emplace_back(items_[i].object, i);
    // item_of searches by halves and needs this order; the loop below already calls it, so the
    // sort must come first.
    std::sort(by_object_.begin(), by_object_.end());
    for (const Scene* scene : {&game.scene(), &game.kept()})
        for (const auto& object : scene->objects()) {
            const auto& button = object->button();
            if (button && !button->on_tap.empty() && item_of(*object) != nullptr)
                controls_.push_back(object.get());
        }
}

const HitTest::Item* HitTest::item_of(const SceneObject& object) const {
    // Index 0 is the lowest a pair can hold, so the search lands on the object's first entry if it
    // has one, and otherwise on a neighbour, which the next test turns away.
    auto it = std::lower_bound(by_object_.begin(), by_object_.end(),
                               std::pair<const SceneObject*, std::size_t>{&object, 0});
    if (it == by_object_.end() || it->first != &object) return nullptr;
    return &items_[it->second];
}

// Walks from bottom to top, each hit replacing the last. With control A, a blocker and control B
// drawn in that order, a point inside all three gives B, and one outside B gives null. A control
// that refuses the touch leaves what lies beneath in place.
const SceneObject* HitTest::control_at(Point p) const {
    const SceneObject* top = nullptr;
    for (const Item& item : items_) {
        if (!item.visible.contains(p)) continue;
        if (item.object->blocks_touches())
            top = nullptr;
        else if (item.object->accepts_touch(p))
            top = item.object;
    }
    return top;
}

std::optional<Point> HitTest::reaching_point(const SceneObject& control) const {
    const Item* item = item_of(control);
    if (item == nullptr) return std::nullopt;
    // This is the centre of the full rectangle, which may lie outside the visible part; control_at
    // then does not find the control there and the grids decide.
    Point centre = item->placement.rect.centre();
    if (control_at(centre) == &control) return centre;
    // Spares a hopeless control up to 81 + 1089 samples, each a walk over all items.
    if (covered(control, item->visible)) return std::nullopt;
    for (int n : kGrids)
        if (auto p = sample(control, item->visible, n)) return p;
    return std::nullopt;
}

// Whether one blocker or control drawn above covers the whole area, so that
// no point of a grid over it can reach the control. The game's controls take
// a tap everywhere or nowhere, so one point says which.
bool HitTest::covered(const SceneObject& control, Rect area) const {
    bool above = false;
    for (const Item& item : items_) {
        if (item.object == &control) {
            above = true;
            continue;
        }
        // One item must cover the area alone. Two that cover it only together are not noticed
        // here, and the grids then find no point.
        if (!above || !contains(item.visible, area)) continue;
        if (item.object->blocks_touches() || item.object->accepts_touch(area.centre())) return true;
    }
    return false;
}

std::optional<Point> HitTest::sample(const SceneObject& control, Rect area, int n) const {
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            // Samples cell centres: with n = 9 and an area 90 wide from left 0, x runs 5, 15, up
            // to 85. Rows start at the area's bottom edge.
            Point p{area.left + (column + 0.5f) * area.width() / n,
                    area.bottom + (row + 0.5f) * area.height() / n};
            if (control_at(p) == &control) return p;
        }
    }
    return std::nullopt;
}

// The controls that could be reached at all: shown, with a visible part.
template <class Visit>
void HitTest::for_each_control(Visit visit) const {
    for (const SceneObject* control : controls_)
        visit(*control);
}

std::vector<Reachable> HitTest::reachable_controls() const {
    std::vector<Reachable> found;
    for_each_control([&](const SceneObject& control) {
        // Only controls already found reachable are compared, so a covered control does not hide a
        // twin that can be tapped.
        for (const Reachable& r : found)
            if (same_bindings(*r.control, control)) return;
        if (auto p = reaching_point(control)) found.push_back({&control, *p});
    });
    return found;
}

std::optional<Reachable> HitTest::find(std::string_view type, std::string_view handler) const {
    std::optional<Reachable> found;
    for_each_control([&](const SceneObject& control) {
        // The visit cannot be broken off, so once a control is found the remaining ones are passed
        // over and the first in scene order stands.
        if (found || !binds(control, type, handler)) return;
        if (auto p = reaching_point(control)) found = Reachable{&control, *p};
    });
    return found;
}

// Neither a visible part nor cover is weighed, so true does not promise that HitTest::find gets a
// point.
bool shown_control(const Game& game, std::string_view type, std::string_view handler) {
    for (const Scene* scene : {&game.scene(), &game.kept()})
        for (const auto& object : scene->objects())
            if (object->button() && binds(*object, type, handler) && object->shown_in_hierarchy())
                return true;
    return false;
}

std::string describe_bindings(const SceneObject& control) {
    std::string text;
    for (const HandlerBinding& b : control.button()->on_tap) {
        if (!text.empty()) text += ", ";
        text += std::string(b.component->type().name) + "." + std::string(b.handler->name);
    }
    return text;
}

}  // namespace yashiki::solver
