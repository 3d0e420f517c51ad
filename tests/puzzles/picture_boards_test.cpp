// The tile boards Change1 to Change5 and the mixed picture boards Iroiro1 to
// Iroiro4 on the real scene: the picture step and its cycles, the solved test
// that only ever writes 1, the two tile resets, and the guards.
#include <string>
#include <vector>

#include "puzzles/board_scene.h"

namespace yashiki::testing {
namespace {

using boards::kPictureBoards;
using boards::PictureBoard;
using boards::row_of;
using Id = PictureBoardId;

// Relies on the order of PictureBoardId: values 0 to 4 are Change1 to Change5 and 5 to 8 are
// Iroiro1 to Iroiro4. The prefix gains a second A from Iroiro3 on, so value 7 with tile 2 gives
// AAPush_Iroiro3_2. A board inserted in the middle of the enum would shift the names.
std::string tile_handler(Id board, int tile) {
    const int n = static_cast<int>(board);
    if (n < 5) return "Push_Change" + std::to_string(n + 1) + "_" + std::to_string(tile);
    return std::string(n < 7 ? "APush_Iroiro" : "AAPush_Iroiro") + std::to_string(n - 4) + "_" +
           std::to_string(tile);
}

// Serves both as the test name and as the stem of the reset handler, as in Iroiro3_Miss.
std::string board_name(Id board) {
    const int n = static_cast<int>(board);
    return n < 5 ? "Change" + std::to_string(n + 1) : "Iroiro" + std::to_string(n - 4);
}

class PictureTest : public BoardTest {
  protected:
    const PictureBoard& row(Id board) { return row_of(kPictureBoards, board); }
    // Tiles are numbered from 1 here as in the handler names, hence t - 1; passing 0 would index
    // before the list.
    SceneObject* tile(Id board, int t) { return (pass().*row(board).tiles)[t - 1]; }
    // Returns the live list, not a copy, so a test can change what the board steps through.
    PictureList& list(Id board, int t) { return pass().*row(board).pictures[t - 1]; }
    int shown(Id board, int t) { return entry_shown(tile(board, t), list(board, t)); }
};

struct SolveCase {
    Id board;
    std::vector<int> tiles;
    std::size_t solving_press;  // the press that writes 1, counted from 1
};

void PrintTo(const SolveCase& c, std::ostream* os) {
    *os << board_name(c.board) << " tiles";
    for (int t : c.tiles)
        *os << ' ' << t;
}

// Goes round the four tiles instead of finishing one at a time, so that the board is solved only
// by the very last press: after 19 presses tile 4 is still one step short of the others.
std::vector<int> each_tile_five_times() {
    std::vector<int> tiles;
    for (int round = 0; round < 5; ++round)
        for (int t = 1; t <= 4; ++t)
            tiles.push_back(t);
    return tiles;
}

// Takes tiles by value, so the caller's list is left as it was.
std::vector<int> then(std::vector<int> tiles, std::vector<int> more) {
    tiles.insert(tiles.end(), more.begin(), more.end());
    return tiles;
}

class Solving : public PictureTest, public ::testing::WithParamInterface<SolveCase> {};

// The solved test writes 1 and nothing else. The code is therefore 0 up to the solving press and 1
// from there on, even when a later press moves a tile off its target.
TEST_P(Solving, OnlyTheSolvingPressWritesOneAndTheCodeStays) {
    const SolveCase& c = GetParam();
    const SoundClip* sound = pass().*row(c.board).sound;
    for (std::size_t i = 0; i < c.tiles.size(); ++i) {
        press(tile_handler(c.board, c.tiles[i]));
        EXPECT_EQ(pass().buttonNo, i + 1 < c.solving_press ? 0 : 1) << "after press " << i + 1;
        EXPECT_EQ(times_played(sound), static_cast<long>(i + 1));
    }
}

// What counts is how far each tile has moved, not the order. Iroiro4 needs tile 1 two steps on,
// tile 2 one, tile 3 three and tile 4 at its start. Four presses on tile 4 bring it round to the
// start, so the list that begins with them solves at press 10, and the one that ends with them
// solves at press 6 and keeps its 1. The extra press at the end of Change5 and Iroiro2 also breaks
// a solved board.
INSTANTIATE_TEST_SUITE_P(
    Boards, Solving,
    ::testing::Values(SolveCase{Id::Change1, each_tile_five_times(), 20},
                      SolveCase{Id::Change2, each_tile_five_times(), 20},
                      SolveCase{Id::Change3, each_tile_five_times(), 20},
                      SolveCase{Id::Change4, each_tile_five_times(), 20},
                      SolveCase{Id::Change5, then(each_tile_five_times(), {2}), 20},
                      SolveCase{Id::Iroiro1, {1, 2, 2, 2}, 4},
                      SolveCase{Id::Iroiro1, {2, 2, 1, 2}, 4},
                      SolveCase{Id::Iroiro2, {1, 1, 2, 2, 3, 4, 6, 5, 5, 1}, 9},
                      SolveCase{Id::Iroiro3, {3, 2, 3, 1, 3, 2}, 6},
                      SolveCase{Id::Iroiro4, {1, 1, 2, 3, 3, 3}, 6},
                      SolveCase{Id::Iroiro4, {4, 4, 4, 4, 1, 1, 2, 3, 3, 3}, 10},
                      SolveCase{Id::Iroiro4, {1, 1, 2, 3, 3, 3, 4, 4, 4, 4}, 6}));

struct CycleCase {
    Id board;
    // Written out here and not read from the board's row, so a wrong number in the table makes the
    // test fail.
    int cycle;
};

void PrintTo(const CycleCase& c, std::ostream* os) {
    *os << board_name(c.board);
}

class Cycle : public PictureTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(Cycle, EveryTileStepsThroughItsFirstEntriesAndWrapsToTheStart) {
    const auto [board, cycle] = GetParam();
    for (int t = 1; t <= static_cast<int>(row(board).tile_count); ++t) {
        // The expected entries below are counted from 0, so a tile that starts elsewhere ends the
        // test at once.
        ASSERT_EQ(shown(board, t), 0) << "tile " << t << " starts at entry 0";
        for (int press_no = 1; press_no <= cycle; ++press_no) {
            press(tile_handler(board, t));
            // With a cycle of 3 the presses show entries 1, 2, 0. The wrap comes at the cycle and
            // not at the end of the list, which may be longer.
            EXPECT_EQ(shown(board, t), press_no % cycle) << "tile " << t << " press " << press_no;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, Cycle,
                         ::testing::Values(CycleCase{Id::Change1, 6}, CycleCase{Id::Change4, 6},
                                           CycleCase{Id::Iroiro1, 6}, CycleCase{Id::Iroiro2, 3},
                                           CycleCase{Id::Iroiro3, 4}, CycleCase{Id::Iroiro4, 4}));

class PictureGuard : public PictureTest, public ::testing::WithParamInterface<Id> {};

TEST_P(PictureGuard, WithTheLockOpenAPressChangesNothingAndPlaysNothing) {
    const Id board = GetParam();
    mm().*row(board).guard = 1;
    // Neither the 0 of a fresh scene nor the 1 of a solved board, so a write of either is noticed.
    pass().buttonNo = 2;
    for (int t = 1; t <= static_cast<int>(row(board).tile_count); ++t) {
        press(tile_handler(board, t));
        EXPECT_EQ(shown(board, t), 0);
    }
    EXPECT_EQ(pass().buttonNo, 2);
    EXPECT_EQ(plays(), 0);
}

INSTANTIATE_TEST_SUITE_P(Boards, PictureGuard,
                         ::testing::Values(Id::Change1, Id::Change2, Id::Change3, Id::Change4,
                                           Id::Change5, Id::Iroiro1, Id::Iroiro2, Id::Iroiro3,
                                           Id::Iroiro4),
                         [](const auto& info) { return board_name(info.param); });

class Reset : public PictureTest, public ::testing::WithParamInterface<Id> {};

TEST_P(Reset, PutsEveryTileBackToItsStartAndKeepsTheCode) {
    const Id board = GetParam();
    const int tiles = static_cast<int>(row(board).tile_count);
    // Presses each tile as many times as its target says, which takes it from entry 0 to the
    // target; a tile whose target is 0 is left alone.
    for (int t = 1; t <= tiles; ++t)
        for (std::size_t n = 0; n < row(board).targets[t - 1]; ++n)
            press(tile_handler(board, t));
    // Without a solved board the later check that the reset keeps the code at 1 would mean
    // nothing.
    ASSERT_EQ(pass().buttonNo, 1);
    mm().*row(board).guard = 1;  // the reset reads no guard
    // Taken after the solving presses, each of which sounded, so an equal count at the end shows
    // that the reset is silent.
    const long sounds = plays();
    press(board_name(board) + "_Miss");
    for (int t = 1; t <= tiles; ++t)
        EXPECT_EQ(shown(board, t), 0) << "tile " << t;
    EXPECT_EQ(pass().buttonNo, 1);
    EXPECT_EQ(plays(), sounds);
}

INSTANTIATE_TEST_SUITE_P(Boards, Reset, ::testing::Values(Id::Iroiro3, Id::Iroiro4),
                         [](const auto& info) { return board_name(info.param); });

using PictureStep = PictureTest;

// The step looks up the shown picture and takes the first entry that matches. With the list a b c
// b, press 3 moves from entry 2 to entry 3, which shows b; press 4 finds b at entry 1 and goes to
// c again. The tile swings between b and c and does not reach entry 4.
TEST_F(PictureStep, ARepeatedPictureAlwaysStepsFromItsFirstEntry) {
    PictureList& pictures = list(Id::Change1, 1);
    pictures[3] = pictures[1];
    std::vector<const Picture*> seen;
    // Ten presses go well beyond one cycle of 6, so a tile that did get past the repeat would be
    // seen.
    for (int n = 0; n < 10; ++n) {
        press(tile_handler(Id::Change1, 1));
        seen.push_back(tile(Id::Change1, 1)->image()->picture);
    }
    for (std::size_t n = 0; n < seen.size(); ++n)
        EXPECT_EQ(seen[n], pictures[n % 2 == 0 ? 1 : 2]) << "press " << n + 1;
}

TEST_F(PictureStep, APictureInNoEntryStaysButThePressStillSounds) {
    // The picture is in the list but the step searches only the first three entries, so it finds
    // no match and leaves the tile as it is.
    const Picture* stranger = list(Id::Iroiro2, 1)[4];  // beyond the cycle of 3
    tile(Id::Iroiro2, 1)->image()->picture = stranger;
    press(tile_handler(Id::Iroiro2, 1));
    EXPECT_EQ(tile(Id::Iroiro2, 1)->image()->picture, stranger);
    EXPECT_EQ(times_played(pass().ki_Oto), 1);
}

TEST_F(PictureStep, APressTouchesOnlyItsOwnTile) {
    std::vector<const Picture*> before;
    for (const PictureBoard& board : kPictureBoards)
        for (SceneObject* t : pass().*board.tiles)
            before.push_back(t->image()->picture);
    press(tile_handler(Id::Change3, 4));
    // Walks the boards and tiles in the same nested order as the loop that filled before, which
    // keeps before[i] paired with its tile.
    std::size_t i = 0;
    for (const PictureBoard& board : kPictureBoards) {
        for (SceneObject* t : pass().*board.tiles) {
            const bool pressed = t == tile(Id::Change3, 4);
            // Compares two truths: the pressed tile must have changed, and each other tile must
            // not have.
            EXPECT_EQ(t->image()->picture != before[i], pressed) << t->name();
            ++i;
        }
    }
}

}  // namespace
}  // namespace yashiki::testing
