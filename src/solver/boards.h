// The puzzle boards as the solver keys them: each board's presses, worked out
// from its row in board_tables.h and its lock's code in lock_table.h, from
// whatever the board shows now. A board is one action, never single presses:
// its presses alone would multiply the states without opening anything.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game.h"
#include "puzzles/button_pass_manager.h"
#include "views/move_manager.h"

namespace yashiki::solver {

enum class Family { Picture, Lamp, Keypad, Button };

struct BoardRef {
    Family family;
    std::size_t row;  // in its family's table
};

// Every board of the four tables, in table order.
const std::vector<BoardRef>& all_boards();

// "Tika1", "Tentou3", "Iroiro2", "Button1": the name its handlers carry.
std::string_view board_label(BoardRef board);
// The lock whose open control reads the board's code; 0 for the drawer's toys.
int board_lock(BoardRef board);
// The code that opens the lock: the lock's code for keypads and buttons, 1 for the others.
int board_code(BoardRef board);

// How many controls (tiles, lamps, keys, buttons) the board has.
std::size_t control_count(BoardRef board);
// ButtonPassManager's handler for control `index` (from 0) of the board.
std::string_view board_handler(BoardRef board, std::size_t index);
// Whether the handler is a single press of some board.
bool is_board_press(std::string_view handler);

// The toys of the drawer: the candle board and the tile boards whose code no
// lock reads. Their presses are left out of the exploration and checked apart.
bool is_toy_board(BoardRef board);
std::size_t candle_count();
// ButtonPassManager's handler for candle `index` (from 0).
std::string_view candle_handler(std::size_t index);

// The controls to press, in order, so that the board shows its solution and
// the code is the one its lock opens with; empty when it already is, nullopt
// when no presses can get there or the lock is already open.
std::optional<std::vector<std::size_t>> solution_presses(BoardRef board,
                                                         const ButtonPassManager& pass,
                                                         const MoveManager& move);

}  // namespace yashiki::solver
