// Showing what can be tapped, on the real game scene: the outlines go around
// exactly the controls the hit test lets a tap reach, in whatever is shown
// (a view, the open menu, the hint viewer), and are gone two seconds later.
#include <set>

#include "platform/control_outlines.h"
#include "views/game_scene_fixture.h"

namespace yashiki::testing {
namespace {

using Controls = std::set<const SceneObject*>;

class ControlRevealTest : public GameSceneTest {
  protected:
    // The draw list past the scene's own pictures: the outlines.
    std::vector<DrawItem> outline_items() {
        std::vector<DrawItem> items = game().draw_list();
        items.erase(items.begin(),
                    items.begin() + std::ptrdiff_t(build_draw_list(game().layers()).size()));
        return items;
    }
    Controls outlined() {
        Controls controls;
        for (const DrawItem& item : outline_items())
            controls.insert(item.object);
        return controls;
    }
    // What a tap reaches at points of a fine grid over the whole canvas,
    // asked of the hit test one point at a time.
    Controls reached_anywhere() {
        constexpr float kStep = 4;
        Size canvas = game().scene().canvas();
        Controls controls;
        for (float y = -canvas.height / 2 + kStep / 2; y < canvas.height / 2; y += kStep)
            for (float x = -canvas.width / 2 + kStep / 2; x < canvas.width / 2; x += kStep)
                if (const SceneObject* control = game().control_at({x, y}))
                    controls.insert(control);
        return controls;
    }
    void expect_outlines_are_the_reachable_controls(const char* what) {
        game().reveal_controls();
        Controls shown = outlined();
        EXPECT_GT(shown.size(), 0u) << what;
        EXPECT_EQ(shown, reached_anywhere()) << what;
    }
    void tap(std::string_view name) {
        game().tap(visible(name).centre());
        frames();
    }
};

TEST_F(ControlRevealTest, TheOutlinesGoAroundExactlyWhatATapCanReach) {
    expect_outlines_are_the_reachable_controls("the first view");
    enter("KAKEZIKU1");
    frames();
    expect_outlines_are_the_reachable_controls("the alcove's close-up");
    tap("MenuButton");
    expect_outlines_are_the_reachable_controls("the open menu");
    EXPECT_EQ(outlined().count(&object("Hotspot_AAKakeziku2")), 0u) << "the menu covers the view";
    call("AAAAKouryaku_Open");
    frames();
    expect_outlines_are_the_reachable_controls("the hint viewer");
}

TEST_F(ControlRevealTest, TheMenuControlClosesTheMenuAndOutlinesTheViewForTwoSeconds) {
    EXPECT_TRUE(outline_items().empty()) << "nothing is outlined until asked";
    tap("MenuButton");
    tap("RevealButton");
    EXPECT_FALSE(shown("Menu_Go"));
    Controls shown = outlined();
    EXPECT_EQ(shown, reached_anywhere());
    EXPECT_EQ(shown.count(&object("Hotspot_AMaeup")), 1u);
    double asked = game().time();
    run_until(asked, kOutlineSeconds - kOutlineFadeSeconds);
    float bright = outline_items().front().color.a;
    run_until(asked, kOutlineSeconds - kFrame);
    ASSERT_FALSE(outline_items().empty());
    EXPECT_LT(outline_items().front().color.a, bright) << "they fade at the end";
    run_until(asked, kOutlineSeconds);
    EXPECT_TRUE(outline_items().empty());
}

TEST_F(ControlRevealTest, TheOutlinesFollowWhatIsShownWhileTheyLast) {
    game().reveal_controls();
    EXPECT_EQ(outlined().count(&object("Hotspot_AMaeup")), 1u);
    tap("Hotspot_AMaeup");
    Controls shown = outlined();
    EXPECT_EQ(shown.count(&object("Hotspot_AMaeup")), 0u) << "the view it was in is left";
    EXPECT_EQ(shown, reached_anywhere());
}

}  // namespace
}  // namespace yashiki::testing
