// Listing and applying the solver's actions.
#include "solver/actions.h"

#include <array>
#include <string_view>

#include "solver/reach.h"
#include "solver/selection.h"

namespace yashiki::solver {

namespace {

constexpr std::string_view kPass = "ButtonPassManager";
constexpr std::string_view kMove = "MoveManager";
constexpr std::string_view kItems = "ItemManager";

// The order counts: close_close_up() takes entry 1 as the item close-up.
constexpr auto kRoundTrips = std::to_array<RoundTrip>({
    {"the menu", kMove, "AAAAMenu_open", "AAAAMenu_close"},
    {"the item close-up", kItems, "Push_About_Item", "Push_About_Item_End"},
});

// Null when the game has no such component, since dynamic_cast passes null through; presses_now()
// relies on that.
ButtonPassManager* pass_of(const Game& game) {
    return dynamic_cast<ButtonPassManager*>(game.find_component(kPass));
}

MoveManager* move_of(const Game& game) {
    return dynamic_cast<MoveManager*>(game.find_component(kMove));
}

bool is_candle(std::string_view handler) {
    for (std::size_t k = 0; k < candle_count(); ++k)
        if (candle_handler(k) == handler) return true;
    return false;
}

// One excluded binding leaves out the whole control, whatever else it is bound to. The control
// must have a button, as it is read without a test.
bool left_out(const SceneObject& control) {
    for (const HandlerBinding& b : control.button()->on_tap) {
        std::string_view type = b.component->type().name;
        if (type == kPass && (is_board_press(b.handler->name) || is_candle(b.handler->name)))
            return true;
        for (const RoundTrip& trip : kRoundTrips)
            if (type == trip.type && b.handler->name == trip.open) return true;
    }
    return false;
}

// The inverse of control_of(): the scene's objects are counted first, then the kept ones. With 10
// scene objects, the third kept object has index 12.
std::optional<std::uint32_t> index_of(const Game& game, const SceneObject* control) {
    std::uint32_t i = 0;
    for (const Scene* scene : {&game.scene(), &game.kept()})
        for (const auto& object : scene->objects()) {
            if (object.get() == control) return i;
            ++i;
        }
    return std::nullopt;
}

std::optional<std::vector<std::size_t>> presses_now(const Game& game, BoardRef board) {
    const ButtonPassManager* pass = pass_of(game);
    const MoveManager* move = move_of(game);
    if (pass == nullptr || move == nullptr) return std::nullopt;
    return solution_presses(board, *pass, *move);
}

std::optional<Reachable> press_of(const HitTest& hits, BoardRef board, std::size_t control) {
    return hits.find(kPass, board_handler(board, control));
}

TapRecord tap_at(LiveGame& live, const Reachable& reach) {
    return {reach.point, reach.control, live.tap(reach.point)};
}

std::vector<TapRecord> board_taps(LiveGame& live, BoardRef board) {
    std::vector<TapRecord> taps;
    // The presses are planned once, from the state before the first tap; without both managers
    // there is no plan and no tap.
    auto presses = presses_now(live.game(), board);
    for (std::size_t control : presses.value_or(std::vector<std::size_t>{})) {
        // Reach is tested afresh for each press, because the tap before it may have changed what
        // can be reached. A press out of reach ends the run, and the taps already made are still
        // returned.
        auto reach = press_of(HitTest(live.game()), board, control);
        if (!reach) break;
        taps.push_back(tap_at(live, *reach));
    }
    return taps;
}

// A close-up the game opened by itself is closed at once, as a player would.
void close_close_up(LiveGame& live, std::vector<TapRecord>& taps) {
    const RoundTrip& close_up = kRoundTrips[1];
    if (!shown_control(live.game(), close_up.type, close_up.close)) return;
    if (auto close = HitTest(live.game()).find(close_up.type, close_up.close))
        taps.push_back(tap_at(live, *close));
}

std::vector<TapRecord> control_taps(LiveGame& live, const Action& action) {
    std::vector<TapRecord> taps;
    if (action.slot != 0) {
        auto select = select_slot(live, action.slot);
        // If the slot cannot be selected, the control is not tapped: with another item selected it
        // would be a different action from the one listed.
        if (!select) return taps;
        taps.push_back(*select);
    }
    taps.push_back(tap_at(live, {control_of(live.game(), action.control), action.point}));
    return taps;
}

}  // namespace

const std::span<const RoundTrip> round_trips() {
    return kRoundTrips;
}

const SceneObject* control_of(const Game& game, std::uint32_t index) {
    for (const Scene* scene : {&game.scene(), &game.kept()}) {
        // An index past the scene's objects is reduced by their number and tried on the kept ones:
        // with 10 scene objects, 12 becomes kept object 2. Past both lists the result is null.
        if (index < scene->objects().size()) return scene->objects()[index].get();
        index -= static_cast<std::uint32_t>(scene->objects().size());
    }
    return nullptr;
}

std::vector<Action> available_actions(const Game& game) {
    std::vector<Action> actions;
    HitTest hits(game);
    // With a held item selected, a slot tap only selects another held item,
    // which the next step takes back: it leads nowhere.
    const bool shared = selection_shared(game, hits);
    // Left empty when the selection is not shared, so that no action then selects a slot first.
    const std::vector<int> held = shared ? held_slots(game, hits) : std::vector<int>{};
    const int selected = selected_slot(game);
    for (const Reachable& r : hits.reachable_controls()) {
        if (left_out(*r.control) || (shared && is_slot_tap(*r.control))) continue;
        auto index = index_of(game, r.control);
        if (!index) continue;
        actions.push_back({Action::Kind::Tap, *index, r.point});
        // A control that reads the selection gets one more action per other held slot. With slots
        // 2, 5 and 7 held and 5 selected, it is listed three times: as it stands, with 2 and with
        // 7.
        if (!reads_selection(*r.control)) continue;
        for (int slot : held)
            if (slot != selected)
                actions.push_back(
                    {Action::Kind::Tap, *index, r.point, 0, static_cast<std::uint8_t>(slot)});
    }
    const auto& boards = all_boards();
    for (std::uint32_t b = 0; b < boards.size(); ++b) {
        if (is_toy_board(boards[b])) continue;
        auto presses = presses_now(game, boards[b]);
        // Only the first press has to be reachable for the board to be listed; board_taps() copes
        // with a later one that is not.
        if (presses && !presses->empty() && press_of(hits, boards[b], presses->front()))
            actions.push_back({Action::Kind::Board, 0, {}, b});
    }
    return actions;
}

// The action's indices are places in the object lists and in all_boards(), so it must be applied
// in the state it was listed for. The close-up is closed before the lowest held slot is selected.
std::vector<TapRecord> apply(LiveGame& live, const Action& action) {
    std::vector<TapRecord> taps = action.kind == Action::Kind::Tap
                                      ? control_taps(live, action)
                                      : board_taps(live, all_boards()[action.board]);
    close_close_up(live, taps);
    if (auto select = select_lowest_held(live)) taps.push_back(*select);
    return taps;
}

// Unlike apply(), this neither closes a close-up nor takes the selection back afterwards.
std::vector<TapRecord> key_board(LiveGame& live, BoardRef board) {
    return board_taps(live, board);
}

std::optional<TapRecord> tap_handler(LiveGame& live, std::string_view type,
                                     std::string_view handler) {
    auto reach = HitTest(live.game()).find(type, handler);
    if (!reach) return std::nullopt;
    return tap_at(live, *reach);
}

// The control is looked up by index in the given game, so pass the state before the action, not
// the one it leads to. An index with no object or no button gives "tap on nothing".
std::string describe(const Game& game, const Action& action) {
    if (action.kind == Action::Kind::Board) {
        BoardRef board = all_boards()[action.board];
        return "board " + std::string(board_label(board)) + " keyed to its solution";
    }
    const SceneObject* control = control_of(game, action.control);
    if (control == nullptr || !control->button()) return "tap on nothing";
    std::string select =
        action.slot == 0 ? "" : "select slot " + std::to_string(action.slot) + ", then ";
    return select + "tap " + control->name() + " (" + describe_bindings(*control) + ")";
}

}  // namespace yashiki::solver
