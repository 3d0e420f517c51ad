// The solver's hit test answers as the game's does, and the points it finds
// reach the controls they were found for.
#include "solver/reach.h"

#include <gtest/gtest.h>

#include "inventory/item_manager.h"
#include "solver/actions.h"
#include "solver/live_game.h"

namespace yashiki::solver {
namespace {

constexpr float kStep = 12;

void expect_same_hits(const Game& game) {
    HitTest hits(game);
    Size canvas = game.scene().canvas();
    for (float x = -canvas.width / 2; x < canvas.width / 2; x += kStep)
        for (float y = -canvas.height / 2; y < canvas.height / 2; y += kStep)
            ASSERT_EQ(hits.control_at({x, y}), game.control_at({x, y})) << x << " " << y;
    for (const Reachable& r : hits.reachable_controls())
        EXPECT_EQ(game.control_at(r.point), r.control) << r.control->name();
}

class ReachTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(live_.new_game().has_value()); }
    LiveGame live_{YASHIKI_SOURCE_ASSETS_DIR};
};

TEST_F(ReachTest, AgreesWithTheGameInTheFirstView) {
    expect_same_hits(live_.game());
    EXPECT_GT(HitTest(live_.game()).reachable_controls().size(), 3u);
}

TEST_F(ReachTest, AgreesWithTheGameUnderEachPanel) {
    // An item in hand, selected, so that its close-up can be opened.
    dynamic_cast<ItemManager*>(live_.game().find_component("ItemManager"))->haveItem1 = 1;
    live_.settle();
    ASSERT_TRUE(tap_handler(live_, "ItemManager", "PushItem1sentaku"));
    for (const RoundTrip& trip : round_trips()) {
        ASSERT_TRUE(tap_handler(live_, trip.type, trip.open)) << trip.what;
        expect_same_hits(live_.game());
        ASSERT_TRUE(tap_handler(live_, trip.type, trip.close)) << trip.what;
    }
}

TEST_F(ReachTest, AgreesWithTheGameInEveryViewOfTheFirstSteps) {
    for (const Action& action : available_actions(live_.game())) {
        ASSERT_FALSE(live_.new_game().has_value());
        apply(live_, action);
        expect_same_hits(live_.game());
    }
}

}  // namespace
}  // namespace yashiki::solver
