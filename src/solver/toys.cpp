// Pressing the drawer's toys.
#include "solver/toys.h"

#include "solver/reach.h"

namespace yashiki::solver {

namespace {

// Numbers the ways to press the drawer's toys and plays one of them: the first candle_count()
// sequences tap candles, and each later one keys a single toy board.
constexpr std::string_view kPass = "ButtonPassManager";

std::vector<BoardRef> toy_boards() {
    std::vector<BoardRef> toys;
    for (BoardRef board : all_boards())
        if (is_toy_board(board)) toys.push_back(board);
    return toys;
}

}  // namespace

bool toys_reachable(const Game& game) {
    return HitTest(game).find(kPass, candle_handler(0)).has_value();
}

std::size_t toy_sequence_count() {
    return candle_count() + toy_boards().size();
}

std::vector<TapRecord> press_toys(LiveGame& live, std::size_t sequence) {
    if (sequence >= candle_count()) return key_board(live, toy_boards()[sequence - candle_count()]);
    std::vector<TapRecord> taps;
    // Sequence 2 taps candles 0, 1 and 2; a tap that could not be made is left out.
    for (std::size_t k = 0; k <= sequence; ++k)
        if (auto tap = tap_handler(live, kPass, candle_handler(k))) taps.push_back(*tap);
    return taps;
}

}  // namespace yashiki::solver
