// The per-frame inventory display: slot covers, slot pictures, pickup and
// flag objects, and the spots of the set and stone boards.
#include <functional>
#include <string>
#include <vector>

#include "inventory/inventory_fixture.h"

namespace yashiki::testing {

namespace {

using ItemDisplay = InventoryTest;

using Change = std::function<void(ItemManager&, MoveManager&)>;

// One step of a slot's story and whether the slot is covered after it.
struct CoverStep {
    // Applied on top of the earlier steps of its row, whose changes stay in force.
    Change change;
    bool covered;
};
struct CoverRow {
    int slot;
    std::vector<CoverStep> steps;
};

// The overloads differ in the class of the member pointer, so the flag named in a table row
// decides which manager is changed. Both store 1 and do so only when the step runs.
Change set(int ItemManager::*field) {
    return [field](ItemManager& i, MoveManager&) { i.*field = 1; };
}
Change set(int MoveManager::*field) {
    return [field](ItemManager&, MoveManager& m) { m.*field = 1; };
}
// Takes the item's number, from 1 to 30, instead of a field.
Change held(int item) {
    return [item](ItemManager& i, MoveManager&) { i.item_state(item) = 1; };
}
// spot is an index from 0, so 4 means spot 5. Kind 0 takes the piece back, which lets a row check
// that the cover goes away again.
Change on_set(std::size_t spot, int kind) {
    return [=](ItemManager& i, MoveManager&) { i.Set_In[spot] = kind; };
}
Change on_stone(std::size_t spot, int kind) {
    return [=](ItemManager& i, MoveManager&) { i.Isi_In[spot] = kind; };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CoverRow. It names the slot in a failure, as the stored functions have no readable form.
void PrintTo(const CoverRow& row, std::ostream* out) {
    *out << "slot " << row.slot;
}

using I = ItemManager;
using M = MoveManager;

// A slot runs through up to three items, n, n+10 and n+20: using the current one covers the slot,
// and getting the next uncovers it. In slot 1, tama_In uses up item 1, item 11 uncovers, monaka_In
// covers, item 21 uncovers and ita_In covers. Some steps must change nothing: in slot 2 a piece of
// kind 2 on the board leaves item 12 uncovered, as that slot places kind 1. Getting another item
// can also use one up, as item 17 does with item 16 and item 21 with item 20.
std::vector<CoverRow> cover_rows() {
    return {
        {1,
         {{set(&I::tama_In), true},
          {held(11), false},
          {set(&I::monaka_In), true},
          {held(21), false},
          {set(&I::ita_In), true}}},
        {2,
         {{set(&I::totte_In), true},
          {held(12), false},
          {on_set(4, 2), false},
          {on_set(4, 1), true},
          {on_set(4, 0), false},
          {set(&M::t17open), true},
          {held(22), false},
          {set(&I::tama5_In), true}}},
        {3,
         {{set(&I::tama2_In), true},
          {held(13), false},
          {on_set(0, 2), true},
          {held(23), false},
          {set(&M::door), true}}},
        {4,
         {{on_stone(2, 2), true},
          {on_stone(2, 0), false},
          {set(&M::t6open), true},
          {held(14), false},
          {on_set(5, 3), true},
          {held(24), false},
          {set(&I::key2_In), true}}},
        {5,
         {{on_stone(0, 3), true},
          {held(15), false},
          {set(&M::t13open), true},
          {held(25), false},
          {set(&M::t6open), false}}},
        {6,
         {{on_stone(1, 1), true},
          {held(16), false},
          {held(17), true},
          {held(26), false},
          {set(&I::kumi_In), false}}},
        {7,
         {{set(&I::tama4_In), true},
          {held(17), false},
          {set(&I::key_In), true},
          {held(27), false}}},
        {8,
         {{held(9), false},
          {held(14), true},
          {held(18), false},
          {set(&M::t13open), true},
          {held(28), false}}},
        {9,
         {{set(&I::totte2_In), true},
          {held(19), false},
          {set(&M::sakura_In), true},
          {held(29), false}}},
        {10, {{set(&I::tama3_In), true}, {held(20), false}, {held(21), true}, {held(30), false}}},
    };
}

// Each row runs on a fresh game, one step of its slot's story after another.
class ItemCovers : public InventoryTest, public ::testing::WithParamInterface<CoverRow> {};

// The first check, before any step, shows that a slot is not covered merely because it is empty.
// Covers are set by the per-frame update, so a frame has to run between a change and its check.
// Item_Kesi counts from 0 and slots from 1.
TEST_P(ItemCovers, TheSlotIsCoveredWhileItsCurrentItemIsUsedUp) {
    const CoverRow& row = GetParam();
    frames();
    EXPECT_FALSE(items().Item_Kesi[row.slot - 1]->shown());
    for (std::size_t step = 0; step < row.steps.size(); ++step) {
        row.steps[step].change(items(), mm());
        frames();
        EXPECT_EQ(items().Item_Kesi[row.slot - 1]->shown(), row.steps[step].covered)
            << "step " << step;
    }
}

// The slot number becomes the test's name. GoogleTest needs these names to be unique, so a slot
// may have only one row.
INSTANTIATE_TEST_SUITE_P(EverySlot, ItemCovers, ::testing::ValuesIn(cover_rows()),
                         [](const auto& info) { return "Slot" + std::to_string(info.param.slot); });

// Picture lists run from 0 for nothing to 3 for item n+20, hence entry 3 here. tama_In uses up
// item 1 only, and that is no longer the item on show.
TEST_F(ItemDisplay, TheCoverFollowsTheCurrentItemEvenWhenTheMiddleOneIsMissing) {
    items().tama_In = 1;
    items().haveItem21 = 1;  // item 21 without item 11: the slot shows item 21, unused
    frames();
    EXPECT_EQ(slot_entry(1), 3u);
    EXPECT_FALSE(items().Item_Kesi[0]->shown());
}

// Entry 4 is an extra picture for item 16 while kumi_In is 1. Item 26 then gives the usual entry
// 3, although kumi_In is still set.
TEST_F(ItemDisplay, Slot6ShowsTheFilledVesselOnlyWhileItHoldsWater) {
    items().haveItem16 = 1;
    frames();
    EXPECT_EQ(slot_entry(6), 2u);
    items().kumi_In = 1;
    frames();
    EXPECT_EQ(slot_entry(6), 4u);
    items().haveItem26 = 1;
    frames();
    EXPECT_EQ(slot_entry(6), 3u);

    // The water belongs to slot 6 alone.
    items().haveItem12 = 1;
    frames();
    EXPECT_EQ(slot_entry(2), 2u);
}

// The first frame puts picture 1 in the slot. The value 2 is neither missing nor held, and the
// update then leaves the old picture instead of falling back to entry 0.
TEST_F(ItemDisplay, ASlotWithStatesOutsideTheRulesKeepsItsPicture) {
    items().haveItem7 = 1;
    frames();
    items().haveItem7 = 2;
    frames();
    EXPECT_EQ(slot_entry(7), 1u);
}

// The two passes compare the same thirty objects with no item held and with all of them held.
// Item21_Ari works the other way round, and Item21_Ari2 appears together with it.
TEST_F(ItemDisplay, PickupObjectsLeaveWhenTakenButItem21sAppear) {
    frames();
    for (int n = 1; n <= 30; ++n) {
        std::string name = "Item" + std::to_string(n) + "_Ari";
        EXPECT_EQ(object(name).shown(), n != 21) << name;
    }
    EXPECT_FALSE(shown("Item21_Ari2"));
    for (int n = 1; n <= 30; ++n)
        items().item_state(n) = 1;
    frames();
    for (int n = 1; n <= 30; ++n) {
        std::string name = "Item" + std::to_string(n) + "_Ari";
        EXPECT_EQ(object(name).shown(), n == 21) << name;
    }
    EXPECT_TRUE(shown("Item21_Ari2"));
}

// element is read only for flags whose name starts with Panel, which are lists; for the others it
// stays 0 and has no effect.
struct FlagObjectsCase {
    std::string flag;
    std::size_t element;  // for the panel arrays
    std::vector<std::string> objects;
};

// Flags are raised one at a time and the objects of the whole table are checked after each, so an
// object tied to a second flag, or to the wrong panel element, is caught.
TEST_F(ItemDisplay, EveryFlagObjectFollowsItsFlagAlone) {
    const std::vector<FlagObjectsCase> cases = {
        {"rakugaki_In", 0, {"Rakugaki_Go"}},
        {"totte_In", 0, {"Totte_Go", "TotteHiki_Go"}},
        {"totte2_In", 0, {"Totte2_Go", "Totte2Hiki_Go"}},
        {"wine_In", 0, {"Wine_Go", "WineHiki_Go"}},
        {"penti_In", 0, {"Penti_Go", "PentiHiki_Go"}},
        {"fire_In", 0, {"Fire_Go", "FireHiki_Go"}},
        {"fire2_In", 0, {"Fire2_Go", "Fire2Hiki_Go"}},
        {"yogore_In", 0, {"Yogore_Go", "YogoreHiki_Go"}},
        {"tama_In", 0, {"Tama_Go", "TamaHiki_Go"}},
        {"tama2_In", 0, {"Tama2_Go", "Tama2Hiki_Go"}},
        {"tama3_In", 0, {"Tama3_Go", "Tama3Hiki_Go"}},
        {"tama4_In", 0, {"Tama4_Go", "Tama4Hiki_Go"}},
        {"tama5_In", 0, {"Tama5_Go"}},
        {"Panel1_In", 0, {"Panel1_1", "Panel1Hiki_1"}},
        {"Panel1_In", 1, {"Panel1_2", "Panel1Hiki_2"}},
        {"Panel1_In", 2, {"Panel1_3", "Panel1Hiki_3"}},
        {"Panel2_In", 0, {"Panel2_1", "Panel2Hiki_1"}},
        {"Panel2_In", 1, {"Panel2_2", "Panel2Hiki_2"}},
        {"Panel2_In", 2, {"Panel2_3", "Panel2Hiki_3"}},
        {"nezi_In", 0, {"Nezi_Go", "NeziHiki_Go"}},
        {"nezi2_In", 0, {"Nezi2_Go", "Nezi2Hiki_Go"}},
        {"monaka_In", 0, {"Monaka_Go"}},
        {"water_In", 0, {"Water_Go"}},
        {"ita_In", 0, {"Ita_Go", "Itahiki_Go"}},
    };
    std::vector<std::string> all;
    for (const auto& c : cases)
        all.insert(all.end(), c.objects.begin(), c.objects.end());
    // The explicit int& return type is needed: the loop assigns through the result, and a plain
    // deduced return would hand back a copy. It also gives list elements and single fields the
    // same access.
    auto value = [&](const FlagObjectsCase& c) -> int& {
        if (c.flag.starts_with("Panel")) return field<IntList>(c.flag)[c.element];
        return field<int>(c.flag);
    };
    for (const auto& c : cases) {
        value(c) = 1;
        frames();
        for (const std::string& name : all) {
            bool mine = std::find(c.objects.begin(), c.objects.end(), name) != c.objects.end();
            EXPECT_EQ(shown(name), mine) << c.flag << "[" << c.element << "] " << name;
        }
        value(c) = 2;  // only a 1 shows them
        frames();
        for (const std::string& name : c.objects)
            EXPECT_FALSE(shown(name)) << name;
        // Lowered again so that the next flag is the only one raised.
        value(c) = 0;
    }
}

// These flags must not bring up an object that belongs to another flag; five such objects are
// sampled.
TEST_F(ItemDisplay, FlagsWithoutObjectsShowNothing) {
    for (const char* flag : {"tanaopen_In", "tanaopen2_In", "candle_In", "water2_In", "kami_In",
                             "bou_In", "kumi_In", "key_In", "key2_In"})
        field<int>(flag) = 1;
    frames();
    for (const char* name : {"Tama_Go", "Water_Go", "Monaka_Go", "Ita_Go", "Rakugaki_Go"})
        EXPECT_FALSE(shown(name)) << name;
}

// Any value but 0 shows the piece, so spots 1, 3, 5 and 6 are visible, the last one with 7, which
// no slot places.
TEST_F(ItemDisplay, ASetSpotShowsItsPieceWhateverKindLiesThere) {
    items().Set_In = {1, 0, 2, 0, 3, 7};
    frames();
    for (int spot = 1; spot <= 6; ++spot)
        EXPECT_EQ(shown("SetPiece" + std::to_string(spot)), spot % 2 == 1 || spot == 6) << spot;
}

// Each spot has a picture list of its own, and the kind is the index into it, with 0 for the empty
// picture. Spot 4, for example, holds 3 and shows entry 3 of Isi_Sp4.
TEST_F(ItemDisplay, AStoneSpotShowsThePictureOfItsKindAndIgnoresOtherValues) {
    items().Isi_In = {0, 1, 2, 3, 0, 0};
    frames();
    const PictureList* lists[] = {&items().Isi_Sp1, &items().Isi_Sp2, &items().Isi_Sp3,
                                  &items().Isi_Sp4, &items().Isi_Sp5, &items().Isi_Sp6};
    for (std::size_t spot = 0; spot < 6; ++spot)
        EXPECT_EQ(entry(items().Isi_Go[spot], *lists[spot]),
                  static_cast<std::size_t>(items().Isi_In[spot]))
            << spot;
    // Values outside 0 to 3 leave the picture from the frame before: spot 4 stays at entry 3 and
    // spot 5 at entry 0.
    items().Isi_In[3] = 4;
    items().Isi_In[4] = -1;
    frames();
    EXPECT_EQ(entry(items().Isi_Go[3], items().Isi_Sp4), 3u);
    EXPECT_EQ(entry(items().Isi_Go[4], items().Isi_Sp5), 0u);
}

// Three lists are damaged in different ways: Set_Go is cut to two objects, Item_Kesi is emptied
// and so is one picture list. Pieces 1 and 2 still follow their values, piece 3 stays hidden, and
// Tama_Go appears, so a missing entry does not stop the rest of the update. tama_In would also
// cover slot 1, which puts the empty Item_Kesi to use.
TEST_F(ItemDisplay, AnUnboundOrShortListCostsItsEffectOnly) {
    items().Set_Go.resize(2);
    items().Item_Kesi.clear();
    // Copied before clearing, since the check below needs the old entries to tell which picture
    // the spot still shows.
    PictureList third = items().Isi_Sp3;
    items().Isi_Sp3.clear();
    items().Isi_In = {1, 1, 1, 1, 1, 1};
    items().Set_In = {1, 1, 1, 1, 1, 1};
    items().tama_In = 1;
    frames();
    EXPECT_TRUE(shown("SetPiece2"));
    EXPECT_FALSE(shown("SetPiece3"));
    EXPECT_EQ(entry(items().Isi_Go[2], third), 0u);
    EXPECT_TRUE(shown("Tama_Go"));
}

}  // namespace

}  // namespace yashiki::testing
