// The BOU, UE and BARU item sequences, step by step in time: their objects,
// the input lock, the item they hand over and the close-up at their end.
#include <string>

#include "inventory/inventory_fixture.h"

namespace yashiki::testing {

namespace {

using ItemSequences = InventoryTest;

// A step may come up to a frame late: it runs at the first frame at or after its time.
constexpr double kLate = 1.5 * kFrame;

TEST_F(ItemSequences, TheStickShowsOneStepASecondAndHandsOverItem9AtFourSeconds) {
    items().haveItem8 = 1;
    // The slot must be drawn with its picture before the tap on its icon, since a slot still
    // showing its empty picture cannot be selected.
    frames();
    enter("TEN");
    frames();
    tap("Item8_Icon");
    tap("Use_ABou_ari");
    EXPECT_EQ(items().bou_In, 1);
    EXPECT_EQ(played(items().Ki_Oto), 1);
    // The selection is dropped as soon as the use starts, not when the item is handed over.
    EXPECT_EQ(items().item_Flame_Set, 0);
    // Each round checks the state while one step is on screen, then the last line lets time run
    // until the next step shows. Four waits of one second lead from `Bou1` to `Bou5`, and during
    // all of them the lock holds and item 9 is still missing.
    for (int step = 1; step <= 4; ++step) {
        std::string next = "Bou" + std::to_string(step + 1);
        EXPECT_TRUE(shown("Bou" + std::to_string(step))) << step;
        EXPECT_FALSE(shown(next)) << step;
        EXPECT_EQ(mm().NoBack_In, 1) << step;
        EXPECT_TRUE(shown("No_Back")) << step;
        EXPECT_EQ(items().haveItem9, 0) << step;
        EXPECT_NEAR(seconds_until([&] { return shown(next); }), 1, kLate) << step;
    }
    EXPECT_TRUE(shown("Bou5"));
    EXPECT_EQ(mm().NoBack_In, 0);
    EXPECT_FALSE(shown("No_Back"));
    EXPECT_EQ(items().haveItem9, 1);
    EXPECT_EQ(played(items().ItemGet), 1);
    EXPECT_TRUE(close_up_open());
    EXPECT_EQ(close_up(), 9u);
    EXPECT_FALSE(shown("Item9_Ari"));

    // The flag refuses a second start; the close-up closes like any other.
    items().item_Flame_Set = 8;
    // Slot 8 is selected again, so `bou_In` at 1 is the one thing left to refuse the use. With
    // nothing pending under `BOU_1`, no second run has been scheduled.
    use("ABou_ari");
    EXPECT_EQ(pending("BOU_1"), 0u);
    tap("About_Item_Modori");
    EXPECT_FALSE(close_up_open());
}

TEST_F(ItemSequences, ReachingUpShowsFourStepsAndHandsOverItem14AtThreeSeconds) {
    items().haveItem8 = 1;
    frames();
    enter("UE");
    frames();
    tap("Item8_Icon");
    tap("Use_AUe_ari");
    EXPECT_EQ(played(items().push1), 1);
    EXPECT_EQ(items().item_Flame_Set, 0);
    // Three waits lead from `Ue1` to `Ue4`, where this sequence ends although there is an `Ue5`
    // object.
    for (int step = 1; step <= 3; ++step) {
        std::string next = "Ue" + std::to_string(step + 1);
        EXPECT_TRUE(shown("Ue" + std::to_string(step))) << step;
        EXPECT_FALSE(shown(next)) << step;
        EXPECT_EQ(mm().NoBack_In, 1) << step;
        EXPECT_EQ(items().haveItem14, 0) << step;
        EXPECT_NEAR(seconds_until([&] { return shown(next); }), 1, kLate) << step;
    }
    EXPECT_TRUE(shown("Ue4"));
    EXPECT_FALSE(shown("Ue5"));
    EXPECT_EQ(mm().NoBack_In, 0);
    EXPECT_EQ(items().haveItem14, 1);
    EXPECT_EQ(played(items().ItemGet), 1);
    EXPECT_EQ(close_up(), 14u);
    EXPECT_TRUE(close_up_open());
    // Waits well past another step's length to show that no further step follows and that the
    // fourth stays on screen.
    run_for(3);
    EXPECT_TRUE(shown("Ue4"));
}

TEST_F(ItemSequences, TheCrowbarHandsOverItem21AndStepsBackAfterOneAndAHalfSeconds) {
    items().haveItem20 = 1;
    frames();
    // `KUGI` is entered by way of `DANGOPASS`, the view the sequence is expected to step back to.
    enter("DANGOPASS");
    enter("KUGI");
    frames();
    // Item 20 is shown by slot 10 (10 + 10), so the icon to tap is the one of slot 10.
    tap("Item10_Icon");
    tap("Use_ABaru");
    EXPECT_TRUE(shown("Baru_Go"));
    EXPECT_EQ(mm().NoBack_In, 1);
    EXPECT_EQ(played(items().Ki_Oto), 1);
    EXPECT_EQ(items().item_Flame_Set, 0);
    EXPECT_NEAR(seconds_until([&] { return wall() != "KUGI"; }), 1.5, kLate);
    EXPECT_EQ(wall(), "DANGOPASS");
    EXPECT_EQ(mm().NoBack_In, 0);
    EXPECT_EQ(items().haveItem21, 1);
    EXPECT_EQ(played(items().ItemGet), 1);
    EXPECT_TRUE(close_up_open());
    EXPECT_EQ(close_up(), 21u);
    EXPECT_TRUE(shown("Item21_Ari2"));
    EXPECT_TRUE(shown("Baru_Go"));
}

TEST_F(ItemSequences, TheCrowbarWantsItem20AndNoBoardYet) {
    items().haveItem10 = 1;  // slot 10 shows item 10, not the crowbar
    items().item_Flame_Set = 10;
    use("ABaru");
    // The second call has the crowbar, but item 21 is already held, which stands for the finished
    // step. The first call failed for want of item 20, so each guard is tried separately.
    items().haveItem20 = 1;
    items().haveItem21 = 1;
    use("ABaru");
    EXPECT_EQ(pending("BARU_2"), 0u);
    EXPECT_EQ(played(), 0);
    // A refused use keeps the selection; only a use that takes effect drops it.
    EXPECT_EQ(items().item_Flame_Set, 10);
}

TEST_F(ItemSequences, ObjectsShownByASequenceAreTheScenesAgainAfterARestart) {
    items().item_Flame_Set = 8;
    // The selection alone is enough: the handler checks the slot, so no item has to be held or
    // drawn.
    use("ABou_ari");
    // A little over the four seconds of the sequence, so the handover has happened and a frame has
    // run to save it.
    run_for(4.1);
    restart();
    frames();
    EXPECT_EQ(items().bou_In, 1);
    EXPECT_EQ(items().haveItem9, 1);
    // The flag and the item come back from the save, while the shown step objects and the open
    // close-up are not saved and return to how the scene was built.
    EXPECT_FALSE(shown("Bou1"));
    EXPECT_FALSE(close_up_open());
}

}  // namespace

}  // namespace yashiki::testing
