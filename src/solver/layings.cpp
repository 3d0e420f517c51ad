// Reading the placement boards' conditions from the lock table.
#include "solver/layings.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "views/lock_table.h"

namespace yashiki::solver {

namespace {

// Judges how items lie on the two boards by the conditions found in kLocks. boards_of takes what
// the boards hold from the game, and laid_in_order hands each filled spot to in_order, which looks
// up that spot's condition and those of the spots before it. The index into kBoards is also the
// index into Boards::spots, so both must keep the same order.
constexpr std::array<IntList ItemManager::*, 2> kBoards = {&ItemManager::Isi_In,
                                                           &ItemManager::Set_In};

// The condition a lock sets on a spot of a board, if one does.
std::optional<Condition> condition_on(std::size_t board, std::size_t spot) {
    for (const LockRow& row : kLocks)
        for (std::size_t i = 0; i < row.further.count; ++i) {
            // The first matching row answers, so a spot that several rows read is judged by the
            // earliest of them.
            const Condition& c = row.further.all[i];
            if (c.spots == kBoards[board] && c.spot == spot) return c;
        }
    return std::nullopt;
}

bool wants(const Condition& c, int kind) {
    // With value 0 and equal false, kind 3 gives false == false and is wanted, while kind 0 is
    // not; with equal true only the value itself passes.
    return (kind == c.value) == c.equal;
}

bool alike(const Condition& a, const Condition& b) {
    return a.equal == b.equal && a.value == b.value;
}

bool in_order(std::size_t board, const IntList& spots, std::size_t spot) {
    const int kind = spots[spot];
    auto wanted = condition_on(board, spot);
    // An item on a spot without a condition puts the whole board out of order.
    if (!wanted || !wants(*wanted, kind)) return false;
    for (std::size_t earlier = 0; earlier < spot; ++earlier) {
        auto other = condition_on(board, earlier);
        if (!other || !alike(*other, *wanted)) continue;
        // An empty alike spot before this one is a gap. Where kinds are free they must not fall: 2
        // then 5 passes, 5 then 2 fails at the second spot, and two equal kinds pass.
        if (spots[earlier] == 0 || (!wanted->equal && spots[earlier] > kind)) return false;
    }
    return true;
}

}  // namespace

Boards boards_of(const Game& game) {
    Boards boards;
    auto* items = dynamic_cast<const ItemManager*>(game.find_component("ItemManager"));
    if (items == nullptr) return boards;
    for (std::size_t b = 0; b < kBoards.size(); ++b)
        boards.spots[b] = items->*kBoards[b];
    return boards;
}

bool laid_in_order(const Boards& boards) {
    // Empty spots are skipped here; they count only as gaps before a filled one.
    for (std::size_t b = 0; b < kBoards.size(); ++b)
        for (std::size_t spot = 0; spot < boards.spots[b].size(); ++spot)
            if (boards.spots[b][spot] != 0 && !in_order(b, boards.spots[b], spot)) return false;
    return true;
}

bool is_placement(const SceneObject& control) {
    const auto& bindings = control.button()->on_tap;
    return std::any_of(bindings.begin(), bindings.end(), [](const HandlerBinding& b) {
        std::string_view handler = b.handler->name;
        return b.component->type().name == "ItemManager" &&
               (handler.starts_with("ASet_") || handler.starts_with("AIsi_"));
    });
}

}  // namespace yashiki::solver
