// What the solver may do in a settled state: tap a control that a tap reaches
// (at the point press would choose), with another held item selected first
// where the control reads the selection (solver/selection.h), or key a
// board's solution in one go. After each, the selection is taken back to the
// lowest held slot.
//
// Left out: the single presses of the boards (the board action keys them),
// the toys of the drawer (checked apart), and the two controls that open a
// round trip, the menu and the item close-up. The menu holds only the music switch, the hint
// pages and the outlines of what can be tapped, the close-up only shows the selected item:
// neither changes anything the house reads, and the explorer checks at every state that opening
// and closing each leaves the state as it was. A close-up that the game opens by itself, when it
// hands over an item, is closed at once as part of the step.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "solver/boards.h"
#include "solver/live_game.h"

namespace yashiki::solver {

struct Action {
    enum class Kind : std::uint8_t { Tap, Board };
    Kind kind = Kind::Tap;
    // Tap: the control's place among the objects of the scene, then of the kept ones.
    std::uint32_t control = 0;
    Point point;
    // Board: its place in all_boards().
    std::uint32_t board = 0;
    // Tap: the held slot selected first, 0 for the selection as it stands.
    std::uint8_t slot = 0;
    friend bool operator==(const Action& a, const Action& b) {
        return a.kind == b.kind && a.control == b.control && a.point.x == b.point.x &&
               a.point.y == b.point.y && a.slot == b.slot && a.board == b.board;
    }
};

std::vector<Action> available_actions(const Game& game);

// Makes the action's taps; fewer than planned when a board control stops
// being reachable part-way. The last may select the lowest held slot.
std::vector<TapRecord> apply(LiveGame& live, const Action& action);

// A line for people: "tap Back (MoveManager.PushButtonBack)", "board Tika2 (4 presses)".
std::string describe(const Game& game, const Action& action);

// A panel the player opens and closes again: its component and handlers.
struct RoundTrip {
    std::string_view what;
    std::string_view type;
    std::string_view open;
    std::string_view close;
};
const std::span<const RoundTrip> round_trips();

// Keys the board's solution from what it shows now, as the board action does.
std::vector<TapRecord> key_board(LiveGame& live, BoardRef board);

// Taps a reachable control bound to `Type.handler`; nullopt when none is reachable.
std::optional<TapRecord> tap_handler(LiveGame& live, std::string_view type,
                                     std::string_view handler);

const SceneObject* control_of(const Game& game, std::uint32_t index);

}  // namespace yashiki::solver
