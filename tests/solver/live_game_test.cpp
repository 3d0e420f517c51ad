// The solver compares states by key across games, so a game must play the
// same from the same start every time.
#include "solver/live_game.h"

#include <gtest/gtest.h>

#include "solver/actions.h"

namespace yashiki::solver {
namespace {

TEST(SolverLiveGameTest, NewGamesAndTheirActionsRepeatExactly) {
    LiveGame first(YASHIKI_SOURCE_ASSETS_DIR);
    ASSERT_EQ(first.new_game(), std::nullopt);
    StateKey start = first.key();
    std::vector<Action> actions = available_actions(first.game());
    ASSERT_FALSE(actions.empty());
    for (int round = 0; round < 3; ++round) {
        for (const Action& action : actions) {
            LiveGame a(YASHIKI_SOURCE_ASSETS_DIR), b(YASHIKI_SOURCE_ASSETS_DIR);
            ASSERT_EQ(a.new_game(), std::nullopt);
            ASSERT_EQ(b.new_game(), std::nullopt);
            EXPECT_EQ(a.key(), start);
            apply(a, action);
            apply(b, action);
            EXPECT_EQ(a.key(), b.key()) << describe(a.game(), action);
        }
    }
}

}  // namespace
}  // namespace yashiki::solver
