// Reading the conditions of the hotspot and lock tables.
#include "views/guards.h"

#include <algorithm>

namespace yashiki {

int read(const Condition& condition, const MoveManager& move, const ItemManager* items) {
    if (condition.move != nullptr) return move.*condition.move;
    if (items == nullptr) return 0;
    if (condition.item != nullptr) return items->*condition.item;
    const IntList& spots = items->*condition.spots;
    return condition.spot < spots.size() ? spots[condition.spot] : 0;
}

bool holds(const Condition& condition, const MoveManager& move, const ItemManager* items) {
    // For a != condition `equal` is false, so a match fails it: item_Flame_Set != 6 with 6 read
    // gives true == false.
    return (read(condition, move, items) == condition.value) == condition.equal;
}

bool holds(const Guard& guard, const MoveManager& move, const ItemManager* items) {
    // Stops at `count` because the unused entries hold null member pointers, which read() would
    // follow once items is present. With count 0 the guard holds.
    return std::all_of(guard.all.begin(), guard.all.begin() + guard.count,
                       [&](const Condition& c) { return holds(c, move, items); });
}

}  // namespace yashiki
