// The draw list and the hit test: hidden parents, clips, blockers, touch filters.
#include "platform/render_model.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/null_runtime.h"

namespace yashiki {
namespace {

// A component whose object lets every tap through, as a pass-through control does.
class PassThrough : public Component {
  public:
    // The type is a function-local static, so every call returns a reference to the same object,
    // which lives on after the component is gone.
    static const ComponentType& type_info() {
        static const ComponentType type{"PassThrough", &create_component<PassThrough>, {}, {}};
        return type;
    }
    const ComponentType& type() const override { return type_info(); }
    bool accepts_touch(Point) const override { return false; }
};

class RenderModel : public ::testing::Test {
  protected:
    // The position is the centre of the object, so size 100 at x 0 spans -50 to 50. Objects added
    // later to the same parent lie above earlier ones, which the tap tests rely on.
    SceneObject& add(const std::string& name, Vec3 at, Size size, SceneObject* parent = nullptr) {
        SceneObject* o = scene_.create_object(name, parent);
        o->set_position(at);
        o->set_size(size);
        return *o;
    }
    SceneObject& add_button(const std::string& name, Vec3 at, Size size,
                            SceneObject* parent = nullptr) {
        SceneObject& o = add(name, at, size, parent);
        // The button has no handlers; being a control is enough for the hit test to return it.
        o.button() = Button{};
        return o;
    }
    // Gives the name of the control that takes the tap, or an empty string when none does. The
    // second layer is null and is simply skipped.
    std::string hit(Point p) const {
        SceneObject* o = control_at({&scene_, nullptr}, p);
        return o ? o->name() : "";
    }

    Scene scene_{"Test"};
};

TEST_F(RenderModel, ChildrenArePlacedInTheirParentsScaledFrame) {
    SceneObject& stage = add("Stage", {-700, 0, 0}, {0, 0});
    stage.set_scale({2, 2});
    SceneObject& view = add("View", {350, 10, 0}, {100, 50}, &stage);
    view.image() = ImageElement{};
    auto items = build_draw_list({&scene_, nullptr});
    ASSERT_EQ(items.size(), 1u);
    // The stage doubles its child's offset and size. The view's centre is at -700 + 2 * 350 = 0
    // and 2 * 10 = 20, and its 100 by 50 becomes 200 by 100, so x runs from -100 to 100 and y from
    // -30 to 70.
    EXPECT_EQ(items[0].rect, (Rect{-100, -30, 100, 70}));
}

TEST_F(RenderModel, DrawListSkipsHiddenSubtreesAndWhatClipsRemove) {
    SceneObject& window = add("Window", {0, 0, 0}, {100, 100});
    window.set_clips(true);
    SceneObject& inside = add("Inside", {0, 0, 0}, {100, 100}, &window);
    // Spans x from 150 to 250, wholly outside the window's -50 to 50, so clipping leaves nothing
    // of it to draw.
    SceneObject& beside = add("Beside", {200, 0, 0}, {100, 100}, &window);
    SceneObject& hidden_parent = add("HiddenParent", {0, 0, 0}, {0, 0});
    SceneObject& orphan = add("Orphan", {0, 0, 0}, {10, 10}, &hidden_parent);
    for (SceneObject* o : {&inside, &beside, &orphan})
        o->image() = ImageElement{};
    // The orphan itself stays shown; hiding its parent is what takes it out of the list.
    hidden_parent.hide();
    auto items = build_draw_list({&scene_, nullptr});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].object, &inside);
    EXPECT_EQ(items[0].clip, (Rect{-50, -50, 50, 50}));
}

TEST_F(RenderModel, TheTopmostShownControlTakesTheTap) {
    add_button("Under", {0, 0, 0}, {200, 200});
    // Covers x from 0 to 100, so a tap at 60 lies on both buttons and one at -60 only on the
    // lower.
    add_button("Over", {50, 0, 0}, {100, 100});
    EXPECT_EQ(hit({60, 0}), "Over");
    EXPECT_EQ(hit({-60, 0}), "Under");
    scene_.find("Over")->hide();
    EXPECT_EQ(hit({60, 0}), "Under");
}

TEST_F(RenderModel, AControlUnderAHiddenParentIsNeverReached) {
    SceneObject& group = add("Group", {0, 0, 0}, {0, 0});
    add_button("Child", {0, 0, 0}, {100, 100}, &group);
    // Proves that the child can be reached at this point first, so the empty answer below comes
    // from hiding the group.
    EXPECT_EQ(hit({0, 0}), "Child");
    group.hide();
    EXPECT_EQ(hit({0, 0}), "");
}

TEST_F(RenderModel, ClipsLimitWhereAControlCanBeTapped) {
    SceneObject& window = add("Window", {0, 0, 0}, {100, 100});
    window.set_clips(true);
    add_button("Wide", {0, 0, 0}, {400, 100}, &window);
    EXPECT_EQ(hit({40, 0}), "Wide");
    // The button reaches to x 200, so 150 is on it, but the window cuts it off at 50.
    EXPECT_EQ(hit({150, 0}), "");
}

TEST_F(RenderModel, ABlockerAboveAControlSwallowsTheTapButNotOneAboveIt) {
    add_button("Back", {0, 0, 0}, {100, 100});
    SceneObject& blocker = add("NoBack", {0, 0, 0}, {100, 100});
    blocker.set_blocks_touches(true);
    EXPECT_EQ(hit({0, 0}), "");
    // Added after the blocker, so it lies above it and can still be tapped within 10 units of the
    // centre.
    add_button("Above", {0, 0, 0}, {20, 20});
    EXPECT_EQ(hit({0, 0}), "Above");
    blocker.hide();
    // This point misses the small button but is on the other two, so the answer depends only on
    // the hidden blocker no longer stopping taps.
    EXPECT_EQ(hit({30, 30}), "Back");
}

TEST_F(RenderModel, AControlThatRefusesTouchesLetsThemThroughToWhatLiesBeneath) {
    add_button("Beneath", {0, 0, 0}, {100, 100});
    testing::NullRuntime runtime;
    SceneObject& overlay = add_button("Overlay", {0, 0, 0}, {100, 100});
    // The overlay is still a button on top; the component's refusal is what makes the hit test go
    // on to the one beneath.
    overlay.add_component(std::make_unique<PassThrough>(), runtime);
    EXPECT_EQ(hit({0, 0}), "Beneath");
}

TEST_F(RenderModel, NothingOutsideTheCanvasCanBeTapped) {
    add_button("Huge", {0, 0, 0}, {5000, 5000});
    EXPECT_EQ(hit({0, 0}), "Huge");
    // The canvas is centred on the origin, so x equal to its whole width is twice as far out as
    // its right edge.
    EXPECT_EQ(hit({scene_.canvas().width, 0}), "");
}

TEST_F(RenderModel, PlacementOfAHiddenObjectIsNone) {
    SceneObject& o = add("O", {10, 20, 0}, {4, 4});
    // Must hold before the next line reads the value. A 4 by 4 object centred at 10, 20 spans 8 to
    // 12 and 18 to 22.
    ASSERT_TRUE(placement_of(o, scene_.canvas()).has_value());
    EXPECT_EQ(placement_of(o, scene_.canvas())->rect, (Rect{8, 18, 12, 22}));
    o.hide();
    EXPECT_FALSE(placement_of(o, scene_.canvas()).has_value());
}

// Each control here is a different reason to be in or out of the result. HalfClipped spans x 50 to
// 150 and is cut to 50 to 100 by its window. Covered lies wholly under Cover, and UnderBlocker
// wholly under the blocker, so no tap finds them. PeeksOut keeps only a strip 10 units wide
// uncovered, yet is reported with its whole rectangle, because overlap decides whether a control
// is reachable and not how large it is. Thin is 6 units wide, so a coarse search could step over
// it.
TEST_F(RenderModel, ReachableControlsAreThoseATapReachesSomewhere) {
    SceneObject& window = add("Window", {0, 0, 0}, {200, 200});
    window.set_clips(true);
    add_button("HalfClipped", {100, 0, 0}, {100, 100}, &window);
    add_button("ClippedAway", {400, 0, 0}, {100, 100}, &window);
    add_button("Covered", {0, 200, 0}, {100, 100});
    add_button("Cover", {0, 200, 0}, {120, 120});
    add_button("UnderBlocker", {300, 300, 0}, {100, 100});
    add("Blocker", {300, 300, 0}, {100, 100}).set_blocks_touches(true);
    add_button("AboveBlocker", {300, 300, 0}, {40, 40});
    add_button("PeeksOut", {-300, 0, 0}, {100, 100});
    add_button("OverPeeks", {-290, 0, 0}, {100, 100});
    add_button("Thin", {0, -300, 0}, {6, 100});
    testing::NullRuntime runtime;
    SceneObject& refuses = add_button("Refuses", {0, -500, 0}, {100, 100});
    refuses.add_component(std::make_unique<PassThrough>(), runtime);
    std::map<std::string, Rect> reachable;
    // Keying by name makes the comparison independent of the order in which controls are returned.
    for (const ReachableControl& c : reachable_controls({&scene_, nullptr}))
        reachable[c.object->name()] = c.visible;
    std::map<std::string, Rect> expected = {
        {"HalfClipped", {50, -50, 100, 50}},    {"Cover", {-60, 140, 60, 260}},
        {"AboveBlocker", {280, 280, 320, 320}}, {"PeeksOut", {-350, -50, -250, 50}},
        {"OverPeeks", {-340, -50, -240, 50}},   {"Thin", {-3, -350, 3, -250}},
    };
    EXPECT_EQ(reachable, expected);
}

}  // namespace
}  // namespace yashiki
