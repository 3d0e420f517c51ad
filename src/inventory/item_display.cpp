// ItemManager's per-frame update: the frame, the slot covers and pictures, the
// pickup and flag objects in the views, the save, and the two boards' spots.
// Everything is recomputed from the fields every frame.
#include <algorithm>

#include "inventory/flag_objects.h"
#include "inventory/item_manager.h"
#include "inventory/item_refs.h"
#include "views/move_manager.h"
#include "views/object_ops.h"

namespace yashiki {

namespace {

using I = ItemManager;
using M = MoveManager;
using item_refs::ref;
using item_refs::resolve;

// When an item of a slot counts as used up: any one of the parts that are set holds.
struct UsedUp {
    // The parts are alternatives, except that and_flag only narrows flag and is not looked at
    // without it. A null pointer leaves a part out.
    int I::*flag = nullptr;      // this field is 1 ...
    int I::*and_flag = nullptr;  // ... and so is this one
    int M::*view_flag = nullptr;
    IntList I::*board = nullptr;  // a spot of this board holds `kind`
    int kind = 0;
};

constexpr UsedUp flag(int I::*field) {
    return {field};
}
constexpr UsedUp both(int I::*first, int I::*second) {
    return {first, second};
}
constexpr UsedUp view_flag(int M::*field) {
    return {nullptr, nullptr, field};
}
// Covered while the kind lies on any spot of the board, and also once t17open is 1. The view flag
// keeps the item used up whatever the board then holds.
constexpr UsedUp on_set_board(int kind) {
    return {nullptr, nullptr, &M::t17open, &I::Set_In, kind};
}
constexpr UsedUp on_stone_board(int kind) {
    return {nullptr, nullptr, &M::t6open, &I::Isi_In, kind};
}
// With every part null, holds_condition falls through to false, so the item is never covered.
constexpr UsedUp never() {
    return {};
}

// Row k: when item k, item k+10 and item k+20 are used up.
struct CoverRow {
    UsedUp first;
    UsedUp second;
    UsedUp third;
};

// Rows stand in slot order, and the assert below checks only their number. The fourth row, for
// instance, covers item 4 once t6open is 1 or a 2 lies in Isi_In, item 14 once t17open is 1 or a 3
// lies in Set_In, and item 24 once key2_In is 1.
constexpr auto kCovers = std::to_array<CoverRow>({
    {flag(&I::tama_In), flag(&I::monaka_In), flag(&I::ita_In)},
    {flag(&I::totte_In), on_set_board(1), flag(&I::tama5_In)},
    {flag(&I::tama2_In), on_set_board(2), view_flag(&M::door)},
    {on_stone_board(2), on_set_board(3), flag(&I::key2_In)},
    {on_stone_board(3), view_flag(&M::t13open), never()},
    {on_stone_board(1), flag(&I::haveItem17), never()},
    {flag(&I::tama4_In), flag(&I::key_In), never()},
    {both(&I::haveItem9, &I::haveItem14), view_flag(&M::t13open), never()},
    {flag(&I::totte2_In), view_flag(&M::sakura_In), never()},
    {flag(&I::tama3_In), flag(&I::haveItem21), never()},
});
static_assert(kCovers.size() == ItemManager::kSlots);

// A rule of the slot pictures; later rules that apply win. kumi_In is only
// looked at on slot 6, the slot of the water vessel.
enum class Held { Any, No, Yes };
struct PictureRule {
    Held first;
    Held second;
    Held third;
    Held filled;
    int only_slot;  // 0 for every slot
    std::size_t picture;
};

constexpr int kVesselSlot = 6;

// Order matters where rules overlap: with items k and k+20 held but not k+10, the second rule
// gives 1 and the last replaces it with 3. On slot 6 with item 16 held and item 26 not, kumi_In
// decides between 2 and 4.
constexpr auto kPictureRules = std::to_array<PictureRule>({
    {Held::No, Held::No, Held::No, Held::Any, 0, 0},
    {Held::Yes, Held::No, Held::Any, Held::Any, 0, 1},
    {Held::Any, Held::Yes, Held::No, Held::No, 0, 2},
    {Held::Any, Held::Yes, Held::No, Held::Yes, kVesselSlot, 4},
    {Held::Any, Held::Any, Held::Yes, Held::Any, 0, 3},
});

struct SlotRefs {
    SceneObject* I::*icon;
    PictureList I::*pictures;
};

constexpr auto kSlotRefs = std::to_array<SlotRefs>({
    {&I::Item1_Icon, &I::item1},
    {&I::Item2_Icon, &I::item2},
    {&I::Item3_Icon, &I::item3},
    {&I::Item4_Icon, &I::item4},
    {&I::Item5_Icon, &I::item5},
    {&I::Item6_Icon, &I::item6},
    {&I::Item7_Icon, &I::item7},
    {&I::Item8_Icon, &I::item8},
    {&I::Item9_Icon, &I::item9},
    {&I::Item10_Icon, &I::item10},
});
static_assert(kSlotRefs.size() == ItemManager::kSlots);

// Indexed by item number less one, so Item21_Ari keeps its place here although show_pickups skips
// it in the loop.
constexpr auto kPickups = std::to_array<SceneObject * I::*>({
    &I::Item1_Ari,  &I::Item2_Ari,  &I::Item3_Ari,  &I::Item4_Ari,  &I::Item5_Ari,  &I::Item6_Ari,
    &I::Item7_Ari,  &I::Item8_Ari,  &I::Item9_Ari,  &I::Item10_Ari, &I::Item11_Ari, &I::Item12_Ari,
    &I::Item13_Ari, &I::Item14_Ari, &I::Item15_Ari, &I::Item16_Ari, &I::Item17_Ari, &I::Item18_Ari,
    &I::Item19_Ari, &I::Item20_Ari, &I::Item21_Ari, &I::Item22_Ari, &I::Item23_Ari, &I::Item24_Ari,
    &I::Item25_Ari, &I::Item26_Ari, &I::Item27_Ari, &I::Item28_Ari, &I::Item29_Ari, &I::Item30_Ari,
});
static_assert(kPickups.size() == ItemManager::kItems);

constexpr auto kStonePictures = std::to_array<PictureList I::*>({
    &I::Isi_Sp1,
    &I::Isi_Sp2,
    &I::Isi_Sp3,
    &I::Isi_Sp4,
    &I::Isi_Sp5,
    &I::Isi_Sp6,
});

// Yes means exactly 1 and No exactly 0; a state with another value satisfies only Any.
bool matches(Held wanted, int state) {
    return wanted == Held::Any || (wanted == Held::Yes ? state == 1 : state == 0);
}

bool holds(const IntList& spots, int kind) {
    return std::find(spots.begin(), spots.end(), kind) != spots.end();
}

// Without a MoveManager the view flag counts as not set, but the item's own flags and the board
// still decide.
bool holds_condition(const I& items, const M* views, const UsedUp& used) {
    if (used.flag != nullptr && items.*used.flag == 1 &&
        (used.and_flag == nullptr || items.*used.and_flag == 1))
        return true;
    if (used.view_flag != nullptr && views != nullptr && views->*used.view_flag == 1) return true;
    return used.board != nullptr && holds(items.*used.board, used.kind);
}

}  // namespace

// The pictures set here are what slot_filled compares on a later tap, so an item picked up becomes
// selectable only after an update has drawn it.
void ItemManager::on_update() {
    Flame_Display();
    show_covers();
    show_slot_pictures();
    show_pickups();
    show_flag_objects();
    save_fields();
    show_set_board();
    show_stone_board();
}

// Slots run from 1 to 10. Slot 0, the value for no selection, would wrap to a huge index and make
// at() throw.
SceneObject* ItemManager::slot_icon(int slot) const {
    return this->*kSlotRefs.at(static_cast<std::size_t>(slot - 1)).icon;
}

const PictureList& ItemManager::slot_pictures(int slot) const {
    return this->*kSlotRefs.at(static_cast<std::size_t>(slot - 1)).pictures;
}

// With items 2 and 12 held and item 22 not, slot 2 is judged by on_set_board(1) alone, so totte_In
// no longer matters. An empty slot is judged by its first item.
bool ItemManager::slot_used_up(int slot) const {
    const CoverRow& row = kCovers.at(static_cast<std::size_t>(slot - 1));
    // The cover follows the slot's current item: the highest of the chain picked up.
    const UsedUp& used = item_state(slot + 20) == 1   ? row.third
                         : item_state(slot + 10) == 1 ? row.second
                                                      : row.first;
    return holds_condition(*this, move_manager(), used);
}

void ItemManager::show_covers() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto index = static_cast<std::size_t>(slot - 1);
        if (index < Item_Kesi.size()) set_shown(Item_Kesi[index], slot_used_up(slot));
    }
}

// Runs through all the rules and keeps the last match. The result is empty when none fits, as on
// slot 6 with item 16 held, item 26 not and kumi_In at 2.
std::optional<std::size_t> ItemManager::slot_picture(int slot) const {
    std::optional<std::size_t> picture;
    for (const PictureRule& rule : kPictureRules) {
        if (rule.only_slot != 0 && rule.only_slot != slot) continue;
        // Other slots skip the test of kumi_In; otherwise the third rule, which wants it to be 0,
        // would fail for them once the vessel is filled.
        if (matches(rule.first, item_state(slot)) && matches(rule.second, item_state(slot + 10)) &&
            matches(rule.third, item_state(slot + 20)) &&
            (slot != kVesselSlot || matches(rule.filled, kumi_In)))
            picture = rule.picture;
    }
    return picture;
}

// A slot for which no rule applies keeps the picture it already has.
void ItemManager::show_slot_pictures() {
    for (int slot = 1; slot <= kSlots; ++slot)
        if (auto picture = slot_picture(slot))
            show_entry(slot_icon(slot), slot_pictures(slot), *picture);
}

void ItemManager::show_pickups() {
    for (int number = 1; number <= kItems; ++number) {
        if (number == I::kBoardItem) continue;
        set_shown(this->*kPickups[static_cast<std::size_t>(number - 1)], item_state(number) != 1);
    }
    // Item 21 runs the other way round from the loop above: held shows both objects, not held
    // hides both, and another value leaves them as they are.
    if (haveItem21 == 0 || haveItem21 == 1) {
        set_shown(Item21_Ari, haveItem21 == 1);
        set_shown(Item21_Ari2, haveItem21 == 1);
    }
}

void ItemManager::show_flag_objects() {
    for (const FlagObjects& row : kFlagObjects) {
        // A flag that does not resolve, such as an element past the end of a panel array, counts
        // as not set, so its objects are hidden.
        const int* flag = resolve(*this, row.flag);
        bool shown = flag != nullptr && *flag == 1;
        set_shown(resolve(*this, row.first), shown);
        set_shown(resolve(*this, row.second), shown);
    }
}

void ItemManager::show_set_board() {
    // The lists come from the scene and may differ in length, so only spots present in both are
    // drawn. Any kind but 0 shows the same object.
    for (std::size_t spot = 0; spot < Set_In.size() && spot < Set_Go.size(); ++spot)
        set_shown(Set_Go[spot], Set_In[spot] != 0);
}

void ItemManager::show_stone_board() {
    for (std::size_t spot = 0; spot < kStonePictures.size() && spot < Isi_In.size(); ++spot) {
        int kind = Isi_In[spot];
        // The range test comes before the cast, which would turn a negative kind into a huge
        // index. Kind 0 passes, so an emptied spot goes back to its first picture, while a kind
        // outside 0 to 3 leaves the spot's picture alone.
        if (kind < 0 || kind > 3 || spot >= Isi_Go.size()) continue;
        show_entry(Isi_Go[spot], this->*kStonePictures[spot], static_cast<std::size_t>(kind));
    }
}

}  // namespace yashiki
