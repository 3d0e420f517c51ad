// The item close-up: which picture opens for the selected slot, the one-way
// change of item 15, and closing.
#include <array>

#include "inventory/inventory_fixture.h"

namespace yashiki::testing {

namespace {

using ItemCloseUp = InventoryTest;

// picture is an index into about_Item, which in these rows equals the item's number except for the
// special picture 39.
struct PictureCase {
    int slot;
    std::array<int, 3> held;  // items slot, slot+10, slot+20
    int kumi;
    std::size_t picture;
};

// The highest held item of the slot wins, even with a gap: items 1 and 21 without 11 give picture
// 21. kumi_In changes the result only for item 16 as the current item, from 16 to 39; with item 6
// or 26 current, or in slot 2, it has no effect.
TEST_F(ItemCloseUp, ItShowsTheCurrentItemOfTheSelectedSlot) {
    const PictureCase cases[] = {
        {1, {1, 0, 0}, 0, 1},  {1, {0, 1, 0}, 0, 11}, {1, {1, 1, 0}, 0, 11},  {1, {1, 0, 1}, 0, 21},
        {3, {0, 1, 1}, 0, 23}, {6, {0, 1, 0}, 0, 16}, {6, {0, 1, 0}, 1, 39},  {6, {1, 0, 0}, 1, 6},
        {6, {0, 1, 1}, 1, 26}, {2, {0, 1, 0}, 1, 12}, {10, {0, 0, 1}, 0, 30},
    };
    for (const PictureCase& c : cases) {
        // Clears the items held in the row before, which could otherwise outrank this row's.
        items().All();
        items().item_state(c.slot) = c.held[0];
        items().item_state(c.slot + 10) = c.held[1];
        items().item_state(c.slot + 20) = c.held[2];
        items().kumi_In = c.kumi;
        items().item_Flame_Set = c.slot;
        use("Push_About_Item");
        EXPECT_TRUE(close_up_open()) << c.slot;
        // Items 25 to 30 share one picture, so the close-up is checked by the picture it shows.
        ASSERT_LT(c.picture, items().about_Item.size());
        EXPECT_EQ(items().About_Item->image()->picture, items().about_Item[c.picture])
            << c.slot << " " << c.picture;
        // Looking at an item does not deselect it.
        EXPECT_EQ(items().item_Flame_Set, c.slot);
    }
}

// The panel opens in any case, but the picture is replaced only when the selected slot holds an
// item. With no selection the scene's own picture stays; after slot 4 is emptied, picture 4 from
// the last opening stays.
TEST_F(ItemCloseUp, WithNothingToShowItOpensOnTheLastPicture) {
    frames();
    const Picture* scenes_own = items().About_Item->image()->picture;
    use("Push_About_Item");
    EXPECT_TRUE(close_up_open());
    EXPECT_EQ(items().About_Item->image()->picture, scenes_own);

    items().haveItem4 = 1;
    items().item_Flame_Set = 4;
    use("Push_About_Item");
    items().All();  // slot 4 stays selected but empty
    use("Push_About_Item");
    EXPECT_EQ(close_up(), 4u);
}

// The change goes from picture 15 to 38 and touches only the image: item 15 is still held. A
// second change finds 38, does nothing and makes no sound, so the total stays 1. Reopening picks
// the picture from the held item again and so returns to 15.
TEST_F(ItemCloseUp, ThePaperChangesOnceWithItsSoundAndComesBackWhenReopened) {
    items().haveItem15 = 1;
    items().item_Flame_Set = 5;
    use("Push_About_Item");
    tap("About_Item");
    EXPECT_EQ(close_up(), 38u);
    EXPECT_EQ(played(items().Kami_Oto), 1);
    EXPECT_EQ(items().haveItem15, 1);
    use("Push_About_Item_Change");
    EXPECT_EQ(close_up(), 38u);
    EXPECT_EQ(played(), 1);
    use("Push_About_Item");
    EXPECT_EQ(close_up(), 15u);
}

TEST_F(ItemCloseUp, OtherPicturesDoNotChange) {
    for (int item : {14, 16, 5, 25}) {
        items().item_state(item) = 1;
        // Turns an item number into its slot: 14 gives 4, 16 gives 6, and both 5 and 25 give 5.
        // The last two share slot 5 with item 15, so the slot alone must not trigger the change.
        items().item_Flame_Set = (item - 1) % 10 + 1;
        use("Push_About_Item");
        use("Push_About_Item_Change");
        EXPECT_EQ(close_up(), static_cast<std::size_t>(item));
        items().All();
    }
    EXPECT_EQ(played(), 0);
}

// No item is held and nothing is selected here, so the handler must decide by the picture on show
// alone.
TEST_F(ItemCloseUp, TheChangeWorksHoweverPicture15WasShown) {
    items().About_Item->image()->picture = items().about_Item[15];
    use("Push_About_Item_Change");
    EXPECT_EQ(close_up(), 38u);
}

// While NoBack_In is 1 the tap leaves the panel open; at 0 the same tap moves it to x = -500,
// where no part of it is on the canvas.
TEST_F(ItemCloseUp, ItsBackControlClosesItUnlessItsGateIsSet) {
    items().haveItem2 = 1;
    items().item_Flame_Set = 2;
    use("Push_About_Item");
    items().NoBack_In = 1;
    tap("About_Item_Modori");
    EXPECT_TRUE(close_up_open());
    items().NoBack_In = 0;
    tap("About_Item_Modori");
    EXPECT_EQ(items().Item_Panel->position(), (Vec3{-500, 0, 0}));
    EXPECT_FALSE(shown("About_Item_Modori"));
    EXPECT_TRUE(visible("Item_Panel").empty());
    // Closing a panel that is already closed leaves it where it is.
    use("Push_About_Item_End");
    EXPECT_EQ(items().Item_Panel->position(), (Vec3{-500, 0, 0}));
}

// Nothing is selected, which is enough because the panel opens regardless.
TEST_F(ItemCloseUp, OpenItCoversTheViewSoItsHotspotsTakeNoTaps) {
    frames();
    EXPECT_TRUE(visible("Item_Panel").empty());
    use("Push_About_Item");
    frames();
    Rect window = visible("ViewWindow");
    Rect panel = visible("Item_Panel");
    EXPECT_FALSE(panel.empty());
    // The two points lie 40 units inside opposite corners of the view; y grows upwards, so the top
    // one is lowered and the bottom one raised. A tap there may reach nothing or a control of the
    // close-up itself, but no hotspot of the view behind.
    for (Point p :
         {Point{window.left + 40, window.top - 40}, Point{window.right - 40, window.bottom + 40}}) {
        SceneObject* reached = game().control_at(p);
        EXPECT_TRUE(reached == nullptr || reached->name().starts_with("About_Item"))
            << (reached ? reached->name() : "");
    }
}

}  // namespace

}  // namespace yashiki::testing
