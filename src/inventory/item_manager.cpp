// ItemManager's scene start, its saved fields, pickup, slot selection with the
// selection frame, and the reset.
#include "inventory/item_manager.h"

#include <algorithm>

#include "inventory/item_refs.h"
#include "platform/runtime.h"
#include "shell/save_keys.h"
#include "views/move_manager.h"
#include "views/object_ops.h"

namespace yashiki {

namespace {

using I = ItemManager;
using item_refs::ref;
using item_refs::resolve;

// The fields of the keys that follow the thirty item keys, in the same order.
constexpr auto kStoryFlags = std::to_array<item_refs::IntRef>({
    ref(&I::tanaopen_In),  ref(&I::tanaopen2_In), ref(&I::key_In),       ref(&I::key2_In),
    ref(&I::fire_In),      ref(&I::fire2_In),     ref(&I::water_In),     ref(&I::water2_In),
    ref(&I::yogore_In),    ref(&I::totte_In),     ref(&I::totte2_In),    ref(&I::candle_In),
    ref(&I::tama_In),      ref(&I::tama2_In),     ref(&I::tama3_In),     ref(&I::tama4_In),
    ref(&I::tama5_In),     ref(&I::Panel1_In, 0), ref(&I::Panel1_In, 1), ref(&I::Panel1_In, 2),
    ref(&I::Panel2_In, 0), ref(&I::Panel2_In, 1), ref(&I::Panel2_In, 2), ref(&I::rakugaki_In),
    ref(&I::nezi_In),      ref(&I::nezi2_In),     ref(&I::wine_In),      ref(&I::penti_In),
    ref(&I::kami_In),      ref(&I::bou_In),       ref(&I::monaka_In),    ref(&I::kumi_In),
    ref(&I::ita_In),
});

static_assert(kItemStates.size() + kStoryFlags.size() == save_keys::kItemManager.size());

// Where the selection frame stands for each value of item_Flame_Set; 0 parks it
// beside the slot grid.
constexpr auto kFramePositions = std::to_array<Vec3>({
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
});
static_assert(kFramePositions.size() == ItemManager::kSlots + 1);

// Calls visit(key, field) for the 63 saved fields in the order of their keys.
template <class Visit>
void for_each_saved(I& items, Visit visit) {
    for (std::size_t i = 0; i < save_keys::kItemManager.size(); ++i) {
        int* field = i < kItemStates.size() ? &(items.*kItemStates[i])
                                            : resolve(items, kStoryFlags[i - kItemStates.size()]);
        visit(save_keys::kItemManager[i], field);
    }
}

}  // namespace

void ItemManager::on_start() {
    load_saved_fields();
    item_Flame_Set = 0;
    audioSource = &object().sound();
    conect = runtime().find_object("MoveManager");
    finish_interrupted_sequences();
}

void ItemManager::load_saved_fields() {
    SaveStore& store = runtime().store();
    for_each_saved(*this, [&](std::string_view key, int* field) {
        // A stored 1 sets the field; anything else leaves it as the scene made it.
        if (field != nullptr && save_keys::loaded_flag(store.get(key, 0)) == 1) *field = 1;
    });
}

void ItemManager::save_fields() {
    SaveStore& store = runtime().store();
    for_each_saved(*this, [&](std::string_view key, int* field) {
        store.set(key, field != nullptr ? *field : 0);
    });
}

void ItemManager::pick_up(int number) {
    int& state = item_state(number);
    if (state != 0) return;
    state = 1;
    play(ItemGet);
}

// The slot counts as filled by what it shows now, as the last frame drew it.
bool ItemManager::slot_filled(int slot) const {
    SceneObject* icon = slot_icon(slot);
    const PictureList& pictures = slot_pictures(slot);
    return icon != nullptr && icon->image() && !pictures.empty() &&
           icon->image()->picture != pictures.front();
}

void ItemManager::select_slot(int slot) {
    if (slot_filled(slot)) item_Flame_Set = slot;
    Flame_Display();
}

void ItemManager::Flame_Display() {
    if (item_Flame_Set < 0 || item_Flame_Set > kSlots) return;
    set_position(Item_Flame, kFramePositions[static_cast<std::size_t>(item_Flame_Set)]);
}

void ItemManager::All() {
    for_each_saved(*this, [](std::string_view, int* field) {
        if (field != nullptr) *field = 0;
    });
    // Elements beyond the saved three, should the scene give longer panels.
    std::fill(Panel1_In.begin(), Panel1_In.end(), 0);
    std::fill(Panel2_In.begin(), Panel2_In.end(), 0);
}

void ItemManager::deselect() {
    item_Flame_Set = 0;
    Flame_Display();
}

void ItemManager::play(const SoundClip* clip) {
    if (audioSource != nullptr) runtime().play_once(*audioSource, clip);
}

MoveManager* ItemManager::move_manager() const {
    return conect == nullptr ? nullptr : conect->component<MoveManager>();
}

void ItemManager::set_input_lock(int value) {
    if (MoveManager* views = move_manager()) views->NoBack_In = value;
}

}  // namespace yashiki
