// The lighting boards: a press switches one lamp, and the lamps in the
// board's pattern solve it.
#include "puzzles/board_ops.h"
#include "puzzles/board_tables.h"

namespace yashiki {

namespace {

bool forms_pattern(IntList& states, const boards::LampBoard& board) {
    for (std::size_t k = 0; k < board.lamp_count; ++k)
        if (boards::state_at(states, k) != board.pattern[k]) return false;
    return true;
}

}  // namespace

void ButtonPassManager::press_lamp(LampBoardId id, int lamp) {
    const boards::LampBoard& board = boards::row_of(boards::kLampBoards, id);
    if (guarded(board.guard)) return;
    const auto k = static_cast<std::size_t>(lamp);
    IntList& states = this->*board.states;
    int& on = boards::state_at(states, k);
    on = on != 0 ? 0 : 1;
    boards::set_shown(boards::object_at(this->*board.lamps, k), on == 1);
    if (forms_pattern(states, board)) buttonNo = 1;
    play(this->*board.sound);
}

}  // namespace yashiki
