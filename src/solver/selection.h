// The selection, taken once for all the items held.
//
// While an item is selected, a tap on any other held item selects that one
// and another tap selects the first again: the selections of the held items
// are each other's way, so whether the end can be reached from one of them
// decides it for all. The solver keeps a state with an item selected under
// the lowest held slot's selection, and tries each action whose handler reads
// the selection under every held item's; the rest do the same whichever item
// is selected. Nothing selected is a state of its own: no tap deselects.
//
// The handlers that read the selection: ItemManager's but the slot taps and
// the pick-ups (using an item, laying one on a board, the close-up), the
// hotspots whose guards name item_Flame_Set, the last door, and the candles.
#pragma once

#include <optional>
#include <vector>

#include "solver/live_game.h"
#include "solver/reach.h"

namespace yashiki::solver {

// The slots that hold an item and that a tap reaches now, lowest first, with
// the selected one, which a tap reaches once another is selected.
std::vector<int> held_slots(const Game& game, const HitTest& hits);
// The selected slot, 0 for none.
int selected_slot(const Game& game);
// Whether the selected slot is one of the held ones, so that its state
// stands for the selections of all of them.
bool selection_shared(const Game& game, const HitTest& hits);

bool is_slot_tap(const SceneObject& control);
bool reads_selection(const SceneObject& control);

// Taps the slot's control; false when no tap reaches it.
std::optional<TapRecord> select_slot(LiveGame& live, int slot);
// Selects the lowest held slot when another held one is selected.
std::optional<TapRecord> select_lowest_held(LiveGame& live);

}  // namespace yashiki::solver
