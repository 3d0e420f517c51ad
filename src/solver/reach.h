// Where a tap reaches a control, found as the scripted host's press finds it:
// the centre of the control's rectangle when a tap there reaches it, else the
// first point of a 9 by 9, then a 33 by 33 grid over its visible part that
// does.
//
// A state's controls are many and most are covered somewhere, so the search
// runs on a list of what the hit test weighs, made once per state: every
// control and touch blocker shown in the hierarchy, in drawing order, with
// its visible rectangle from placement_of. A point reaches the last control
// of the list that holds it, unless a blocker after it does: the hit test's
// own rule. The game's own hit test answers again for every tap made.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game.h"
#include "platform/render_model.h"

namespace yashiki::solver {

struct Reachable {
    const SceneObject* control;
    Point point;
};

class HitTest {
  public:
    explicit HitTest(const Game& game);

    // What a tap at the point reaches, as Game::control_at answers.
    const SceneObject* control_at(Point p) const;
    std::optional<Point> reaching_point(const SceneObject& control) const;
    // Every control that a tap reaches now, one of each list of handlers (two
    // controls bound alike do the same), in scene order.
    std::vector<Reachable> reachable_controls() const;
    // A reachable control bound to `Type.handler`, or nullopt.
    std::optional<Reachable> find(std::string_view type, std::string_view handler) const;

  private:
    struct Item {
        const SceneObject* object;
        Placement placement;
        Rect visible;
    };
    const Item* item_of(const SceneObject& object) const;
    bool covered(const SceneObject& control, Rect area) const;
    std::optional<Point> sample(const SceneObject& control, Rect area, int n) const;
    template <class Visit>
    void for_each_control(Visit visit) const;

    std::vector<Item> items_;
    // The items by object, for looking one up.
    std::vector<std::pair<const SceneObject*, std::size_t>> by_object_;
    // The controls among them, in the order of the scenes' objects, the order
    // press tries them in.
    std::vector<const SceneObject*> controls_;
};

// Whether a control bound to `Type.handler` is shown in the hierarchy: a
// cheap test before looking for a point that reaches it.
bool shown_control(const Game& game, std::string_view type, std::string_view handler);

// "Type.Handler" for each handler a control runs, joined by ", ".
std::string describe_bindings(const SceneObject& control);

}  // namespace yashiki::solver
