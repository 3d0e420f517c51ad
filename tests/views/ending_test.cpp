// The ending of the real game scene: the last door opened only with item 23 in
// slot 3, the clear screen, congratulation and end screen at 4.5, 8.5 and
// 12.5 s after the next tap on the door, the end screen's two controls, and
// the open door forgotten by the next visit.
#include <string>

#include "views/game_scene_fixture.h"

namespace yashiki::testing {
namespace {

// Plays the end of the game in the real scene, from the last door to the title screen. The helpers
// put the game in the state the door needs, run its handler, and tap objects where they are
// visible on the canvas. The first step only opens the door; a second one, by tap or by calling
// AKuro, starts the timed ending. Tests then advance the game clock and compare what is shown,
// pending and stored.
class Ending : public GameSceneTest {
  protected:
    void open_the_door() {
        enter("KURO");
        items().haveItem23 = 1;
        items().item_Flame_Set = 3;
        call("AAApushButton_Door");
    }
    void tap(std::string_view object_name) {
        game().tap(visible(object_name).centre());
        frames();
    }
};

struct DoorCase {
    int item23;
    int slot;
    int door;
};

TEST_F(Ending, TheDoorStepWithoutItem23InSlot3DoesNothing) {
    // The first four rows lack the item, the slot or both. The last has both, but door is already
    // 2, and the step must leave that value alone too.
    const DoorCase cases[] = {{0, 3, 0}, {1, 2, 0}, {1, 0, 0}, {0, 0, 0}, {1, 3, 2}};
    for (const DoorCase& c : cases) {
        enter("KURO");
        items().haveItem23 = c.item23;
        items().item_Flame_Set = c.slot;
        mm().door = c.door;
        // Counted per row because the fixture's sound record runs on through the whole test.
        long played = plays();
        call("AAApushButton_Door");
        EXPECT_EQ(mm().door, c.door) << c.item23 << ' ' << c.slot;
        EXPECT_EQ(wall(), "KURO") << c.item23 << ' ' << c.slot;
        EXPECT_EQ(plays(), played);
        EXPECT_EQ(pending_steps(), 0u);
        EXPECT_FALSE(shown("Clear_fadeout"));
    }
}

TEST_F(Ending, OpeningTheDoorReturnsToTheRearViewAndTheEndingWaitsForTheNextTap) {
    // Moves the stage off any layout under test, so finding it at the rear view's position proves
    // the step applied that layout.
    mm().move->set_position({1, 2, 3});
    open_the_door();
    EXPECT_EQ(mm().door, 1);
    EXPECT_EQ(times_played(mm().lastunlock), 1);
    EXPECT_EQ(wall(), "USIRO");
    EXPECT_EQ(stage(), stage_position(*find_view("USIRO")));
    EXPECT_FALSE(shown("Clear_fadeout"));
    EXPECT_EQ(pending_steps(), 0u);
}

TEST_F(Ending, TheNextTapOnTheDoorRunsTheEndingToTheEndScreen) {
    open_the_door();
    tap("Hotspot_AKuro");
    double tapped = game().time();
    EXPECT_TRUE(shown("Clear_fadeout"));
    EXPECT_EQ(wall(), "USIRO");
    Vec3 resting = mm().Title_Clear->position();
    // Stops one frame short: 4.5 - 0.025 = 4.475 s after the tap, where the step must not have run
    // yet. The next call adds the frame that makes it due.
    run_until(tapped, 4.5 - kFrame);
    EXPECT_EQ(mm().Title_Clear->position(), resting);
    EXPECT_FALSE(shown("Clear_fadein"));
    run_until(tapped, 4.5);
    EXPECT_EQ(mm().Title_Clear->position(), (Vec3{500, 0, 0}));
    // At 500 the clear screen fills the canvas exactly, centred on the origin.
    EXPECT_EQ(visible("Title_Clear"), Rect::centred({0, 0}, game().scene().canvas()));
    EXPECT_TRUE(shown("Clear_fadein"));
    run_until(tapped, 8.5 - kFrame);
    EXPECT_FALSE(shown("Congratulation"));
    run_until(tapped, 8.5);
    EXPECT_TRUE(shown("Congratulation"));
    run_until(tapped, 12.5 - kFrame);
    EXPECT_FALSE(shown("OPENURL_Gamen"));
    run_until(tapped, 12.5);
    EXPECT_TRUE(shown("OPENURL_Gamen"));
    EXPECT_EQ(pending_steps(), 0u);
}

TEST_F(Ending, TheFadeOutKeepsTapsFromTheGameBeneath) {
    open_the_door();
    call("AKuro");
    frames();
    // Both controls still have a visible place, yet the hit test finds no control there because
    // the fade-out lies on top.
    EXPECT_EQ(game().control_at(visible("Hotspot_AKuro").centre()), nullptr);
    EXPECT_EQ(game().control_at(visible("Back").centre()), nullptr);
}

TEST_F(Ending, TheEndScreenOpensTheStorePageAndReturnsToTheTitle) {
    open_the_door();
    call("AKuro");
    // Runs the delayed steps out, so the end screen and its buttons are up before the tap.
    settle();
    tap("StorePageButton");
    ASSERT_EQ(browser_.opened().size(), 1u);
    EXPECT_EQ(browser_.opened()[0], game().settings().get("store_page_url"));
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(browser_.opened()[0].rfind("https://", 0), 0u);
    tap("TitleButton");
    EXPECT_EQ(game().scene().name(), "TitleScene");
}

TEST_F(Ending, TheOpenDoorIsNotSavedButTheLocksAre) {
    mm().t9open = 1;
    items().haveItem23 = 1;
    items().item_Flame_Set = 3;
    // Lets the per-frame save write t9open and the items first; otherwise the snapshot would
    // differ from the later store for reasons other than the door.
    frames();
    StoreValues before = store().values();
    open_the_door();
    frames(3);
    EXPECT_EQ(store().values(), before) << "the open door writes no key";
    // The new session has just the stored values to start from, so door falls back to 0 while lock
    // 9 stays open.
    restart();
    EXPECT_EQ(mm().door, 0);
    EXPECT_EQ(mm().t9open, 1);
}

}  // namespace
}  // namespace yashiki::testing
