// Finding where a key should tap to press a control bound to a handler: only
// where a finger's tap would reach the control too.
#include "platform/control_tap.h"

#include <gtest/gtest.h>

#include "support/probe_component.h"
#include "support/scene_game.h"

namespace yashiki {
namespace {

using testing::Probe;

// A 200x100 control at (100, 200) bound to Probe.Press, and what a case adds around it.
struct Layout {
    const char* what;
    // Runs last, when the manager and the bound control already exist, so a case can cover, hide,
    // move or rebind them. Objects it adds come after the control, and the covered cases need them
    // to lie on top of it.
    std::function<void(Scene&, SceneObject& control)> arrange;
    bool reachable;
};

SceneObject& add_object(Scene& scene, const std::string& name, Vec3 at, Size size,
                        SceneObject* parent = nullptr) {
    SceneObject* o = scene.create_object(name, parent);
    o->set_position(at);
    o->set_size(size);
    return *o;
}

void bind(SceneObject& control, Probe& probe, std::string_view handler) {
    // Assigns a whole new Button, so binding again drops the earlier handler instead of adding to
    // it. The name must be in Probe's handler table.
    control.button() = Button{{HandlerBinding{&probe, Probe::type_info().handler(handler)}}};
}

const Layout kLayouts[] = {
    {"in plain sight", [](Scene&, SceneObject&) {}, true},
    {"three quarters under a blocker",
     [](Scene& s, SceneObject&) {
         // With positions as centres, the control spans x from 0 to 200 and the blocker from -25
         // to 125. The control's middle at x = 100 is covered, so a point has to be found in the
         // open strip beyond 125.
         add_object(s, "Blocker", {50, 200, 0}, {150, 100}).set_blocks_touches(true);
     },
     true},
    {"wholly under a blocker",
     [](Scene& s, SceneObject&) {
         add_object(s, "Blocker", {100, 200, 0}, {210, 110}).set_blocks_touches(true);
     },
     false},
    {"under another control",
     [](Scene& s, SceneObject&) {
         // A button without any handler still takes the taps that land on it.
         add_object(s, "Cover", {100, 200, 0}, {220, 120}).button() = Button{};
     },
     false},
    {"hidden", [](Scene&, SceneObject& c) { c.hide(); }, false},
    {"bound to another handler",
     [](Scene& s, SceneObject& c) {
         bind(c, *s.find("Manager")->component<Probe>(), "ShowTarget");
     },
     false},
    {"half outside the canvas",
     [](Scene&, SceneObject& c) {
         // The control now spans x from -500 to -300, so the point has to come from the part
         // inside the canvas.
         c.set_position({-400, 0, 0});
     },
     true},
};

TEST(ControlTap, ATapPointIsFoundOnlyWhereATapReachesTheControl) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.what);
        testing::SceneGame session([&](Scene& scene, Runtime& runtime) {
            SceneObject* manager = scene.create_object("Manager");
            auto& probe =
                static_cast<Probe&>(manager->add_component(std::make_unique<Probe>(), runtime));
            SceneObject& control = add_object(scene, "Control", {100, 200, 0}, {200, 100});
            bind(control, probe, "Press");
            layout.arrange(scene, control);
        });
        ASSERT_FALSE(session.problem().has_value());
        Game& game = session.game();
        auto point = tap_point_for(game, "Probe", "Press");
        // Ends the test on a mismatch; past this line an empty point means the layout was meant to
        // be unreachable, and there is nothing to tap.
        ASSERT_EQ(point.has_value(), layout.reachable);
        if (!point) continue;
        // The point is checked twice: by asking which control lies there, and then by a real tap.
        EXPECT_EQ(game.control_at(*point), game.find_object("Control"));
        game.tap(*point);
        // Runs one frame after the tap before the count is read. Exactly 1 shows that the tap
        // pressed the control once.
        game.tick(1.0 / 60);
        EXPECT_EQ(game.find_object("Manager")->component<Probe>()->presses, 1);
    }
}

TEST(ControlTap, TheComponentTypeMustMatchToo) {
    testing::SceneGame session([](Scene& scene, Runtime& runtime) {
        SceneObject* manager = scene.create_object("Manager");
        auto& probe =
            static_cast<Probe&>(manager->add_component(std::make_unique<Probe>(), runtime));
        // Nothing covers this control, so the second lookup below can fail only because of the
        // component type: a handler with the same name is not enough.
        bind(add_object(scene, "Control", {0, 0, 0}, {100, 100}), probe, "Press");
    });
    EXPECT_TRUE(tap_point_for(session.game(), "Probe", "Press").has_value());
    EXPECT_FALSE(tap_point_for(session.game(), "MoveManager", "Press").has_value());
}

}  // namespace
}  // namespace yashiki
