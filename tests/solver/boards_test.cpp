// The board actions: the presses worked out from the board tables key each
// board's lock code through the game scene's own handlers.
#include "solver/boards.h"

#include <gtest/gtest.h>

#include <set>

#include "solver/live_game.h"

namespace yashiki::solver {
namespace {

// Checks the solver's board actions against a live game. solution_presses() works out the controls
// to press from the game's current state, board_handler() names the handler of each, and press()
// calls it on the scene's own ButtonPassManager. The result is read from buttonNo, which all
// boards share, so the tests set it to 0 before they ask for a solution.
ButtonPassManager& pass_of(LiveGame& live) {
    return *dynamic_cast<ButtonPassManager*>(live.game().find_component("ButtonPassManager"));
}

MoveManager& move_of(LiveGame& live) {
    return *dynamic_cast<MoveManager*>(live.game().find_component("MoveManager"));
}

// Calls the handler directly, with no tap, so the board need not be in view. Settling after each
// press lets the game finish before the next one.
void press(LiveGame& live, std::string_view handler) {
    const HandlerDesc* h = ButtonPassManager::type_info().handler(handler);
    ASSERT_NE(h, nullptr) << handler;
    h->call(pass_of(live));
    live.settle();
}

TEST(Boards, EachControlHasAHandlerOfItsOwn) {
    std::set<std::string_view> handlers;
    std::size_t controls = 0;
    for (BoardRef board : all_boards()) {
        for (std::size_t k = 0; k < control_count(board); ++k, ++controls) {
            EXPECT_FALSE(board_handler(board, k).empty()) << board_label(board) << " " << k;
            EXPECT_TRUE(is_board_press(board_handler(board, k)));
            handlers.insert(board_handler(board, k));
        }
        // One past the last control gives an empty name, which marks the end of the board.
        EXPECT_TRUE(board_handler(board, control_count(board)).empty()) << board_label(board);
    }
    // The set drops duplicates, so a handler shared by two controls, even on different boards,
    // would make it smaller than the count.
    EXPECT_EQ(handlers.size(), controls);
}

TEST(Boards, PressesFromTheRestStateKeyEachLocksCode) {
    LiveGame live(YASHIKI_SOURCE_ASSETS_DIR);
    ASSERT_FALSE(live.new_game().has_value());
    for (BoardRef board : all_boards()) {
        pass_of(live).buttonNo = 0;
        auto presses = solution_presses(board, pass_of(live), move_of(live));
        // An empty list fails as well as a missing one, because from the rest state a board needs
        // at least one press.
        ASSERT_TRUE(presses && !presses->empty()) << board_label(board);
        for (std::size_t k : *presses)
            press(live, board_handler(board, k));
        EXPECT_EQ(pass_of(live).buttonNo, board_code(board)) << board_label(board);
    }
}

TEST(Boards, ASolvedBoardIsKeyedAgainAfterItsCodeIsCleared) {
    LiveGame live(YASHIKI_SOURCE_ASSETS_DIR);
    ASSERT_FALSE(live.new_game().has_value());
    for (BoardRef board : all_boards()) {
        if (board.family != Family::Lamp && board.family != Family::Picture) continue;
        // The second round starts with the board as the first one left it but with the code
        // cleared, so the presses must be worked out from that state and not from rest.
        for (int round = 0; round < 2; ++round) {
            pass_of(live).buttonNo = 0;
            auto presses = solution_presses(board, pass_of(live), move_of(live));
            ASSERT_TRUE(presses.has_value()) << board_label(board);
            for (std::size_t k : *presses)
                press(live, board_handler(board, k));
        }
        EXPECT_EQ(pass_of(live).buttonNo, board_code(board)) << board_label(board);
    }
}

TEST(Boards, AnOpenLockTakesNoPresses) {
    LiveGame live(YASHIKI_SOURCE_ASSETS_DIR);
    ASSERT_FALSE(live.new_game().has_value());
    for (BoardRef board : all_boards()) {
        int lock = board_lock(board);
        // A board whose lock number is 0 is tested through flag 1 instead; the others use their
        // own number.
        move_of(live).lock_flag(lock == 0 ? 1 : lock) = 1;
        // No value is the answer for an open lock, which differs from a list without presses.
        EXPECT_FALSE(solution_presses(board, pass_of(live), move_of(live)).has_value())
            << board_label(board);
    }
}

}  // namespace
}  // namespace yashiki::solver
