// Working out each board's presses from the board tables.
#include "solver/boards.h"

#include <array>
#include <deque>
#include <map>
#include <set>

#include "puzzles/board_tables.h"
#include "views/lock_table.h"

namespace yashiki::solver {

namespace {

using Pass = ButtonPassManager;

// The name each board's handlers carry, in the order of the tables' rows.
constexpr std::array<std::string_view, 9> kPictureLabels = {"Change1", "Change2", "Change3",
                                                            "Change4", "Change5", "Iroiro1",
                                                            "Iroiro2", "Iroiro3", "Iroiro4"};
// Each label sits at its board's row in the table, so a row moved in `kLampBoards` needs its label
// moved with it. The number at the end of a label is read as part of the handler name, not as a
// row: "Tentou1" is row 0.
constexpr std::array<std::string_view, 4> kLampLabels = {"Tentou1", "Tentou2", "Tentou3",
                                                         "Tentou4"};
constexpr std::array<std::string_view, 4> kKeypadLabels = {"Tika1", "Tika2", "Tika3", "Tika4"};
constexpr std::array<std::string_view, 3> kButtonLabels = {"Button1", "Button2", "Button3"};
// Only the lengths are compared here. Two rows swapped in a table still compile, but the labels,
// and the handlers found through them, would then belong to the wrong boards.
static_assert(kPictureLabels.size() == boards::kPictureBoards.size() &&
              kLampLabels.size() == boards::kLampBoards.size() &&
              kKeypadLabels.size() == boards::kKeypads.size() &&
              kButtonLabels.size() == boards::kButtonBoards.size());

// The lit-lamp and shown-picture boards open their lock with this code.
constexpr int kSolvedCode = 1;
// Codes are small; a search never needs to look further.
constexpr int kMaxCode = 16;

// A handler of "Tika1" key 2 is named "<prefix>Tika1_2" or, for the button
// boards, "<prefix>ButtonPass1_2": the word, perhaps "Pass", the number, the key.
bool names_control(std::string_view handler, std::string_view label, std::size_t index) {
    // The label must hold a digit: without one, the `substr` that starts there would throw.
    std::size_t digit = label.find_first_of("0123456789");
    std::string_view word = label.substr(0, digit);
    // "Tika1" with index 1 gives the word "Tika" and the suffix "1_2"; handler keys count from 1,
    // indexes from 0.
    std::string suffix = std::string(label.substr(digit)) + "_" + std::to_string(index + 1);
    if (!handler.ends_with(suffix)) return false;
    std::string_view rest = handler.substr(0, handler.size() - suffix.size());
    // The word must stand right before the number, so a handler ending in "Tika11_2" is not taken
    // for "Tika1": what remains of it ends in "Tika1", not "Tika".
    return rest.ends_with(word) || rest.ends_with(std::string(word) + "Pass");
}

// The shortest presses that step the code from `from` to `to` by the rules.
template <std::size_t N>
std::optional<std::vector<std::size_t>> code_path(const std::array<boards::StepRule, N>& rules,
                                                  std::size_t count, int from, int to) {
    // Maps a code to the code before it and the key that led there. It also serves as the set of
    // codes already seen, so each is queued once and the search ends even when the rules run in
    // circles.
    std::map<int, std::pair<int, std::size_t>> came_from;
    std::deque<int> queue{from};
    came_from[from] = {from, 0};
    // Codes are met in order of the number of presses, so the first way recorded to `to` is a
    // shortest one. When `from` equals `to` the loop is skipped and the path is empty.
    while (!queue.empty() && !came_from.contains(to)) {
        int code = queue.front();
        queue.pop_front();
        for (std::size_t k = 0; k < count; ++k) {
            int next = rules[k].apply(code);
            if (next < 0 || next > kMaxCode || came_from.contains(next)) continue;
            came_from[next] = {code, k};
            queue.push_back(next);
        }
    }
    if (!came_from.contains(to)) return std::nullopt;
    std::vector<std::size_t> presses;
    // Walks back from the goal, so each key goes in at the front: if key 0 led to a middle code
    // and key 1 from there to `to`, the result is {0, 1}.
    for (int code = to; code != from; code = came_from[code].first)
        presses.insert(presses.begin(), came_from[code].second);
    return presses;
}

// Takes one press for each lamp that differs from the pattern. States 1, 0, 1 against the pattern
// 1, 1, 0 give the presses {1, 2}; a lamp the list has no entry for counts as 0.
std::optional<std::vector<std::size_t>> lamp_presses(const boards::LampBoard& board,
                                                     const Pass& pass) {
    std::vector<std::size_t> presses;
    const IntList& states = pass.*board.states;
    for (std::size_t k = 0; k < board.lamp_count; ++k)
        if ((k < states.size() ? states[k] : 0) != board.pattern[k]) presses.push_back(k);
    // Already lit right: the code comes back with one lamp switched off and on.
    if (presses.empty()) presses = {0, 0};
    return presses;
}

// Finds where in its cycle a tile stands by comparing the picture it shows with the first `cycle`
// entries. A missing tile, one without an image or one showing some other picture has no position,
// and its board then gets no presses.
std::optional<std::size_t> tile_entry(const SceneObject* tile, const PictureList& pictures,
                                      std::size_t cycle) {
    if (tile == nullptr || !tile->image()) return std::nullopt;
    for (std::size_t i = 0; i < cycle && i < pictures.size(); ++i)
        if (pictures[i] == tile->image()->picture) return i;
    return std::nullopt;
}

std::optional<std::vector<std::size_t>> picture_presses(const boards::PictureBoard& board,
                                                        const Pass& pass) {
    std::vector<std::size_t> presses;
    const ObjectList& tiles = pass.*board.tiles;
    for (std::size_t t = 0; t < board.tile_count; ++t) {
        const PictureList& pictures = pass.*board.pictures[t];
        // A list shorter than the board's cycle shortens the cycle for that tile. If the list is
        // empty, the check below returns before anything is divided by zero.
        std::size_t cycle = std::min(board.cycle, pictures.size());
        auto entry = tile_entry(t < tiles.size() ? tiles[t] : nullptr, pictures, cycle);
        if (!entry || board.targets[t] >= cycle) return std::nullopt;
        // Counts the steps forward from the shown entry to the target, going round the end if
        // needed: in a cycle of 4, entry 3 to target 1 is (1 + 4 - 3) % 4 = 2 presses. Adding the
        // cycle first keeps the unsigned subtraction from wrapping.
        presses.insert(presses.end(), (board.targets[t] + cycle - *entry) % cycle, t);
    }
    // Already showing the solution: one tile goes once round its cycle.
    if (presses.empty()) presses.assign(std::min(board.cycle, (pass.*board.pictures[0]).size()), 0);
    return presses;
}

// A lock without a row in `kLocks` falls back to the code 1.
int lock_code(int lock) {
    for (const LockRow& row : kLocks)
        if (row.lock == lock) return row.code;
    return kSolvedCode;
}

// Locks count from 1 and their flags from 0, so lock 3 reads flag 2. Lock 0 has no flag: a picture
// board then answers by its own guard, and any other board counts as not open.
bool lock_open(BoardRef board, const MoveManager& move) {
    int lock = board_lock(board);
    if (board.family == Family::Picture && lock == 0)
        return move.*boards::kPictureBoards[board.row].guard != 0;
    return lock != 0 && move.*kLockFlags.at(static_cast<std::size_t>(lock - 1)) != 0;
}

}  // namespace

// The list is built on the first call and kept, so the reference stays valid. Initialising a local
// static is safe when several workers call at once.
const std::vector<BoardRef>& all_boards() {
    static const std::vector<BoardRef> boards = [] {
        std::vector<BoardRef> all;
        for (std::size_t i = 0; i < boards::kPictureBoards.size(); ++i)
            all.push_back({Family::Picture, i});
        for (std::size_t i = 0; i < boards::kLampBoards.size(); ++i)
            all.push_back({Family::Lamp, i});
        for (std::size_t i = 0; i < boards::kKeypads.size(); ++i)
            all.push_back({Family::Keypad, i});
        for (std::size_t i = 0; i < boards::kButtonBoards.size(); ++i)
            all.push_back({Family::Button, i});
        return all;
    }();
    return boards;
}

// The default branch stands for `Button` here and in the other switches on the family. A new
// family would land there without an error and index the button tables.
std::string_view board_label(BoardRef board) {
    switch (board.family) {
        case Family::Picture:
            return kPictureLabels[board.row];
        case Family::Lamp:
            return kLampLabels[board.row];
        case Family::Keypad:
            return kKeypadLabels[board.row];
        default:
            return kButtonLabels[board.row];
    }
}

int board_lock(BoardRef board) {
    switch (board.family) {
        case Family::Picture:
            return boards::kPictureBoards[board.row].lock;
        case Family::Lamp:
            return boards::kLampBoards[board.row].lock;
        case Family::Keypad:
            return boards::kKeypads[board.row].lock;
        default:
            return boards::kButtonBoards[board.row].lock;
    }
}

// Only keypads and button boards look their code up by lock.
int board_code(BoardRef board) {
    if (board.family == Family::Keypad || board.family == Family::Button)
        return lock_code(board_lock(board));
    return kSolvedCode;
}

std::size_t control_count(BoardRef board) {
    switch (board.family) {
        case Family::Picture:
            return boards::kPictureBoards[board.row].tile_count;
        case Family::Lamp:
            return boards::kLampBoards[board.row].lamp_count;
        case Family::Keypad:
            return boards::kKeypads[board.row].key_count;
        default:
            return boards::kButtonBoards[board.row].button_count;
    }
}

namespace {

// Returns the first handler that fits, or an empty view when none does.
std::string_view find_board_handler(BoardRef board, std::size_t index) {
    for (const HandlerDesc& h : Pass::type_info().handlers)
        if (names_control(h.name, board_label(board), index)) return h.name;
    return {};
}

}  // namespace

// Looked up by name once: the solver asks for them at every state.
std::string_view board_handler(BoardRef board, std::size_t index) {
    static const auto table = [] {
        std::map<std::pair<Family, std::size_t>, std::vector<std::string_view>> names;
        for (BoardRef b : all_boards())
            for (std::size_t k = 0; k < control_count(b); ++k)
                names[{b.family, b.row}].push_back(find_board_handler(b, k));
        return names;
    }();
    // A row outside its table, or an index past the board's controls, gives an empty view instead
    // of an error.
    auto it = table.find({board.family, board.row});
    if (it == table.end() || index >= it->second.size()) return {};
    return it->second[index];
}

bool is_board_press(std::string_view handler) {
    static const std::set<std::string_view> presses = [] {
        std::set<std::string_view> all;
        for (BoardRef board : all_boards())
            for (std::size_t k = 0; k < control_count(board); ++k)
                all.insert(board_handler(board, k));
        return all;
    }();
    return presses.contains(handler);
}

// Covers the tile boards only; candles have no `BoardRef` and go through `candle_count` and
// `candle_handler`.
bool is_toy_board(BoardRef board) {
    return board.family == Family::Picture && board_lock(board) == 0;
}

std::size_t candle_count() {
    return boards::kCandles;
}

std::string_view candle_handler(std::size_t index) {
    static const auto names = [] {
        std::vector<std::string_view> found;
        for (std::size_t k = 0; k < boards::kCandles; ++k) {
            const std::string suffix = "Candle_" + std::to_string(k + 1);
            std::string_view name;
            for (const HandlerDesc& h : Pass::type_info().handlers)
                if (name.empty() && h.name.ends_with(suffix)) name = h.name;
            // A candle without a handler still adds its empty name, so that position k stays
            // candle k.
            found.push_back(name);
        }
        return found;
    }();
    return index < names.size() ? names[index] : std::string_view{};
}

std::optional<std::vector<std::size_t>> solution_presses(BoardRef board, const Pass& pass,
                                                         const MoveManager& move) {
    // Checked first, so an open lock yields nullopt whatever the board shows. A caller can't tell
    // this from a board that no presses can solve.
    if (lock_open(board, move)) return std::nullopt;
    const int code = board_code(board);
    switch (board.family) {
        case Family::Picture:
            return picture_presses(boards::kPictureBoards[board.row], pass);
        case Family::Lamp:
            return lamp_presses(boards::kLampBoards[board.row], pass);
        case Family::Keypad: {
            const boards::Keypad& pad = boards::kKeypads[board.row];
            // Keypads and button boards both start from `pass.buttonNo`, the code as it stands
            // now, so the presses hold only until that code changes.
            return code_path(pad.rules, pad.key_count, pass.buttonNo, code);
        }
        default: {
            const boards::ButtonBoard& b = boards::kButtonBoards[board.row];
            return code_path(b.rules, b.button_count, pass.buttonNo, code);
        }
    }
}

}  // namespace yashiki::solver
