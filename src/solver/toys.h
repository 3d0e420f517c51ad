// The toys of the drawer: the candle board and the tile boards whose code no
// lock reads. The explorer leaves their presses out; instead, at every state
// where they can be pressed, it presses them in every way that writes a code
// (candles 1 to k lit in order, for every k; each tile board's solution) and
// checks that leaving the drawer then leads where it leads without them.
#pragma once

#include <cstddef>
#include <vector>

#include "solver/actions.h"

namespace yashiki::solver {

bool toys_reachable(const Game& game);
std::size_t toy_sequence_count();
std::vector<TapRecord> press_toys(LiveGame& live, std::size_t sequence);

}  // namespace yashiki::solver
