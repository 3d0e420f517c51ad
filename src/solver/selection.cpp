// Which slots are held and which handlers read the selection.
#include "solver/selection.h"

#include <algorithm>
#include <string>

#include "inventory/item_manager.h"
#include "views/hotspot_table.h"

namespace yashiki::solver {

namespace {

// Works out which item slots can be selected now and which controls act on the selection, and taps
// slots to change it. Handlers are recognised by component type and handler name, so the constants
// and name tests must match the names the bindings carry. The held slots come from the item
// manager's state joined with a hit test; the shared selection is judged from that list, and the
// lowest held slot is then selected by a real tap in the live game.
constexpr std::string_view kItems = "ItemManager";
constexpr std::string_view kMove = "MoveManager";
constexpr std::string_view kPass = "ButtonPassManager";
// The last door opens only with its key selected (views/ending.cpp).
constexpr std::string_view kLastDoor = "AAApushButton_Door";
constexpr std::string_view kCandle = "Candle_Change";

const ItemManager* items_of(const Game& game) {
    // Null when the game has no such component or it is of another type; the callers then act as
    // if nothing were held or selected.
    return dynamic_cast<const ItemManager*>(game.find_component(kItems));
}

std::string slot_handler(int slot) {
    // Slot 3 gives "PushItem3sentaku", the form that is_slot_handler recognises.
    return "PushItem" + std::to_string(slot) + "sentaku";
}

bool is_slot_handler(std::string_view type, std::string_view handler) {
    return type == kItems && handler.starts_with("PushItem") && handler.ends_with("sentaku");
}

// Picking an item up does not look at what is selected.
bool is_pick_up(std::string_view type, std::string_view handler) {
    return type == kItems && handler.starts_with("Push_Item") && handler.ends_with("Get");
}

bool names_selection(const Guard& guard) {
    // Only the first count entries of the guard are looked at. The test compares member pointers,
    // so naming the field is enough, whichever value the condition asks for.
    return std::any_of(guard.all.begin(), guard.all.begin() + guard.count,
                       [](const Condition& c) { return c.item == &ItemManager::item_Flame_Set; });
}

bool hotspot_reads_selection(std::string_view handler) {
    // A handler can have several rows; one whose guard names the selection is enough.
    return std::any_of(kHotspotRows.begin(), kHotspotRows.end(), [&](const HotspotRow& row) {
        return row.handler == handler && names_selection(row.guard);
    });
}

bool binding_reads_selection(const HandlerBinding& binding) {
    std::string_view type = binding.component->type().name;
    std::string_view handler = binding.handler->name;
    // Reading the selection is the default here: an ItemManager handler added later counts as a
    // reader unless its name fits one of the two exceptions.
    if (type == kItems) return !is_slot_handler(type, handler) && !is_pick_up(type, handler);
    if (type == kMove) return handler == kLastDoor || hotspot_reads_selection(handler);
    return type == kPass && handler == kCandle;
}

}  // namespace

std::vector<int> held_slots(const Game& game, const HitTest& hits) {
    std::vector<int> held;
    const ItemManager* items = items_of(game);
    if (items == nullptr) return held;
    // The selection frame covers the selected slot; it is uncovered once another is selected.
    for (int slot = 1; slot <= ItemManager::kSlots; ++slot)
        if (items->slot_filled(slot) &&
            (slot == items->item_Flame_Set || hits.find(kItems, slot_handler(slot))))
            held.push_back(slot);
    return held;
}

int selected_slot(const Game& game) {
    const ItemManager* items = items_of(game);
    return items == nullptr ? 0 : items->item_Flame_Set;
}

bool selection_shared(const Game& game, const HitTest& hits) {
    int selected = selected_slot(game);
    if (selected == 0) return false;
    std::vector<int> held = held_slots(game, hits);
    // A selected slot that is no longer filled is missing from the list, so its selection is not
    // shared.
    return std::find(held.begin(), held.end(), selected) != held.end();
}

bool is_slot_tap(const SceneObject& control) {
    const auto& bindings = control.button()->on_tap;
    // all_of is true for an empty list, so a button without bindings has to be ruled out first.
    return !bindings.empty() && std::all_of(bindings.begin(), bindings.end(), [](const auto& b) {
        return is_slot_handler(b.component->type().name, b.handler->name);
    });
}

bool reads_selection(const SceneObject& control) {
    const auto& bindings = control.button()->on_tap;
    // One reading handler is enough here, whereas is_slot_tap needs all of them to be slot
    // handlers.
    return std::any_of(bindings.begin(), bindings.end(), binding_reads_selection);
}

std::optional<TapRecord> select_slot(LiveGame& live, int slot) {
    auto reach = HitTest(live.game()).find(kItems, slot_handler(slot));
    if (!reach) return std::nullopt;
    return TapRecord{reach->point, reach->control, live.tap(reach->point)};
}

std::optional<TapRecord> select_lowest_held(LiveGame& live) {
    // Most often nothing is selected, or the lowest filled slot: no hit test needed.
    const int selected = selected_slot(live.game());
    const ItemManager* items = items_of(live.game());
    if (selected == 0 || items == nullptr) return std::nullopt;
    int lowest_filled = 1;
    // The loop stops at the selected slot at the latest: with slot 4 selected and slot 2 the first
    // one filled it ends at 2, and with 1 to 3 empty it ends at 4.
    while (lowest_filled < selected && !items->slot_filled(lowest_filled))
        ++lowest_filled;
    if (lowest_filled == selected) return std::nullopt;
    HitTest hits(live.game());
    if (!selection_shared(live.game(), hits)) return std::nullopt;
    // The list cannot be empty, since the selected slot was just found in it. A lower slot may be
    // filled yet out of a tap's reach, so the selected one can still prove the lowest.
    int lowest = held_slots(live.game(), hits).front();
    if (lowest == selected) return std::nullopt;
    return select_slot(live, lowest);
}

}  // namespace yashiki::solver
