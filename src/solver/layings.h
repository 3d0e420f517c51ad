// The placement boards (the stone slab, the orb plate) as their locks read
// them, in lock_table.h: which spots a lock reads and what it wants there.
//
// Laying an item is an ordinary tap on a spot, but the explorer follows only
// the boards laid in order, as a lock can be opened from: each item on a spot
// its lock reads, as the lock wants it, and of spots the lock reads alike the
// first ones filled. Where alike spots take any kind, as the orb plate's do,
// the kinds lie in their order: the same items in another order show the
// same, open the lock alike and are read by nothing else. A state whose
// boards lie otherwise is explored only as far as taking items back: while
// an item lies aside it does nothing the item in hand could not, it cannot
// open the lock but as a laying in order does, and a restart gives it back
// as it gives back every laid item.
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

bool laid_in_order(const Boards& boards);

// Whether the control lays or takes back an item on a board.
bool is_placement(const SceneObject& control);

}  // namespace yashiki::solver
