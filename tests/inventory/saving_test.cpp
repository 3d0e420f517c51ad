// The 63 saved keys of the inventory: written every frame from their fields,
// loaded at scene start (only a stored 1 counts), and All.
#include <string>
#include <vector>

#include "inventory/inventory_fixture.h"
#include "shell/save_keys.h"

namespace yashiki::testing {

namespace {

// The field behind each key after the thirty item keys; panels name an element.
struct KeyField {
    std::string field;
    // Read only for names that begin with "Panel"; for the plain integers it is 0 and ignored.
    std::size_t element;
};

// The order must match the saved keys that follow the thirty item keys, since a row is found by
// position alone: key index 47 is row 47 - 30 = 17, which is `Panel1_In` element 0. Moving a row
// pairs a key with the wrong field. The table is built once, so references into it stay valid.
const std::vector<KeyField>& story_fields() {
    static const std::vector<KeyField> fields = {
        {"tanaopen_In", 0}, {"tanaopen2_In", 0}, {"key_In", 0},    {"key2_In", 0},
        {"fire_In", 0},     {"fire2_In", 0},     {"water_In", 0},  {"water2_In", 0},
        {"yogore_In", 0},   {"totte_In", 0},     {"totte2_In", 0}, {"candle_In", 0},
        {"tama_In", 0},     {"tama2_In", 0},     {"tama3_In", 0},  {"tama4_In", 0},
        {"tama5_In", 0},    {"Panel1_In", 0},    {"Panel1_In", 1}, {"Panel1_In", 2},
        {"Panel2_In", 0},   {"Panel2_In", 1},    {"Panel2_In", 2}, {"rakugaki_In", 0},
        {"nezi_In", 0},     {"nezi2_In", 0},     {"wine_In", 0},   {"penti_In", 0},
        {"kami_In", 0},     {"bou_In", 0},       {"monaka_In", 0}, {"kumi_In", 0},
        {"ita_In", 0},
    };
    return fields;
}

class ItemSaving : public InventoryTest {
  protected:
    // The field that key number `i` of the inventory mirrors.
    int& saved(std::size_t i) {
        // Key indices count from 0 and items from 1: index 0 is item 1 and index 29 is item 30. A
        // reference is returned, so tests both read and set fields through this.
        if (i < 30) return items().item_state(static_cast<int>(i) + 1);
        const KeyField& f = story_fields()[i - 30];
        if (f.field.starts_with("Panel")) return field<IntList>(f.field)[f.element];
        return field<int>(f.field);
    }
    // The fallback -1 tells a key that was never written from one stored as 0.
    int stored(std::size_t i) { return store().get(save_keys::kItemManager[i], -1); }
};

TEST_F(ItemSaving, EachKeyIsWrittenFromItsOwnFieldEveryFrame) {
    // `saved` indexes the story table without a check, so the sizes must agree before the loop
    // runs; a longer key list would read past the table's end.
    ASSERT_EQ(story_fields().size() + 30, save_keys::kItemManager.size());
    for (std::size_t i = 0; i < save_keys::kItemManager.size(); ++i) {
        // Exactly one field is 1 in each round, so two swapped keys, or one key fed from two
        // fields, fail at some pair of i and k.
        saved(i) = 1;
        frames();
        for (std::size_t k = 0; k < save_keys::kItemManager.size(); ++k)
            EXPECT_EQ(stored(k), k == i ? 1 : 0)
                << save_keys::kItemManager[i] << " " << save_keys::kItemManager[k];
        // Without this reset the next round would have two fields at 1.
        saved(i) = 0;
    }
}

// The fields rule over the store: both values put there by hand are replaced by what the fields
// hold, 1 for `kumi_In` and 0 for the item that was never picked up.
TEST_F(ItemSaving, AKeyChangedInTheStoreIsWrittenBackOnTheNextFrame) {
    items().kumi_In = 1;
    frames();
    store().set("KEY_KUMI", 0);
    store().set("KEY_HAVEITEM3", 5);
    frames();
    EXPECT_EQ(store().get("KEY_KUMI", -1), 1);
    EXPECT_EQ(store().get("KEY_HAVEITEM3", -1), 0);
}

TEST_F(ItemSaving, EverySavedFieldComesBackAfterARestart) {
    // Indices 0, 2 and 3 get 1 and indices 1 and 4 get 0. The mix makes a load that is one key off
    // fail, which setting all of them to 1 would not.
    for (std::size_t i = 0; i < save_keys::kItemManager.size(); ++i)
        saved(i) = i % 3 != 1;
    items().item_Flame_Set = 4;
    items().Set_In = {1, 0, 0, 1, 0, 1};
    items().Isi_In = {3, 0, 0, 0, 1, 2};
    // The frame copies the fields into the store; a restart right after setting them would not
    // find them there.
    frames();
    restart();
    frames();
    for (std::size_t i = 0; i < save_keys::kItemManager.size(); ++i)
        EXPECT_EQ(saved(i), i % 3 != 1 ? 1 : 0) << save_keys::kItemManager[i];
    // The selection and the two boards have no key here, so they come back at their starting
    // values: nothing selected and six zeros each.
    EXPECT_EQ(items().item_Flame_Set, 0);
    EXPECT_EQ(items().Set_In, IntList(6));
    EXPECT_EQ(items().Isi_In, IntList(6));
    EXPECT_EQ(items().Item_Flame->position(), (Vec3{300, -252, 0}));
}

TEST_F(ItemSaving, OnlyAStoredOneLoads) {
    // 2 and -1 are both nonzero, so loading by truth value instead of comparing with 1 would fail
    // here.
    store().set("KEY_HAVEITEM1", 2);
    store().set("KEY_HAVEITEM2", -1);
    store().set("KEY_TAMA", 1);
    store().set("KEY_PANEL2A", 0);
    store().set("KEY_PANEL2B", 1);
    store().commit();
    // No frame may run between the writes above and this restart, because the running inventory
    // would overwrite the keys from its own fields.
    restart();
    EXPECT_EQ(items().haveItem1, 0);
    EXPECT_EQ(items().haveItem2, 0);
    EXPECT_EQ(items().tama_In, 1);
    EXPECT_EQ(items().Panel2_In, (IntList{0, 1, 0}));
    // Item 1 was loaded as 0, and the next frame writes that 0 over the stored 2.
    frames();
    EXPECT_EQ(store().get("KEY_HAVEITEM1", -1), 0);
}

TEST_F(ItemSaving, AllClearsTheSavedFieldsAndLeavesSelectionBoardsAndGate) {
    for (std::size_t i = 0; i < save_keys::kItemManager.size(); ++i)
        saved(i) = 1;
    items().item_Flame_Set = 7;
    items().Set_In = {1, 1, 1, 1, 1, 1};
    items().Isi_In = {2, 0, 0, 0, 0, 0};
    items().NoBack_In = 1;
    // Brings the store to 1 for the saved fields before `All`, which is what the check on
    // `stored(0)` further down relies on.
    frames();
    use("All");
    for (std::size_t i = 0; i < save_keys::kItemManager.size(); ++i)
        EXPECT_EQ(saved(i), 0) << save_keys::kItemManager[i];
    EXPECT_EQ(stored(0), 1);  // the store follows on the next frame
    EXPECT_EQ(items().item_Flame_Set, 7);
    EXPECT_EQ(items().Set_In, IntList(6, 1));
    EXPECT_EQ(items().Isi_In, (IntList{2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(items().NoBack_In, 1);
    frames();
    for (std::size_t i = 0; i < save_keys::kItemManager.size(); ++i)
        EXPECT_EQ(stored(i), 0) << save_keys::kItemManager[i];
}

TEST_F(ItemSaving, AfterAllTheSlotsEmptyAndOnlyBoardsAndLocksStillCover) {
    for (int n = 1; n <= 30; ++n)
        items().item_state(n) = 1;
    items().tama_In = 1;
    items().ita_In = 1;
    frames();
    lock_flag(6) = 1;
    use("All");
    frames();
    for (int slot = 1; slot <= 10; ++slot) {
        EXPECT_EQ(slot_entry(slot), 0u) << slot;
        // `Item_Kesi` counts from 0, so slot 4 is element 3. Slots 4, 5 and 6 are the ones still
        // covered once the story flags are cleared.
        EXPECT_EQ(items().Item_Kesi[slot - 1]->shown(), slot >= 4 && slot <= 6) << slot;
    }
    for (int n = 1; n <= 30; ++n)
        EXPECT_EQ(object("Item" + std::to_string(n) + "_Ari").shown(), n != 21) << n;
    EXPECT_FALSE(shown("Item21_Ari2"));
    EXPECT_FALSE(shown("Tama_Go"));
    EXPECT_FALSE(shown("Ita_Go"));
}

}  // namespace

}  // namespace yashiki::testing
