// Picking items up, the chain rule of a slot, selecting slots and the frame.
#include <array>

#include "inventory/inventory_fixture.h"

namespace yashiki::testing {

namespace {

using ItemPickup = InventoryTest;
using ItemSelection = InventoryTest;

TEST_F(ItemPickup, AFreshGameShowsEmptySlotsAndParksTheFrame) {
    // Slots and frame are drawn by the frame update, so at least one frame must run before their
    // pictures and position can be read.
    frames();
    for (int slot = 1; slot <= 10; ++slot)
        EXPECT_EQ(slot_entry(slot), 0u) << slot;
    EXPECT_EQ(items().Item_Flame->position(), (Vec3{300, -252, 0}));
}

TEST_F(ItemPickup, TheFirstTapTakesTheItemWithOneSoundAndASecondIsSilent) {
    enter("3X3PASSOPEN");
    frames();
    tap("Item1_Ari");
    EXPECT_EQ(items().haveItem1, 1);
    EXPECT_EQ(played(items().ItemGet), 1);
    EXPECT_FALSE(shown("Item1_Ari"));

    // The object is gone from the view, so the second tap goes to the handler itself.
    use("Push_Item1Get");
    frames();
    EXPECT_EQ(items().haveItem1, 1);
    EXPECT_EQ(played(items().ItemGet), 1);
}

TEST_F(ItemPickup, EveryPickupTakesOnlyItsOwnItem) {
    for (int n = 1; n <= 30; ++n) {
        // The pickups add up from round to round and nothing is reset. After n = 3, items 1 to 3
        // must be at 1 and items 4 to 30 still at 0, which is what `other <= n` says. A handler
        // that set a neighbour's state would fail in the round where it ran.
        use("Push_Item" + std::to_string(n) + "Get");
        for (int other = 1; other <= 30; ++other)
            EXPECT_EQ(items().item_state(other), other <= n ? 1 : 0) << n << " " << other;
    }
    EXPECT_EQ(played(items().ItemGet), 30);
}

TEST_F(ItemPickup, APickupAddsNothingToAnotherSlotOrTheSelection) {
    // Slot 4 is selected but item 3 is picked up, so a pickup that selected its own slot or
    // cleared the selection would change the 4.
    items().item_Flame_Set = 4;
    use("Push_Item3Get");
    EXPECT_EQ(items().item_Flame_Set, 4);
}

struct ChainCase {
    std::array<int, 3> held;  // states of items k, k+10, k+20
    std::size_t picture;      // index into the slot's list
};

TEST_F(ItemPickup, ASlotShowsTheHighestItemOfItsChainThatIsHeld) {
    // The picture is the place of the last held item in the chain, with gaps allowed: {1, 0, 1}
    // gives 3 even though the middle item is missing, and {0, 0, 0} gives the empty picture 0.
    const ChainCase cases[] = {
        {{0, 0, 0}, 0}, {{1, 0, 0}, 1}, {{0, 1, 0}, 2}, {{1, 1, 0}, 2},
        {{0, 0, 1}, 3}, {{1, 0, 1}, 3}, {{0, 1, 1}, 3}, {{1, 1, 1}, 3},
    };
    for (const ChainCase& c : cases) {
        // Slot 1 draws from items 1, 11 and 21, slot 9 from items 9, 19 and 29. Both are set
        // before the one frame that redraws them, so each case is checked on two chains at once.
        for (int slot : {1, 9}) {
            items().item_state(slot) = c.held[0];
            items().item_state(slot + 10) = c.held[1];
            items().item_state(slot + 20) = c.held[2];
        }
        frames();
        EXPECT_EQ(slot_entry(1), c.picture);
        EXPECT_EQ(slot_entry(9), c.picture);
    }
}

TEST_F(ItemPickup, Item11ShowsInSlot1BeforeItem1IsPickedUpAndItem21Wins) {
    use("Push_Item11Get");
    frames();
    EXPECT_EQ(slot_entry(1), 2u);
    use("Push_Item1Get");
    frames();
    EXPECT_EQ(slot_entry(1), 2u);
    use("Push_Item21Get");
    frames();
    EXPECT_EQ(slot_entry(1), 3u);
}

TEST_F(ItemSelection, ATapOnAFilledSlotSelectsItAndMovesTheFrame) {
    items().haveItem3 = 1;
    frames();
    tap("Item3_Icon");
    EXPECT_EQ(items().item_Flame_Set, 3);
    EXPECT_EQ(items().Item_Flame->position(), (Vec3{0, -264, 0}));
}

TEST_F(ItemSelection, ATapOnAnEmptySlotKeepsTheOldSelection) {
    // The frame starts at its parked place, so this first half covers an empty slot with nothing
    // selected. The second half repeats it with slot 3 selected, where a handler that cleared the
    // selection would show.
    frames();
    tap("Item2_Icon");
    EXPECT_EQ(items().item_Flame_Set, 0);
    EXPECT_EQ(items().Item_Flame->position(), (Vec3{300, -252, 0}));

    items().haveItem3 = 1;
    frames();
    tap("Item3_Icon");
    tap("Item7_Icon");
    EXPECT_EQ(items().item_Flame_Set, 3);
    EXPECT_EQ(items().Item_Flame->position(), (Vec3{0, -264, 0}));
}

TEST_F(ItemSelection, TappingTheSelectedSlotKeepsItAndAnotherFilledSlotTakesOver) {
    items().haveItem3 = 1;
    // Item 16 belongs to slot 6 (6 + 10), which makes that slot filled although item 6 itself is
    // not held.
    items().haveItem16 = 1;
    frames();
    // The handler is called directly, so the second call reaches it even though the frame now lies
    // over the slot. It must not toggle the selection off.
    use("PushItem3sentaku");
    use("PushItem3sentaku");
    EXPECT_EQ(items().item_Flame_Set, 3);
    // On screen the frame lies over the selected slot: a tap there opens the close-up.
    tap("Item3_Icon");
    EXPECT_EQ(items().item_Flame_Set, 3);
    EXPECT_TRUE(close_up_open());
    use("PushItem6sentaku");
    EXPECT_EQ(items().item_Flame_Set, 6);
}

TEST_F(ItemSelection, TheTestLooksAtThePictureOnScreenNotAtTheItemStates) {
    items().haveItem5 = 1;
    use("PushItem5sentaku");  // not drawn yet: the slot still shows its empty picture
    EXPECT_EQ(items().item_Flame_Set, 0);
    frames();
    items().haveItem5 = 0;  // reset, but the slot keeps its picture until the next frame
    use("PushItem5sentaku");
    EXPECT_EQ(items().item_Flame_Set, 5);
}

TEST_F(ItemSelection, ChangingViewsKeepsTheSelection) {
    items().haveItem8 = 1;
    frames();
    use("PushItem8sentaku");
    // The selection is a field of the inventory and not of a view, so stepping back and running
    // several frames must leave it alone.
    call("PushButtonBack");
    frames(3);
    EXPECT_EQ(items().item_Flame_Set, 8);
}

TEST_F(ItemSelection, TheFrameStandsOnEachSlotAndAnUnknownValueLeavesIt) {
    const std::array<Vec3, 11> places = {{
        {300, -252, 0},
        {-143, -264, 0},
        {-72, -264, 0},
        {0, -264, 0},
        {72, -264, 0},
        {143, -264, 0},
        {-143, -339, 0},
        {-72, -339, 0},
        {0, -339, 0},
        {72, -339, 0},
        {143, -339, 0},
    }};
    for (int slot = 0; slot <= 10; ++slot) {
        // The handler is called without a frame in between, so each position checked is the work
        // of `Flame_Display` alone. Entry 0 is the parked place for no selection; entries 1 to 5
        // form the upper row and 6 to 10 the lower.
        items().item_Flame_Set = slot;
        use("Flame_Display");
        EXPECT_EQ(items().Item_Flame->position(), places[static_cast<std::size_t>(slot)]) << slot;
    }
    // -1 and 11 lie just outside the range 0 to 10. The frame has no place for them and stays
    // where the loop above left it, at slot 10, even through a full frame.
    for (int odd : {-1, 11}) {
        items().item_Flame_Set = odd;
        frames();
        EXPECT_EQ(items().Item_Flame->position(), places[10]) << odd;
    }
}

TEST_F(ItemSelection, EverySlotIsReachableAndTheFrameCoversOnlyTheSelectedOne) {
    for (int slot = 1; slot <= 10; ++slot)
        items().item_state(slot) = 1;
    frames();
    for (int slot = 1; slot <= 10; ++slot) {
        // These are real taps in ascending order. When slot 4 is tapped the frame lies over slot
        // 3, so a frame reaching into the next slot would catch the tap and open the close-up
        // instead of moving the selection.
        tap("Item" + std::to_string(slot) + "_Icon");
        EXPECT_EQ(items().item_Flame_Set, slot);
        // Only x is compared. Slots 1 and 6 share a column, so it is the selection check above
        // that tells the two rows apart.
        EXPECT_EQ(visible("Item_Flame").centre().x,
                  visible("Item" + std::to_string(slot) + "_Icon").centre().x);
        EXPECT_FALSE(close_up_open()) << slot;
    }
}

}  // namespace

}  // namespace yashiki::testing
