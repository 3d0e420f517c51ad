// Which boards the explorer follows in full: those laid as a lock can be
// opened from, the orb plate's kinds in one order only.
#include "solver/layings.h"

#include <gtest/gtest.h>

namespace yashiki::solver {
namespace {

constexpr std::size_t kStone = 0;
constexpr std::size_t kOrbs = 1;

Boards with(std::size_t board, IntList spots) {
    Boards boards{{IntList(6, 0), IntList(6, 0)}};
    boards.spots[board] = std::move(spots);
    return boards;
}

TEST(SolverLayingsTest, FollowsOnlyBoardsLaidAsALockCanBeOpenedFrom) {
    struct Case {
        const char* what;
        std::size_t board;
        IntList spots;
        bool in_order;
    };
    const Case cases[] = {
        {"empty boards", kStone, {0, 0, 0, 0, 0, 0}, true},
        {"the stone its spot wants", kStone, {3, 0, 0, 0, 0, 0}, true},
        {"all three stones", kStone, {3, 0, 0, 0, 1, 2}, true},
        {"another stone there", kStone, {1, 0, 0, 0, 0, 0}, false},
        {"a spot no lock reads", kStone, {0, 1, 0, 0, 0, 0}, false},
        {"an orb on the first spot", kOrbs, {2, 0, 0, 0, 0, 0}, true},
        {"an orb past an empty spot", kOrbs, {0, 0, 0, 2, 0, 0}, false},
        {"orbs in their order", kOrbs, {1, 0, 0, 2, 0, 3}, true},
        {"orbs out of order", kOrbs, {2, 0, 0, 1, 0, 0}, false},
        {"an orb on a spot no lock reads", kOrbs, {1, 2, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(laid_in_order(with(c.board, c.spots)), c.in_order) << c.what;
}

}  // namespace
}  // namespace yashiki::solver
