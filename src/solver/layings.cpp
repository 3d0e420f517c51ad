// Reading the placement boards' conditions from the lock table.
#include "solver/layings.h"

#include <optional>

#include "views/lock_table.h"

namespace yashiki::solver {

namespace {

constexpr std::array<IntList ItemManager::*, 2> kBoards = {&ItemManager::Isi_In,
                                                           &ItemManager::Set_In};

// The condition a lock sets on a spot of a board, if one does.
std::optional<Condition> condition_on(std::size_t board, std::size_t spot) {
    for (const LockRow& row : kLocks)
        for (std::size_t i = 0; i < row.further.count; ++i) {
            const Condition& c = row.further.all[i];
            if (c.spots == kBoards[board] && c.spot == spot) return c;
        }
    return std::nullopt;
}

bool wants(const Condition& c, int kind) {
    return (kind == c.value) == c.equal;
}

bool alike(const Condition& a, const Condition& b) {
    return a.equal == b.equal && a.value == b.value;
}

Laying laying_on(std::size_t board, const IntList& before, std::size_t spot, int kind) {
    auto wanted = condition_on(board, spot);
    if (!wanted || !wants(*wanted, kind)) return Laying::Aside;
    for (std::size_t earlier = 0; earlier < spot; ++earlier) {
        auto other = condition_on(board, earlier);
        if (!other || !alike(*other, *wanted)) continue;
        if (before[earlier] == 0) return Laying::Aside;
        // Spots that take any kind take them in the order of their kinds.
        if (!wanted->equal && before[earlier] > kind) return Laying::Aside;
    }
    return Laying::Right;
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

Laying laying_between(const Boards& before, const Boards& after) {
    for (std::size_t b = 0; b < kBoards.size(); ++b) {
        const IntList& was = before.spots[b];
        const IntList& is = after.spots[b];
        for (std::size_t spot = 0; spot < is.size() && spot < was.size(); ++spot)
            if (was[spot] == 0 && is[spot] != 0) return laying_on(b, was, spot, is[spot]);
    }
    return Laying::None;
}

}  // namespace yashiki::solver
