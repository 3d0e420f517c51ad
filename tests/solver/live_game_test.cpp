// The solver compares states by key across games, so a game must play the
// same from the same start every time.
#include "solver/live_game.h"

#include <gtest/gtest.h>

#include "solver/actions.h"
#include "views/move_manager.h"

namespace yashiki::solver {
namespace {

// Checks that the game behind the solver is repeatable, and that a watched tap records what a quit
// during its chain would leave saved. The first test compares state keys between separately
// started games, before and after the same action. The second continues from chosen save values,
// brings up a view, selects an item, and reads the quit points gathered while it is used.
TEST(SolverLiveGameTest, NewGamesAndTheirActionsRepeatExactly) {
    LiveGame first(YASHIKI_SOURCE_ASSETS_DIR);
    ASSERT_EQ(first.new_game(), std::nullopt);
    StateKey start = first.key();
    std::vector<Action> actions = available_actions(first.game());
    ASSERT_FALSE(actions.empty());
    for (int round = 0; round < 3; ++round) {
        for (const Action& action : actions) {
            // Both games are new for each action, so no earlier action can colour the keys
            // compared.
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

TEST(SolverLiveGameTest, AWatchedTapNotesWhatAQuitAfterEachFrameOfItsChainLeaves) {
    LiveGame live(YASHIKI_SOURCE_ASSETS_DIR);
    ASSERT_EQ(live.continue_from({{"KEY_DATE2", 1}, {"KEY_HAVEITEM8", 1}}), std::nullopt);
    Component& move = *live.game().find_component("MoveManager");
    // The view is set directly through the type's field table, so Display has to be called before
    // the tap for the scene to follow it.
    MoveManager::type_info().field("wallNo")->of<std::string>(move) = "TEN";
    MoveManager::type_info().handler("Display")->call(move);
    live.settle();
    ASSERT_TRUE(tap_handler(live, "ItemManager", "PushItem8sentaku"));
    // Watching starts after the item is selected, so the quit points belong to the use alone.
    live.watch_quits(true);
    auto use = tap_handler(live, "ItemManager", "ABou_ari");
    live.watch_quits(false);
    ASSERT_TRUE(use);
    EXPECT_EQ(use->step.chain, "BOU_1");
    // The flag from the tap's own frame on, the handle from the chain's last step.
    const std::vector<QuitPoint>& quits = use->step.quits;
    ASSERT_EQ(quits.size(), 2u);
    EXPECT_EQ(quits[0].frames, 1);
    EXPECT_EQ(quits[0].values.at("KEY_BOU"), 1);
    EXPECT_EQ(quits[0].values.at("KEY_HAVEITEM9"), 0);
    // The sum is 241, and the tolerance accepts 240 to 242 frames.
    EXPECT_NEAR(quits[1].frames, 1 + 4 * 60, 1);
    EXPECT_EQ(quits[1].values.at("KEY_HAVEITEM9"), 1);
    EXPECT_GE(use->step.frames, quits[1].frames);

    auto unwatched = tap_handler(live, "ItemManager", "Push_About_Item_End");
    ASSERT_TRUE(unwatched);
    EXPECT_TRUE(unwatched->step.quits.empty());
}

}  // namespace
}  // namespace yashiki::solver
