// The lighting boards Tentou1 to Tentou4 on the real scene: lamps switch on
// and off, the board's pattern writes code 1 and leaving it keeps the code,
// and an open lock leaves the lamps as they are.
#include <string>
#include <vector>

#include "puzzles/board_scene.h"

namespace yashiki::testing {
namespace {

using boards::kLampBoards;
using boards::LampBoard;
using boards::row_of;

// Both numbers count from 1 in the handler names, so Tentou3 with lamp 4 gives APush_Tentou3_4.
std::string lamp_handler(LampBoardId board, int lamp) {
    return "APush_Tentou" + std::to_string(static_cast<int>(board) + 1) + "_" +
           std::to_string(lamp);
}

struct LampCase {
    LampBoardId board;
    std::vector<int> lamps;
    std::vector<int> codes;  // after each press
    // The code before the first press; a value other than 0 shows that unsolved presses leave the
    // code alone.
    int start = 0;
};

void PrintTo(const LampCase& c, std::ostream* os) {
    *os << "Tentou" << static_cast<int>(c.board) + 1 << " lamps";
    for (int k : c.lamps)
        *os << ' ' << k;
    *os << " from " << c.start;
}

class LampSequence : public BoardTest, public ::testing::WithParamInterface<LampCase> {};

// Keeps its own copy of the lamp states in expected and compares the whole board with it after
// each press, so a press that also switched a neighbour would fail.
TEST_P(LampSequence, EachPressSwitchesOneLampAndThePatternWritesOne) {
    const LampCase& c = GetParam();
    const LampBoard& board = row_of(kLampBoards, c.board);
    const IntList& states = pass().*board.states;
    const ObjectList& lamps = pass().*board.lamps;
    pass().buttonNo = c.start;
    std::vector<int> expected(board.lamp_count, 0);
    for (std::size_t i = 0; i < c.lamps.size(); ++i) {
        const auto k = static_cast<std::size_t>(c.lamps[i] - 1);
        // Flips between 0 and 1, so pressing a lamp twice turns it off again.
        expected[k] = 1 - expected[k];
        press(lamp_handler(c.board, c.lamps[i]));
        EXPECT_EQ(pass().buttonNo, c.codes[i]) << "after press " << i + 1;
        for (std::size_t j = 0; j < board.lamp_count; ++j) {
            EXPECT_EQ(states[j], expected[j]) << "lamp " << j + 1 << " after press " << i + 1;
            // The state and the visible lamp are held separately, so both are checked.
            EXPECT_EQ(lamps[j]->shown(), expected[j] == 1) << "lamp " << j + 1;
        }
        // Switching a lamp off sounds just like switching it on.
        EXPECT_EQ(times_played(pass().*board.sound), static_cast<long>(i + 1));
    }
}

// The pattern must match exactly and in no set order. Tentou1 wants lamps 1, 4 and 5 alone: in 1 2
// 4 5 2 the fourth press leaves lamp 2 lit as an extra and writes nothing, and the fifth puts it
// out and writes 1. Until then the code is untouched, so a start of 4 reads 4 4 1. On Tentou2 a
// later press breaks the pattern, yet the code stays 1.
INSTANTIATE_TEST_SUITE_P(
    Patterns, LampSequence,
    ::testing::Values(LampCase{LampBoardId::Tentou1, {1, 4, 5}, {0, 0, 1}},
                      LampCase{LampBoardId::Tentou1, {5, 1, 4}, {0, 0, 1}},
                      LampCase{LampBoardId::Tentou1, {1, 4, 5}, {4, 4, 1}, 4},
                      LampCase{LampBoardId::Tentou1, {1, 2, 4, 5, 2}, {0, 0, 0, 0, 1}},
                      LampCase{LampBoardId::Tentou2, {3, 4, 5, 6}, {0, 0, 0, 1}},
                      LampCase{LampBoardId::Tentou2, {3, 4, 5, 6, 3}, {0, 0, 0, 1, 1}},
                      LampCase{LampBoardId::Tentou3, {2, 4}, {0, 1}},
                      LampCase{LampBoardId::Tentou3, {2, 2, 4, 2}, {0, 0, 0, 1}},
                      LampCase{LampBoardId::Tentou4, {1, 4, 6, 7}, {0, 0, 0, 1}},
                      LampCase{LampBoardId::Tentou4, {1, 4, 6, 7, 2}, {0, 0, 0, 1, 1}}));

class LampGuard : public BoardTest, public ::testing::WithParamInterface<LampBoardId> {};

TEST_P(LampGuard, WithTheLockOpenAPressChangesNothingAndPlaysNothing) {
    const LampBoard& board = row_of(kLampBoards, GetParam());
    // Made before the guard is set, so lamp 1 is lit and a press that got through could be seen
    // turning it off as well as turning others on.
    press(lamp_handler(GetParam(), 1));
    mm().*board.guard = 1;
    // A value that a solved pattern does not write and a reset would not leave.
    pass().buttonNo = 3;
    // Here k is a lamp number from 1; in the loop below it is an index, starting at 1 to skip the
    // lit lamp 1.
    for (std::size_t k = 1; k <= board.lamp_count; ++k)
        press(lamp_handler(GetParam(), static_cast<int>(k)));
    EXPECT_EQ(pass().buttonNo, 3);
    EXPECT_EQ((pass().*board.states)[0], 1);
    EXPECT_TRUE((pass().*board.lamps)[0]->shown());
    for (std::size_t k = 1; k < board.lamp_count; ++k) {
        EXPECT_EQ((pass().*board.states)[k], 0);
        EXPECT_FALSE((pass().*board.lamps)[k]->shown());
    }
    // The one sound belongs to the press before the lock was opened.
    EXPECT_EQ(plays(), 1);
}

INSTANTIATE_TEST_SUITE_P(Boards, LampGuard,
                         ::testing::Values(LampBoardId::Tentou1, LampBoardId::Tentou2,
                                           LampBoardId::Tentou3, LampBoardId::Tentou4),
                         [](const auto& info) {
                             return "Tentou" + std::to_string(static_cast<int>(info.param) + 1);
                         });

}  // namespace
}  // namespace yashiki::testing
