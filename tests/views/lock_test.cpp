// The seventeen open controls of the real game scene, from the lock table: a
// wrong code, an open lock and each missing further condition change nothing
// and keep the code; the plain opening names its view at once and frames it
// 0.18 s later; locks 6 and 17 read no code; each lock's hotspot enters its
// closed close-up and, once open, its opened view.
#include <functional>
#include <string>

#include "views/game_scene_fixture.h"
#include "views/lock_table.h"
#include "views/table_state.h"

namespace yashiki::testing {
namespace {

// Any code a board can leave, 0 to 6.
constexpr int kCodes = 7;

// ready makes everything right for opening, so a test can spoil exactly one thing and know that
// the refusal comes from it. expect_refused then compares the scene before and after the tap.
class Locks : public GameSceneTest {
  protected:
    // Stands in the lock's closed close-up with everything in place for it to open.
    void ready(const LockRow& lock, int code) {
        settle();
        // Lock numbers start at 1 and the tables at 0, so lock 17 is found at index 16.
        enter(kLockPlaces[lock.lock - 1].closed);
        mm().lock_flag(lock.lock) = 0;
        mm().NoBack_In = 0;
        // Each further condition gets a value that meets it, so a lock without conditions simply
        // skips the loop.
        for (std::size_t i = 0; i < lock.further.count; ++i)
            field_of(lock.further.all[i], mm(), items()) = satisfying(lock.further.all[i]);
        buttonNo() = code;
    }
    // Locks that read no code get an arbitrary nonzero one, so that a code kept and a code cleared
    // to 0 can be told apart.
    int right_code(const LockRow& lock) { return lock.code == kCodeNotRead ? 3 : lock.code; }
    void open(const LockRow& lock) { call(open_control_name(lock.lock)); }

    // Taps the open control and checks that nothing at all changed.
    void expect_refused(const LockRow& lock, const std::string& why) {
        // Taken just before the tap, so the check works from any view, including the opened view
        // after a successful opening.
        std::string view = wall();
        Vec3 at = stage();
        int code = buttonNo();
        long played = plays();
        open(lock);
        std::string where = open_control_name(lock.lock) + ": " + why;
        EXPECT_EQ(wall(), view) << where;
        EXPECT_EQ(buttonNo(), code) << where;
        EXPECT_EQ(plays(), played) << where;
        EXPECT_EQ(mm().NoBack_In, 0) << where;
        // No step may be scheduled, which catches an opening that would only show later. This
        // needs a scene with nothing pending before the tap.
        EXPECT_EQ(pending_steps(), 0u) << where;
        frames(10);
        // The stage is compared only after some frames, so a layout that arrives late is noticed
        // too.
        EXPECT_EQ(stage(), at) << where;
    }
};

TEST_F(Locks, AWrongCodeChangesNothingAndTheCodeStays) {
    for (const LockRow& lock : kLocks) {
        if (lock.code == kCodeNotRead) continue;
        // For a lock with code 5 this tries 0, 1, 2, 3, 4 and 6. ready runs again each time, so
        // one code that wrongly opened the lock would not spoil the next try.
        for (int code = 0; code < kCodes; ++code) {
            if (code == lock.code) continue;
            ready(lock, code);
            expect_refused(lock, "code " + std::to_string(code));
            EXPECT_EQ(mm().lock_flag(lock.lock), 0);
        }
    }
}

TEST_F(Locks, AnOpenLockChangesNothingAndTheCodeStays) {
    for (const LockRow& lock : kLocks) {
        ready(lock, right_code(lock));
        // The flag is set after ready, which closes the lock. Code and conditions are all right,
        // so only the open flag can cause the refusal.
        mm().lock_flag(lock.lock) = 1;
        expect_refused(lock, "already open");
        EXPECT_EQ(mm().lock_flag(lock.lock), 1);
    }
}

// Breaks one condition at a time while the others stay met, which shows that each is needed on its
// own.
TEST_F(Locks, EachMissingFurtherConditionChangesNothingAndTheCodeStays) {
    int missing = 0;
    for (const LockRow& lock : kLocks)
        for (std::size_t i = 0; i < lock.further.count; ++i) {
            ready(lock, right_code(lock));
            const Condition& c = lock.further.all[i];
            // Overwrites the meeting value that ready has just written to the same field.
            field_of(c, mm(), items()) = violating(c);
            expect_refused(lock, "condition " + std::to_string(i) + " missing");
            EXPECT_EQ(mm().lock_flag(lock.lock), 0);
            ++missing;
        }
    // Pins the number of conditions, since a condition dropped from the table would otherwise just
    // shorten the loop without failing.
    EXPECT_EQ(missing, 11) << "locks 5, 10, 13, 14 and the two boards of 6 and 17";
}

TEST_F(Locks, APlainOpeningNamesTheViewAtOnceAndFramesIt018sLater) {
    for (const LockRow& lock : kLocks) {
        // Chain locks set their flag and change the view in later steps, so the immediate checks
        // below do not apply to them.
        if (lock.opened == kByChain) continue;
        ready(lock, right_code(lock));
        Vec3 closed = stage();
        // The expected clip is spelled out here instead of being read from the table, so a wrong
        // sound in a table row is caught as well.
        Clip sound =
            lock.lock == 12 || lock.lock == 14 ? &MoveManager::tana_Oto : &MoveManager::unlock;
        EXPECT_EQ(lock.sound, sound) << lock.lock;
        long played = times_played(mm().*sound);
        double tapped = game().time();
        open(lock);
        std::string where = open_control_name(lock.lock);
        EXPECT_EQ(wall(), lock.opened) << where;
        EXPECT_EQ(mm().lock_flag(lock.lock), 1) << where;
        EXPECT_EQ(buttonNo(), 0) << where;
        EXPECT_EQ(times_played(mm().*sound), played + 1) << where;
        run_until(tapped, kOpenedViewDelay - kFrame);
        // The view name has already changed, but the stage still frames the closed close-up until
        // the delay is over.
        EXPECT_EQ(stage(), closed) << where;
        run_until(tapped, kOpenedViewDelay);
        EXPECT_EQ(stage(), stage_position(*find_view(lock.opened))) << where;
        // Now the lock is open, the code is 0 and the view is the opened one; a further tap must
        // leave all three as they are.
        expect_refused(lock, "a second tap");
    }
}

TEST_F(Locks, TheStoneAndSetBoardLocksOpenWhateverTheCodeAndClearIt) {
    for (int lock : {6, 17})
        for (int code = 0; code < kCodes; ++code) {
            ready(kLocks[lock - 1], code);
            open(kLocks[lock - 1]);
            // Covers both ways of opening: a plain lock sets its flag within the tap, while a
            // chain first raises NoBack_In and sets the flag in its second step.
            bool opening = mm().lock_flag(lock) == 1 || mm().NoBack_In == 1;
            EXPECT_TRUE(opening) << lock << " with code " << code;
            EXPECT_EQ(buttonNo(), 0) << lock << " with code " << code;
            settle();
        }
}

// One hand-written state and whether the lock must open in it. The function writes the fields
// after the scene has restarted.
struct FurtherCase {
    int lock;
    int code;
    std::function<void(MoveManager&, ItemManager&)> state;
    bool opens;
};

// The other tests take conditions from the lock table and would follow a mistake in it; these
// cases state the fields and values by hand.
TEST_F(Locks, TheFurtherConditionsAreTheOnesTheDesignNames) {
    using M = MoveManager;
    using I = ItemManager;
    // Lock 13 refuses either item alone and opens with both. The set board opens with {1, 0, 0, 2,
    // 0, 3}, so empty places are allowed, while five 1s and a 0 at either end are refused.
    const FurtherCase cases[] = {
        {5, 5, [](M&, I&) {}, false},
        {5, 5, [](M& m, I&) { m.t4open = 1; }, true},
        {10, 6, [](M&, I&) {}, false},
        {10, 6, [](M&, I& i) { i.monaka_In = 1; }, true},
        {13, 1, [](M&, I& i) { i.haveItem15 = 1; }, false},
        {13, 1, [](M&, I& i) { i.haveItem18 = 1; }, false},
        {13, 1, [](M&, I& i) { i.haveItem15 = i.haveItem18 = 1; }, true},
        {14, 1, [](M&, I&) {}, false},
        {14, 1, [](M& m, I&) { m.sakura_In = 1; }, true},
        {6, 0, [](M&, I& i) { i.Isi_In = {3, 0, 0, 0, 1, 2}; }, true},
        {6, 0, [](M&, I& i) { i.Isi_In = {3, 3, 3, 3, 1, 1}; }, false},
        {6, 0, [](M&, I& i) { i.Isi_In = {3, 2, 1, 3, 2, 1}; }, false},
        {17, 0, [](M&, I& i) { i.Set_In = {1, 0, 0, 2, 0, 3}; }, true},
        {17, 0, [](M&, I& i) { i.Set_In = {1, 1, 1, 1, 1, 0}; }, false},
        {17, 0, [](M&, I& i) { i.Set_In = {0, 1, 1, 1, 1, 1}; }, false},
    };
    for (const FurtherCase& c : cases) {
        // Each case needs a fresh scene: haveItem15 left over from the first case of lock 13 would
        // let the second, which sets only haveItem18, open the lock.
        restart();
        enter(kLockPlaces[c.lock - 1].closed);
        c.state(mm(), items());
        buttonNo() = c.code;
        call(open_control_name(c.lock));
        bool opening = mm().lock_flag(c.lock) == 1 || mm().NoBack_In == 1;
        EXPECT_EQ(opening, c.opens) << "lock " << c.lock;
        // An opening clears the code and a refusal keeps it. For locks 6 and 17 the code is 0 in
        // both cases, so there the flags alone decide.
        EXPECT_EQ(buttonNo(), c.opens ? 0 : c.code) << "lock " << c.lock;
    }
}

TEST_F(Locks, EachHotspotEntersTheClosedCloseUpAndOnceOpenTheOpenedView) {
    for (const LockPlace& place : kLockPlaces) {
        const LockRow& lock = kLocks[place.lock - 1];
        for (int flag : {0, 1}) {
            enter(hotspot_view(place.hotspot));
            mm().lock_flag(place.lock) = flag;
            call(place.hotspot);
            // An open chain lock has no opened view in its row, so only its closed state is
            // checked and the value chosen here for flag 1 goes unused.
            std::string_view expected =
                flag == 0 || lock.opened == kByChain ? place.closed : lock.opened;
            if (flag == 0 || lock.opened != kByChain) {
                EXPECT_EQ(wall(), expected) << place.hotspot << ' ' << flag;
            }
            // The flag goes back to 0 so that the next hotspot is not tapped with an earlier lock
            // still open.
            mm().lock_flag(place.lock) = 0;
        }
    }
}

}  // namespace
}  // namespace yashiki::testing
