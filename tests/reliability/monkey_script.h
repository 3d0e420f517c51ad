// A script for the scripted host written by the monkey: it plays the game
// scene in this process and writes down what it did as `tap X Y` and
// `frames N` lines, which never fail, so the script runs to its end in any
// state of the game. The kill test feeds such scripts to the game binary.
#pragma once

#include <cstdint>
#include <string>

#include "platform/expected.h"
#include "platform/save_store.h"

namespace yashiki::reliability {

// At least `frames` frames of play in the game scene, starting from `saved`.
// The monkey keeps off controls that wipe or reset progress, so that a run of
// the script only ever adds to what the store holds.
Expected<std::string> monkey_script(std::uint32_t seed, std::uint64_t frames,
                                    const StoreValues& saved);

// The lines that take the title to the game scene: continue, or a new game
// (past the question whether to start again when a game is saved).
std::string title_to_game(bool new_game, bool game_saved);

}  // namespace yashiki::reliability
