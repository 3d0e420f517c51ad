// The button boards Button1 to Button3 on the real scene: the codes along
// their sequences, the pressed picture and its release, the 0.2 s in which a
// board refuses presses, and no guard at all.
#include <string>
#include <vector>

#include "puzzles/board_scene.h"

namespace yashiki::testing {
namespace {

using boards::ButtonBoard;
using boards::kButtonBoards;
using boards::row_of;

// The names share no pattern, so they are listed, with the rows in ButtonBoardId order because the
// enum value is the index: Button3 with button 2 reads row 2, entry 1, and gives AButtonPass3_2. A
// button number past its row makes at() throw. The table is static, so the returned reference
// outlives the call.
const std::string& button_handler(ButtonBoardId board, int button) {
    static const std::vector<std::string> kHandlers[] = {
        {"Button1_1", "ButtonPass1_2"},
        {"AButtonPass2_1", "AButtonPass2_2", "AButtonPass2_3"},
        {"AButtonPass3_1", "AButtonPass3_2"},
    };
    return kHandlers[static_cast<int>(board)].at(static_cast<std::size_t>(button - 1));
}

class ButtonTest : public BoardTest {
  protected:
    SceneObject& image(ButtonBoardId board) {
        return *(pass().*row_of(kButtonBoards, board).image);
    }
    const PictureList& pictures(ButtonBoardId board) {
        return pass().*row_of(kButtonBoards, board).pictures;
    }
    // Entry 0 is the rest picture and entry n the picture of button n held down, so the result
    // compares directly with a button number; -1 means a picture outside the list.
    int shown_entry(ButtonBoardId board) { return entry_shown(&image(board), pictures(board)); }
};

struct ButtonCase {
    ButtonBoardId board;
    std::vector<int> buttons;
    // Must be as long as buttons, since the test reads codes[i] for press i.
    std::vector<int> codes;  // after each press
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ButtonCase.
void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << "Button" << static_cast<int>(c.board) + 1 << " buttons";
    for (int b : c.buttons)
        *os << ' ' << b;
}

class ButtonSequence : public ButtonTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonSequence, EachPressAfterTheReleaseStepsTheCodeAndShowsItsPicture) {
    const ButtonCase& c = GetParam();
    const SoundClip* sound = pass().*row_of(kButtonBoards, c.board).sound;
    for (std::size_t i = 0; i < c.buttons.size(); ++i) {
        press(button_handler(c.board, c.buttons[i]));
        EXPECT_EQ(pass().buttonNo, c.codes[i]) << "after press " << i + 1;
        EXPECT_EQ(shown_entry(c.board), c.buttons[i]) << "after press " << i + 1;
        EXPECT_EQ(times_played(sound), static_cast<long>(i + 1));
        // Outlasts the 0.2 s release; with a shorter wait the next press would be refused and the
        // codes would fall behind.
        wait(0.25);
        EXPECT_EQ(shown_entry(c.board), 0) << "released after press " << i + 1;
    }
}

// Button1 wants 2 2 1 1 2. A wrong button gives 0 unless it is the opening one, which counts as a
// new start: 2 1 gives 1 0, but 2 2 2 gives 1 2 1. The same holds after the full sequence, where a
// sixth press of 2 writes 1 and of 1 writes 0.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ButtonSequence,
    ::testing::Values(ButtonCase{ButtonBoardId::Button1, {2, 2, 1, 1, 2}, {1, 2, 3, 4, 5}},
                      ButtonCase{ButtonBoardId::Button1, {2, 2, 1, 1, 2, 2}, {1, 2, 3, 4, 5, 1}},
                      ButtonCase{ButtonBoardId::Button1, {2, 2, 1, 1, 2, 1}, {1, 2, 3, 4, 5, 0}},
                      ButtonCase{ButtonBoardId::Button1, {2, 2, 2}, {1, 2, 1}},
                      ButtonCase{ButtonBoardId::Button1, {2, 1}, {1, 0}},
                      ButtonCase{ButtonBoardId::Button2, {3, 1, 3, 2}, {1, 2, 3, 4}},
                      ButtonCase{ButtonBoardId::Button2, {3, 3}, {1, 1}},
                      ButtonCase{ButtonBoardId::Button2, {3, 2}, {1, 0}},
                      ButtonCase{ButtonBoardId::Button3, {2, 1, 2, 2, 1}, {1, 2, 3, 4, 5}},
                      ButtonCase{ButtonBoardId::Button3, {2, 2}, {1, 1}},
                      ButtonCase{ButtonBoardId::Button3, {2, 1, 2, 2, 1, 2}, {1, 2, 3, 4, 5, 1}}));

class ButtonBoardEach : public ButtonTest, public ::testing::WithParamInterface<ButtonBoardId> {
  protected:
    // The button that opens the board's sequence: code 0 -> 1.
    static int opening(ButtonBoardId board) { return board == ButtonBoardId::Button2 ? 3 : 2; }
};

TEST_P(ButtonBoardEach, ASecondTapWithinTheReleaseTimeIsLost) {
    const ButtonBoardId board = GetParam();
    const ButtonBoard& row = row_of(kButtonBoards, board);
    press(button_handler(board, opening(board)));  // at t
    wait(0.1);
    // An accepted button 1 would show in the code: after the opening button it leads to 0 on
    // Button1 and to 2 on the other two boards.
    press(button_handler(board, 1));  // at t + 0.125: refused
    EXPECT_EQ(pass().buttonNo, 1);
    EXPECT_EQ(shown_entry(board), opening(board));
    EXPECT_EQ(plays(), 1);
    // A single pending call shows that the refused press scheduled no release of its own.
    EXPECT_EQ(pending(row.release), 1u);
    wait(0.1);  // t + 0.225
    EXPECT_EQ(shown_entry(board), 0);
    EXPECT_EQ(pending(row.release), 0u);
}

TEST_P(ButtonBoardEach, AnImageAwayFromItsRestPictureRefusesEveryPress) {
    const ButtonBoardId board = GetParam();
    // Set by hand with no release scheduled, so the refusal must come from the picture itself and
    // not from a running timer.
    image(board).image()->picture = pictures(board)[1];
    pass().buttonNo = 3;
    press(button_handler(board, 1));
    press(button_handler(board, 2));
    EXPECT_EQ(pass().buttonNo, 3);
    EXPECT_EQ(shown_entry(board), 1);
    EXPECT_EQ(plays(), 0);
    EXPECT_EQ(pending(row_of(kButtonBoards, board).release), 0u);
}

TEST_P(ButtonBoardEach, PressesStillStepTheCodeOnceItsLockIsOpen) {
    const ButtonBoardId board = GetParam();
    mm().lock_flag(row_of(kButtonBoards, board).lock) = 1;
    press(button_handler(board, opening(board)));
    EXPECT_EQ(pass().buttonNo, 1);
    EXPECT_EQ(shown_entry(board), opening(board));
}

INSTANTIATE_TEST_SUITE_P(Boards, ButtonBoardEach,
                         ::testing::Values(ButtonBoardId::Button1, ButtonBoardId::Button2,
                                           ButtonBoardId::Button3),
                         [](const auto& info) {
                             // The enum counts from 0 and the boards from 1, hence the + 1.
                             return "Button" + std::to_string(static_cast<int>(info.param) + 1);
                         });

}  // namespace
}  // namespace yashiki::testing
