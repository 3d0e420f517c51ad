// The three lock chains of the real game scene in time: the code cleared and
// the blocker shown from the tap, the fade at the first step, the view moved
// past the lock at the fade's midpoint only if the player is still at it, and
// the flag set, the blocker lifted, at the second step.
#include <string>

#include "views/fade_sequence.h"
#include "views/game_scene_fixture.h"
#include "views/lock_table.h"
#include "views/table_state.h"

namespace yashiki::testing {
namespace {

class LockChains : public GameSceneTest {
  protected:
    void ready(const LockChain& chain) {
        settle();
        const LockRow& lock = kLocks[chain.lock - 1];
        enter(kLockPlaces[chain.lock - 1].closed);
        mm().lock_flag(chain.lock) = 0;
        for (std::size_t i = 0; i < lock.further.count; ++i)
            field_of(lock.further.all[i], mm(), items()) = satisfying(lock.further.all[i]);
        buttonNo() = lock.code == kCodeNotRead ? 2 : lock.code;
    }
    // Runs frames until `seconds` after the tap, checking the flag is still
    // closed and the blocker shown on every one of them.
    void hold_until(const LockChain& chain, double tapped, double seconds) {
        while (game().time() < tapped + seconds) {
            frames();
            if (game().time() >= tapped + seconds) break;
            ASSERT_EQ(mm().lock_flag(chain.lock), 0) << chain.first << " at " << game().time();
            ASSERT_TRUE(shown("No_Back")) << chain.first << " at " << game().time();
        }
    }
};

TEST_F(LockChains, TheFlagWaitsForTheSecondStepWhileTheFadeMovesPastTheLock) {
    for (const LockChain& chain : kLockChains) {
        ready(chain);
        std::string closed = wall();
        std::string_view behind = fade_switch_for(closed, 0)->to;
        long unlocks = times_played(mm().unlock);
        double tapped = game().time();
        call(open_control_name(chain.lock));
        EXPECT_EQ(buttonNo(), 0) << chain.first;
        EXPECT_EQ(mm().NoBack_In, 1) << chain.first;
        EXPECT_EQ(times_played(mm().unlock), unlocks + 1) << chain.first;
        EXPECT_EQ(wall(), closed) << "the open control does not change the view";
        hold_until(chain, tapped, chain.first_after - kFrame);
        EXPECT_EQ(mm().NoBack2_In, 0) << chain.first << " has not faded yet";
        hold_until(chain, tapped, chain.first_after);
        EXPECT_EQ(mm().NoBack2_In, 1) << chain.first << " starts the fade";
        frames(kFadeMidStep - 1);
        EXPECT_EQ(wall(), closed) << chain.first;
        frames();
        EXPECT_EQ(wall(), behind) << chain.first;
        EXPECT_EQ(stage(), stage_position(*find_view(behind))) << chain.first;
        double second = chain.first_after + chain.second_after;
        hold_until(chain, tapped, second - kFrame);
        long second_sounds =
            chain.second_sound == kSilent ? 0 : times_played(mm().*chain.second_sound);
        hold_until(chain, tapped, second);
        EXPECT_EQ(mm().lock_flag(chain.lock), 1) << chain.second;
        EXPECT_EQ(mm().NoBack_In, 0) << chain.second;
        if (chain.second_sound != kSilent) {
            EXPECT_EQ(times_played(mm().*chain.second_sound), second_sounds + 1) << chain.second;
        }
        frames();
        EXPECT_FALSE(shown("No_Back")) << chain.second;
    }
}

TEST_F(LockChains, LeavingTheCloseUpBeforeTheMidpointKeepsTheViewButTheLockStillOpens) {
    for (const LockChain& chain : kLockChains) {
        ready(chain);
        double tapped = game().time();
        call(open_control_name(chain.lock));
        call("PushButtonBack");
        std::string parent = wall();
        run_until(tapped, chain.first_after + kFadeLastStep * kFadeStepSeconds + 0.1);
        EXPECT_EQ(wall(), parent) << chain.first;
        run_until(tapped, chain.first_after + chain.second_after);
        EXPECT_EQ(mm().lock_flag(chain.lock), 1) << chain.second;
    }
}

TEST_F(LockChains, ATapDuringChainSixStartsItAgainButFourAndFifteenNeedTheirCodeAgain) {
    for (const LockChain& chain : kLockChains) {
        ready(chain);
        call(open_control_name(chain.lock));
        call(open_control_name(chain.lock));
        EXPECT_EQ(pending(chain.first), chain.lock == 6 ? 2u : 1u) << chain.first;
    }
}

}  // namespace
}  // namespace yashiki::testing
