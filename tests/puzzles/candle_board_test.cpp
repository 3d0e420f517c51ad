// The candle board on the real scene: lit in order it counts the code up to
// 6; out of order it waits for all six and goes dark 0.38 s later, once per
// press that found all six lit; lock 1 and a selected slot silence it.
#include <string>
#include <vector>

#include "puzzles/board_scene.h"

namespace yashiki::testing {
namespace {

class CandleTest : public BoardTest {
  protected:
    // Candles are numbered from 1 in the handler names, while Candle_Go and Candle_In are indexed
    // from 0.
    void light(int candle) { press("Push_Candle_" + std::to_string(candle)); }
    void light_all(const std::vector<int>& order) {
        for (int c : order)
            light(c);
    }
    // Counts from Candle_In and checks on the way that each candle's object is shown exactly when
    // its state is 1. The check is an EXPECT because ASSERT macros need a function that returns
    // void.
    int lit_count() {
        int n = 0;
        for (std::size_t k = 0; k < 6; ++k) {
            EXPECT_EQ(pass().Candle_Go[k]->shown(), pass().Candle_In[k] == 1) << "candle " << k + 1;
            n += pass().Candle_In[k];
        }
        return n;
    }
};

struct CandleCase {
    std::vector<int> candles;
    std::vector<int> codes;  // after each press
    // The code before the first press, to show what a candle does to a value that is already
    // there.
    int start = 0;
};

void PrintTo(const CandleCase& c, std::ostream* os) {
    *os << "candles";
    for (int k : c.candles)
        *os << ' ' << k;
    *os << " from " << c.start;
}

class CandleOrder : public CandleTest, public ::testing::WithParamInterface<CandleCase> {};

TEST_P(CandleOrder, GivesTheCodesAlongTheWay) {
    const CandleCase& c = GetParam();
    pass().buttonNo = c.start;
    for (std::size_t i = 0; i < c.candles.size(); ++i) {
        light(c.candles[i]);
        EXPECT_EQ(pass().buttonNo, c.codes[i]) << "after press " << i + 1;
        EXPECT_TRUE(pass().Candle_Go[c.candles[i] - 1]->shown());
    }
    // Holds because no case repeats a candle or fills the board out of order, so no reset puts one
    // out.
    EXPECT_EQ(lit_count(), static_cast<int>(c.candles.size()));
    EXPECT_EQ(times_played(pass().fire), static_cast<long>(c.candles.size()));
}

// The code follows the unbroken run from candle 1 and stands still once a candle is lit ahead of
// its turn: 1 2 4 3 gives 1 2 2 2, as 4 came before 3. It is written, not incremented, so candle 1
// turns a starting 4 into 1.
INSTANTIATE_TEST_SUITE_P(Orders, CandleOrder,
                         ::testing::Values(CandleCase{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
                                           CandleCase{{2, 1}, {0, 0}}, CandleCase{{1}, {1}, 4},
                                           CandleCase{{1, 3, 2}, {1, 1, 1}},
                                           CandleCase{{1, 2, 4, 3}, {1, 2, 2, 2}}));

TEST_F(CandleTest, OutOfOrderAllSixStayLitForTheDelayThenGoOut) {
    light_all({2, 1, 3, 4, 5, 6});
    EXPECT_EQ(pass().buttonNo, 0);
    // Just short of the 0.38 s delay; the next wait ends 0.4 s after the last press, just past it.
    wait(0.35);
    EXPECT_EQ(lit_count(), 6);
    wait(0.05);
    EXPECT_EQ(lit_count(), 0);
    EXPECT_EQ(pass().buttonNo, 0);
    EXPECT_EQ(times_played(pass().fire), 6);
}

TEST_F(CandleTest, ATapOnALitCandleAfterCodeSixResetsTheBoard) {
    light_all({1, 2, 3, 4, 5, 6});
    light(3);
    // One reset in all: the six presses in order scheduled none, and the tap on the lit candle
    // scheduled this one without a sound.
    EXPECT_EQ(pending("Candle_Miss"), 1u);
    EXPECT_EQ(times_played(pass().fire), 6);
    wait(0.4);
    EXPECT_EQ(lit_count(), 0);
    EXPECT_EQ(pass().buttonNo, 0);
}

// With the last press of light_all at t, the first reset is due at t + 0.38 and the second, from
// the tap at t + 0.225, at t + 0.605. Candle 1 is lit at t + 0.45, between the two, and the final
// check at t + 0.65 finds it dark again.
TEST_F(CandleTest, TwoTapsScheduleTwoResetsAndTheSecondPutsOutACandleLitBetween) {
    light_all({6, 5, 4, 3, 2, 1});  // the last press schedules the first reset
    wait(0.2);
    light(2);  // the second reset
    wait(0.2);
    EXPECT_EQ(lit_count(), 0);
    light(1);
    EXPECT_EQ(pass().buttonNo, 1);
    EXPECT_EQ(lit_count(), 1);
    wait(0.2);
    EXPECT_EQ(lit_count(), 0);
    EXPECT_EQ(pass().buttonNo, 0);
}

TEST_F(CandleTest, WithLockOneOpenATapChangesNothing) {
    mm().t1open = 1;
    // Not 0 and not 1, so both a reset and the 1 that candle 1 would write can be seen.
    pass().buttonNo = 2;
    light(1);
    EXPECT_EQ(lit_count(), 0);
    EXPECT_EQ(pass().buttonNo, 2);
    EXPECT_EQ(plays(), 0);
}

TEST_F(CandleTest, WithASlotSelectedATapChangesNothing) {
    light(1);
    items().item_Flame_Set = 4;
    light(2);
    EXPECT_EQ(lit_count(), 1);
    EXPECT_EQ(pass().buttonNo, 1);
    EXPECT_EQ(plays(), 1);
}

}  // namespace
}  // namespace yashiki::testing
