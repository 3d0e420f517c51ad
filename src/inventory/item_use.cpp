// Using the selected item at a hotspot: the use handlers, the set and stone
// boards, and the BOU, UE and BARU sequences that hand over a new item.
#include <algorithm>
#include <string_view>

#include "inventory/item_manager.h"
#include "views/move_manager.h"
#include "views/object_ops.h"

namespace yashiki {

using I = ItemManager;

// A use: the slot that must be selected, the step of the story that must not
// have happened yet, what must be held besides, and the sound of success.
struct ItemUse {
    std::string_view handler;
    int slot;
    int I::*step;  // must be 0
    bool records;  // the use itself sets `step` to 1; otherwise its sequence's end does
    int I::*held = nullptr;
    int I::*held_too = nullptr;
    const SoundClip* I::*sound = &I::push1;
};

// The item kind that a selected slot places on a board.
struct BoardKind {
    int slot;
    int kind;
};

// A chain of one-second steps that shows its objects one by one and ends by
// handing over an item and opening its close-up.
struct ItemSequence {
    ObjectList I::*objects;
    std::array<std::string_view, 4> steps;  // the handler of step 1, 2, ...
    std::size_t last;
    int item;
    // The story flag its start sets, none if it sets none: a quit before the
    // end leaves the flag saved and the item not, so a scene start that finds
    // them so hands the item over.
    int I::*recorded = nullptr;
};

namespace {

constexpr auto kItemUses = std::to_array<ItemUse>({
    {"Atama_ari", 1, &I::tama_In, true},
    {"AMonaka_ari", 1, &I::monaka_In, true},
    {"AIta_ari", 1, &I::ita_In, true, &I::haveItem21, nullptr, &I::Ki_Oto},
    {"Atotte_ari", 2, &I::totte_In, true},
    {"ANiwayukatama", 2, &I::tama5_In, true},
    {"Atumami_ari", 3, &I::tama2_In, true},
    {"AKey2", 4, &I::key2_In, true, &I::haveItem24, nullptr, &I::unlock},
    {"AKumi_ari", 6, &I::kumi_In, true, nullptr, nullptr, &I::water_Oto},
    {"AMizu_ari", 6, &I::water_In, true, &I::haveItem16, &I::kumi_In, &I::water_Oto},
    {"AHurin", 7, &I::tama4_In, true},
    {"AKey", 7, &I::key_In, true, nullptr, nullptr, &I::unlock},
    {"ABou_ari", 8, &I::bou_In, true, nullptr, nullptr, &I::Ki_Oto},
    {"AUe_ari", 8, &I::haveItem14, false},
    {"Atotte2_ari", 9, &I::totte2_In, true},
    {"Adenkitama_ari", 10, &I::tama3_In, true},
    {"ABaru", 10, &I::haveItem21, false, &I::haveItem20, nullptr, &I::Ki_Oto},
});

consteval const ItemUse& use_of(std::string_view handler) {
    for (const ItemUse& use : kItemUses)
        if (use.handler == handler) return use;
    throw "no such use handler";
}

constexpr auto kSetKinds = std::to_array<BoardKind>({{2, 1}, {3, 2}, {4, 3}});
constexpr auto kStoneKinds = std::to_array<BoardKind>({{6, 1}, {4, 2}, {5, 3}});

constexpr ItemSequence kBou{&I::Bou_Go, {"BOU_1", "BOU_2", "BOU_3", "BOU_4"}, 4, 9, &I::bou_In};
constexpr ItemSequence kUe{&I::Ue_Go, {"UE_1", "UE_2", "UE_3"}, 3, 14};
constexpr auto kItemSequences = std::to_array<const ItemSequence*>({&kBou, &kUe});

constexpr double kStepSeconds = 1;
constexpr double kCrowbarSeconds = 1.5;

}  // namespace

bool ItemManager::may_use(const ItemUse& use) const {
    return item_Flame_Set == use.slot && this->*use.step == 0 &&
           (use.held == nullptr || this->*use.held == 1) &&
           (use.held_too == nullptr || this->*use.held_too == 1);
}

bool ItemManager::use(const ItemUse& use) {
    if (!may_use(use)) return false;
    if (use.records) this->*use.step = 1;
    play(this->*use.sound);
    deselect();
    return true;
}

void ItemManager::Atama_ari() {
    use(use_of("Atama_ari"));
}
void ItemManager::AMonaka_ari() {
    use(use_of("AMonaka_ari"));
}
void ItemManager::AIta_ari() {
    use(use_of("AIta_ari"));
}
void ItemManager::Atotte_ari() {
    use(use_of("Atotte_ari"));
}
void ItemManager::ANiwayukatama() {
    use(use_of("ANiwayukatama"));
}
void ItemManager::Atumami_ari() {
    use(use_of("Atumami_ari"));
}
void ItemManager::AKey2() {
    use(use_of("AKey2"));
}
void ItemManager::AMizu_ari() {
    use(use_of("AMizu_ari"));
}
void ItemManager::AHurin() {
    use(use_of("AHurin"));
}
void ItemManager::AKey() {
    use(use_of("AKey"));
}
void ItemManager::Atotte2_ari() {
    use(use_of("Atotte2_ari"));
}
void ItemManager::Adenkitama_ari() {
    use(use_of("Adenkitama_ari"));
}

void ItemManager::AKumi_ari() {
    if (use(use_of("AKumi_ari"))) open_close_up_on(kFilledVesselPicture);
}

// The three sequence starters lock input from their first step to their last.
void ItemManager::ABou_ari() {
    const ItemUse& bou = use_of("ABou_ari");
    if (!may_use(bou)) return;
    this->*bou.step = 1;
    play(this->*bou.sound);
    set_input_lock(1);
    deselect();
    sequence_step(kBou, 0);
}

void ItemManager::AUe_ari() {
    const ItemUse& ue = use_of("AUe_ari");
    if (!may_use(ue)) return;
    play(this->*ue.sound);
    set_input_lock(1);
    deselect();
    sequence_step(kUe, 0);
}

void ItemManager::ABaru() {
    const ItemUse& baru = use_of("ABaru");
    if (!may_use(baru)) return;
    set_shown(Baru_Go, true);
    set_input_lock(1);
    play(this->*baru.sound);
    deselect();
    invoke("BARU_2", kCrowbarSeconds);
}

void ItemManager::BOU_1() {
    sequence_step(kBou, 1);
}
void ItemManager::BOU_2() {
    sequence_step(kBou, 2);
}
void ItemManager::BOU_3() {
    sequence_step(kBou, 3);
}
void ItemManager::BOU_4() {
    sequence_step(kBou, 4);
}
void ItemManager::UE_1() {
    sequence_step(kUe, 1);
}
void ItemManager::UE_2() {
    sequence_step(kUe, 2);
}
void ItemManager::UE_3() {
    sequence_step(kUe, 3);
}

void ItemManager::sequence_step(const ItemSequence& sequence, std::size_t step) {
    const ObjectList& objects = this->*sequence.objects;
    if (step < objects.size()) set_shown(objects[step], true);
    if (step < sequence.last) {
        invoke(sequence.steps[step], kStepSeconds);
        return;
    }
    set_input_lock(0);
    hand_over(sequence);
}

void ItemManager::hand_over(const ItemSequence& sequence) {
    pick_up(sequence.item);
    open_close_up_on(static_cast<std::size_t>(sequence.item));
}

// The only sequence whose start is saved apart from its end is the stick's:
// without this, a quit during it would leave the handle drawn at the beam with
// nothing that takes it, and the way to the attic gone.
void ItemManager::finish_interrupted_sequences() {
    for (const ItemSequence* sequence : kItemSequences)
        if (sequence->recorded != nullptr && this->*sequence->recorded == 1 &&
            item_state(sequence->item) == 0)
            hand_over(*sequence);
}

void ItemManager::BARU_2() {
    set_input_lock(0);
    pick_up(kBoardItem);
    open_close_up_on(kBoardItem);
    // The crowbar's work is done: step back out of the view it was used in.
    if (MoveManager* views = move_manager()) views->PushButtonBack();
}

void ItemManager::place(IntList& spots, std::span<const BoardKind> kinds, std::size_t spot) {
    if (spot >= spots.size()) return;
    int kind = 0;
    for (const BoardKind& k : kinds)
        if (k.slot == item_Flame_Set) kind = k.kind;
    if (kind == 0 && spots[spot] == 0) return;
    // A filled spot is only emptied, whatever is selected.
    spots[spot] = spots[spot] == 0 ? kind : 0;
    play(push1);
    item_Flame_Set = 0;
}

void ItemManager::place_on_set_board(std::size_t spot) {
    place(Set_In, kSetKinds, spot);
}

void ItemManager::place_on_stone_board(std::size_t spot) {
    place(Isi_In, kStoneKinds, spot);
}

void ItemManager::SetMiss() {
    std::fill(Set_In.begin(), Set_In.end(), 0);
}

}  // namespace yashiki
