// The set board and the stone board: placing, taking back, SetMiss, and the
// placements that open locks 17 and 6.
#include <array>
#include <string>

#include "inventory/inventory_fixture.h"

namespace yashiki::testing {

namespace {

using ItemBoards = InventoryTest;

// One row per selected slot. A kind is the number written into the board's list, and 0 there means
// an empty spot.
struct KindCase {
    int slot;
    int set_kind;    // what the slot places on the set board, 0 for nothing
    int stone_kind;  // and on the stone board
};

// Slots 2, 3 and 4 place kinds 1, 2 and 3 on the set board, and slots 4, 5 and 6 place kinds 2, 3
// and 1 on the stone board. Only slot 4 serves both. Handler numbers start at 1 and list indexes
// at 0, so ASet_3 fills index 2 and AIsi_5 index 4.
TEST_F(ItemBoards, TheSelectedSlotDecidesTheKindPlaced) {
    const KindCase cases[] = {
        {0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 3, 2},  {5, 0, 3},
        {6, 0, 1}, {7, 0, 0}, {8, 0, 0}, {9, 0, 0}, {10, 0, 0},
    };
    for (const KindCase& c : cases) {
        long sounds = played();
        items().item_Flame_Set = c.slot;
        use("ASet_3");
        // Selected again because a placement on the set board has just cleared the selection.
        items().item_Flame_Set = c.slot;
        use("AIsi_5");
        EXPECT_EQ(items().Set_In, (IntList{0, 0, c.set_kind, 0, 0, 0})) << c.slot;
        EXPECT_EQ(items().Isi_In, (IntList{0, 0, 0, 0, c.stone_kind, 0})) << c.slot;
        // Each placement makes one sound, so slot 4 must give 2, slot 2 gives 1 and slot 7 gives
        // none.
        EXPECT_EQ(played() - sounds, (c.set_kind != 0) + (c.stone_kind != 0)) << c.slot;
        // Both boards are emptied, or the next row's use would take the old piece back instead of
        // placing one.
        items().Set_In = IntList(6);
        items().Isi_In = IntList(6);
    }
    EXPECT_EQ(played(items().push1), played());
}

// The handler clears the selection at once, but the frame object is moved by the per-frame update,
// so it stays at slot 2 until the next frame. The item is still held afterwards; only the cover,
// index 1 for slot 2, shows it as used.
TEST_F(ItemBoards, APlacementDeselectsButTheFrameMovesOnlyWithTheNextFrame) {
    items().haveItem12 = 1;
    frames();
    use("PushItem2sentaku");
    use("ASet_1");
    EXPECT_EQ(items().item_Flame_Set, 0);
    EXPECT_EQ(items().Item_Flame->position(), (Vec3{-72, -264, 0}));
    frames();
    EXPECT_EQ(items().Item_Flame->position(), (Vec3{300, -252, 0}));
    EXPECT_EQ(items().haveItem12, 1);
    EXPECT_TRUE(items().Item_Kesi[1]->shown());
}

// Taking back goes before placing: slot 3 could place kind 2 here, yet the spot ends up empty and
// the selection is dropped as well. The stone half shows that taking back needs no selection.
TEST_F(ItemBoards, ATapOnAFilledSpotOnlyEmptiesIt) {
    items().Set_In[0] = 1;
    items().item_Flame_Set = 3;
    use("ASet_1");
    EXPECT_EQ(items().Set_In[0], 0);
    EXPECT_EQ(items().item_Flame_Set, 0);
    EXPECT_EQ(played(items().push1), 1);

    items().Isi_In[2] = 2;
    use("AIsi_3");  // nothing selected
    EXPECT_EQ(items().Isi_In[2], 0);
    EXPECT_EQ(played(items().push1), 2);
}

// Slot 7 has no kind for either board. Unlike a placement or a taking back, this keeps the
// selection.
TEST_F(ItemBoards, AnEmptySpotWithoutASuitableSelectionStaysSilent) {
    items().item_Flame_Set = 7;
    use("ASet_2");
    use("AIsi_2");
    EXPECT_EQ(items().Set_In, IntList(6));
    EXPECT_EQ(items().Isi_In, IntList(6));
    EXPECT_EQ(items().item_Flame_Set, 7);
    EXPECT_EQ(played(), 0);
}

// Nothing limits a kind to one spot. The slot is selected anew in each round because the placement
// before it deselected.
TEST_F(ItemBoards, OneKindMayLieOnSeveralSpots) {
    for (const char* spot : {"ASet_1", "ASet_4", "ASet_6"}) {
        items().item_Flame_Set = 4;
        use(spot);
    }
    EXPECT_EQ(items().Set_In, (IntList{3, 0, 0, 3, 0, 3}));
}

TEST_F(ItemBoards, SetMissEmptiesTheSetBoardSilentlyAndKeepsTheSelection) {
    items().Set_In = {1, 2, 3, 1, 2, 3};
    items().Isi_In = {3, 0, 0, 0, 1, 2};
    items().item_Flame_Set = 5;
    use("SetMiss");
    EXPECT_EQ(items().Set_In, IntList(6));
    EXPECT_EQ(items().Isi_In, (IntList{3, 0, 0, 0, 1, 2}));
    EXPECT_EQ(items().item_Flame_Set, 5);
    EXPECT_EQ(played(), 0);
}

// Goes through real taps where the tests above call handlers, so it also checks which control is
// bound to which spot. Item 13 is in slot 3 and gives kind 2, item 6 is in slot 6 and gives kind
// 1.
TEST_F(ItemBoards, TheSpotsAreTheControlsOfTheOrbAndStoneLocks) {
    items().haveItem13 = 1;
    items().haveItem6 = 1;
    frames();
    enter("ORBPASS");
    frames();
    tap("Item3_Icon");
    tap("SetSpot2");
    EXPECT_EQ(items().Set_In, (IntList{0, 2, 0, 0, 0, 0}));
    EXPECT_TRUE(shown("SetPiece2"));
    tap("SetMissButton");
    EXPECT_FALSE(shown("SetPiece2"));

    enter("ISIPASS");
    frames();
    tap("Item6_Icon");
    tap("IsiSpot4");
    EXPECT_EQ(items().Isi_In, (IntList{0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(entry(items().Isi_Go[3], items().Isi_Sp4), 1u);
}

// Spots 2, 3 and 5 are empty and the kinds are mixed, so only the filling of 1, 4 and 6 counts.
// Opening also puts buttonNo back from 3 to 0.
TEST_F(ItemBoards, AnyKindsOnSpots146OpenLock17) {
    items().Set_In = {2, 0, 0, 1, 0, 1};
    buttonNo() = 3;
    call("AButton_Pass_Open17");
    EXPECT_EQ(lock_flag(17), 1);
    EXPECT_EQ(buttonNo(), 0);
}

// The indexes 0, 3 and 5 are spots 1, 4 and 6. The other five spots are filled each time, so the
// one gap is the only thing that can keep the lock closed.
TEST_F(ItemBoards, Lock17StaysClosedWhileSpot146IsEmpty) {
    for (std::size_t empty : {0u, 3u, 5u}) {
        items().Set_In = {1, 1, 1, 1, 1, 1};
        items().Set_In[empty] = 0;
        call("AButton_Pass_Open17");
        EXPECT_EQ(lock_flag(17), 0) << empty;
    }
}

TEST_F(ItemBoards, TheRightStonesOpenLock6AndASwapDoesNot) {
    // Spot 1 holds item 5 (kind 3), spot 5 item 6 (kind 1), spot 6 item 4 (kind 2).
    const std::array<IntList, 3> swapped = {{
        {1, 0, 0, 0, 3, 2},
        {2, 0, 0, 0, 1, 3},
        {3, 0, 0, 0, 2, 1},
    }};
    // Each row exchanges two of the three right stones. Running five seconds before the check
    // gives a delayed opening time to show, so the 0 cannot merely be too early.
    for (const IntList& stones : swapped) {
        items().Isi_In = stones;
        call("AButton_Pass_Open6");
        run_for(5);
        EXPECT_EQ(lock_flag(6), 0);
    }
    // Spots 2 to 4 hold extra stones, which do not keep the lock from opening.
    items().Isi_In = {3, 2, 2, 2, 1, 2};
    call("AButton_Pass_Open6");
    run_for(5);
    EXPECT_EQ(lock_flag(6), 1);
}

}  // namespace

}  // namespace yashiki::testing
