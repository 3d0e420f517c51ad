// The placement boards (the stone slab, the orb plate) as their locks read
// them, in lock_table.h: which spots a lock reads and what it wants there.
//
// Laying an item is an ordinary tap on a spot, but the explorer follows only
// the layings that can open a lock: the item on a spot its lock reads, as the
// lock wants it, and of spots the lock reads alike the first empty one (the
// others are the same laying in another place). Where alike spots take any
// kind, as the orb plate's do, the kinds go in in their order: the same items
// in another order show the same, open the lock alike and are read by
// nothing else. A laying aside, anywhere else, is explored only as far as
// taking the item back: while it lies there it does nothing the item in hand
// could not, it cannot open the lock but as a laying in order does, and a
// restart gives it back as it gives back every laid item.
#pragma once

#include <array>

#include "inventory/item_manager.h"
#include "platform/game.h"

namespace yashiki::solver {

// What the two boards hold, spot by spot.
struct Boards {
    std::array<IntList, 2> spots;
};

Boards boards_of(const Game& game);

enum class Laying { None, Right, Aside };

// What a step did to the boards: laid nothing, laid an item as a lock wants
// it, or laid it aside.
Laying laying_between(const Boards& before, const Boards& after);

}  // namespace yashiki::solver
