// Which layings on the placement boards the explorer follows: those that can
// open a lock, once each, and the orb plate's kinds in one order only.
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

TEST(SolverLayingsTest, FollowsOnlyLayingsThatCanOpenALock) {
    struct Case {
        const char* what;
        std::size_t board;
        IntList before, after;
        Laying laying;
    };
    const Case cases[] = {
        {"nothing laid", kStone, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, Laying::None},
        {"an item taken back", kStone, {3, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, Laying::None},
        {"the stone its spot wants", kStone, {0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0}, Laying::Right},
        {"another stone there", kStone, {0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, Laying::Aside},
        {"a spot no lock reads", kStone, {0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, Laying::Aside},
        {"an orb on the first spot", kOrbs, {0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, Laying::Right},
        {"an orb past an empty spot", kOrbs, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 2, 0, 0}, Laying::Aside},
        {"orbs in their order", kOrbs, {2, 0, 0, 0, 0, 0}, {2, 0, 0, 3, 0, 0}, Laying::Right},
        {"orbs out of order", kOrbs, {2, 0, 0, 0, 0, 0}, {2, 0, 0, 1, 0, 0}, Laying::Aside},
        {"the last orb in order", kOrbs, {1, 0, 0, 2, 0, 0}, {1, 0, 0, 2, 0, 3}, Laying::Right},
    };
    for (const Case& c : cases)
        EXPECT_EQ(laying_between(with(c.board, c.before), with(c.board, c.after)), c.laying)
            << c.what;
}

}  // namespace
}  // namespace yashiki::solver
