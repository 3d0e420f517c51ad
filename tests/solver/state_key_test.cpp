// The state key: what tells states apart, and what it leaves out.
#include <gtest/gtest.h>

#include "inventory/item_manager.h"
#include "puzzles/button_pass_manager.h"
#include "solver/live_game.h"
#include "solver/reach.h"
#include "views/move_manager.h"

namespace yashiki::solver {
namespace {

// Drives a live game through its solver-facing key and compares the key before and after one
// change. SetUp must start a new game without an error before a test may touch live_, which the
// helpers share. The tests change the game by a tap, a direct field write or a scheduled call, and
// then settle or tick it before the key is read again.
class StateKeyTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(live_.new_game().has_value()); }
    template <class T>
    T& component(std::string_view type) {
        return *dynamic_cast<T*>(live_.game().find_component(type));
    }
    // The hit test is built anew for the game's present state, so Back has to be reachable there:
    // the result is dereferenced unchecked.
    StateKey back() {
        live_.tap(HitTest(live_.game()).find("MoveManager", "PushButtonBack")->point);
        return live_.key();
    }
    LiveGame live_{YASHIKI_SOURCE_ASSETS_DIR};
};

TEST_F(StateKeyTest, AViewAndTheWayBackToIt) {
    StateKey first = live_.key();
    StateKey turned = back();
    EXPECT_NE(turned, first);
    EXPECT_EQ(back(), first);
}

TEST_F(StateKeyTest, ASettledStateKeepsItsKeyFrameAfterFrame) {
    StateKey first = live_.key();
    for (int i = 0; i < 90; ++i) {
        live_.game().tick(LiveGame::kFrameSeconds);
        ASSERT_EQ(live_.key(), first) << "frame " << i;
    }
}

TEST_F(StateKeyTest, AStoneOnTheBoardCounts) {
    StateKey first = live_.key();
    // The field is written behind the game's back, so settle() runs before the key is read.
    component<ItemManager>("ItemManager").Isi_In[1] = 2;
    live_.settle();
    EXPECT_NE(live_.key(), first);
}

TEST_F(StateKeyTest, TheCandlesDoNot) {
    StateKey first = live_.key();
    component<ButtonPassManager>("ButtonPassManager").Candle_In[0] = 1;
    live_.settle();
    EXPECT_EQ(live_.key(), first);
}

TEST_F(StateKeyTest, AStepUnderWayCounts) {
    StateKey first = live_.key();
    auto& move = component<MoveManager>("MoveManager");
    // One tick without settle() leaves the scheduled step pending, and that pending step is what
    // must alter the key.
    live_.game().schedule(move, "AAAFADE_0", 1);
    live_.game().tick(LiveGame::kFrameSeconds);
    EXPECT_NE(live_.key(), first);
}

}  // namespace
}  // namespace yashiki::solver
