// The item close-up: a panel that slides into sight with one picture of an
// item, and the one item (15, the paper) that changes inside it.
#include "inventory/item_manager.h"
#include "views/object_ops.h"

namespace yashiki {

namespace {

constexpr Vec3 kPanelOpen{0, 40, 0};
constexpr Vec3 kPanelClosed{-500, 0, 0};

constexpr std::size_t kPaper = 15;
constexpr std::size_t kPaperChanged = 38;

// The close-up picture of a slot's current item, from the slot picture its items call for.
std::optional<std::size_t> close_up_picture(int slot, std::size_t slot_picture) {
    auto k = static_cast<std::size_t>(slot);
    switch (slot_picture) {
        case 1:
            return k;
        case 2:
            return k + 10;
        case 3:
            return k + 20;
        case 4:
            return ItemManager::kFilledVesselPicture;
        default:
            return std::nullopt;
    }
}

}  // namespace

void ItemManager::Push_About_Item() {
    std::optional<std::size_t> picture;
    if (item_Flame_Set >= 1 && item_Flame_Set <= kSlots)
        if (auto slot = slot_picture(item_Flame_Set))
            picture = close_up_picture(item_Flame_Set, *slot);
    // With nothing selected, or an empty slot, the panel keeps the picture it showed last.
    if (picture)
        open_close_up_on(*picture);
    else
        open_close_up();
}

void ItemManager::Push_About_Item_Change() {
    if (About_Item == nullptr || !About_Item->image() || about_Item.size() <= kPaperChanged) return;
    const Picture* paper = about_Item[kPaper];
    // An unbound picture is no picture of the paper.
    if (paper == nullptr || About_Item->image()->picture != paper) return;
    play(Kami_Oto);
    About_Item->image()->picture = about_Item[kPaperChanged];
}

void ItemManager::Push_About_Item_End() {
    if (NoBack_In != 0) return;
    set_position(Item_Panel, kPanelClosed);
    set_shown(About_Item_Modori, false);
}

void ItemManager::open_close_up() {
    set_position(Item_Panel, kPanelOpen);
    set_shown(About_Item_Modori, true);
}

void ItemManager::open_close_up_on(std::size_t picture) {
    open_close_up();
    show_entry(About_Item, about_Item, picture);
}

}  // namespace yashiki
