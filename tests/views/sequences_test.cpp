// The timed picture sequences of the real game scene: the cherry-blossom event
// from the scroll to the blossoms and their music, the FADE2 pictures beside
// the FADE surface, and the moving door.
#include <string>
#include <vector>

#include "views/fade_sequence.h"
#include "views/game_scene_fixture.h"
#include "views/lock_table.h"

namespace yashiki::testing {
namespace {

// Adds one probe to the shared scene fixture. The blossom test runs it before and after the event,
// so the lock's change of answer can be put down to the event.
class Sequences : public GameSceneTest {
  protected:
    // Whether lock 14 opens now; it is closed again afterwards.
    bool lock14_opens() {
        // Both fields are set before the call, so a 1 in t14open afterwards can only come from the
        // call and not from an earlier probe.
        buttonNo() = 1;
        mm().t14open = 0;
        enter("SANDAN3");
        call("AButton_Pass_Open14");
        bool opened = mm().t14open == 1;
        mm().t14open = 0;
        return opened;
    }
};

TEST_F(Sequences, TheBlossomEventEndsWithTheBlossomsTheirMusicAndLock14) {
    // The lock must refuse first; without this the success at the end would prove nothing about
    // the event.
    EXPECT_FALSE(lock14_opens());
    settle();
    enter("MAKIMONO");
    items().item_Flame_Set = 9;
    // The time is read before the tap, and every later deadline is counted from it, so the waits
    // do not add up rounding from step to step.
    double tapped = game().time();
    call("AAMakimonoE");
    EXPECT_TRUE(shown("SakuraE_Go"));
    // Looking one frame early and then on time pins the change of view to a single frame.
    run_until(tapped, kBlossomFirstDelay - kFrame);
    EXPECT_EQ(wall(), "MAKIMONO");
    run_until(tapped, kBlossomFirstDelay);
    EXPECT_EQ(wall(), "ONSEN");
    EXPECT_EQ(stage(), stage_position(*find_view("ONSEN")));
    EXPECT_EQ(mm().NoBack_In, 1);
    // The second delay starts when the first has run out, so the two are added.
    run_until(tapped, kBlossomFirstDelay + kBlossomFadeDelay - kFrame);
    EXPECT_EQ(mm().NoBack2_In, 0);
    EXPECT_EQ(times_played(mm().sakura_Oto), 0);
    run_until(tapped, kBlossomFirstDelay + kBlossomFadeDelay);
    EXPECT_EQ(mm().NoBack2_In, 1);
    EXPECT_EQ(times_played(mm().sakura_Oto), 1);
    // From here the fade is counted in frames, one step each. One frame short of the midpoint the
    // old music is still on and no flag has moved; the next frame switches them together.
    frames(kFadeMidStep - 1);
    EXPECT_EQ(mm().sakura_In, 0);
    EXPECT_EQ(mm().NoBack_In, 1);
    EXPECT_TRUE(shown("BGM"));
    frames();
    EXPECT_EQ(mm().sakura_In, 1);
    EXPECT_EQ(mm().NoBack_In, 0);
    EXPECT_EQ(wall(), "ONSEN");
    EXPECT_EQ(object("BGM3").sound().music_start, kBlossomMusicSeconds);
    EXPECT_EQ(store().get("KEY_SAKURA", 0), 1) << "written by the same frame's update";
    EXPECT_TRUE(shown("BGM3"));
    EXPECT_FALSE(shown("BGM"));
    EXPECT_TRUE(shown("Sakura_1"));
    // The recorder holds other sounds too, so the whole list is searched for one event matching in
    // kind, source and start. The plain 24 checks the started music apart from the constant used
    // above.
    bool music_from_24 = false;
    for (const auto& e : sound_.events())
        music_from_24 = music_from_24 || (e.kind == RecordingSound::Kind::MusicStart &&
                                          e.source == mm().Sakurabgm && e.seconds == 24);
    EXPECT_TRUE(music_from_24);
    // These are the steps left after the midpoint, which bring the fade to its last step: picture
    // 0 again and the flag down.
    frames(kFadeLastStep - kFadeMidStep);
    EXPECT_EQ(mm().NoBack2_In, 0);
    EXPECT_EQ(mm().Fade2_Go->image()->picture, mm().Fade2_Sp[0]);
    EXPECT_TRUE(lock14_opens());
}

TEST_F(Sequences, TheSecondFadeRunsItsOwnPicturesAndLeavesTheFirstAtRest) {
    enter("ONSEN");
    call("AAAFADE2_0");
    // The picture set by the call itself is stored before any frame runs, so the index in seen
    // equals the step number.
    std::vector<const Picture*> seen{mm().Fade2_Go->image()->picture};
    for (int step = 1; step <= kFadeLastStep; ++step) {
        frames();
        seen.push_back(mm().Fade2_Go->image()->picture);
        // Checked at each step, since a look at the end alone would miss a first surface that
        // changed and came back.
        EXPECT_EQ(mm().Fade_Go->image()->picture, mm().Fade_Sp[0]) << step;
    }
    for (int step = 0; step <= kFadeLastStep; ++step)
        EXPECT_EQ(seen[step], mm().Fade2_Sp[fade_picture_index(step)]) << step;
    // The fade's switch rules would send ONSEN to GENKAN, so an unchanged wall shows that this
    // fade does not apply them.
    EXPECT_EQ(wall(), "ONSEN");
    EXPECT_EQ(mm().NoBack2_In, 0);
}

TEST_F(Sequences, TheDoorSlidesThroughItsFivePicturesAndEachTapReplaysIt) {
    enter("GENKAN");
    const Picture* first = mm().DoorMove_Go->image()->picture;
    EXPECT_EQ(first, mm().DoorMove_Sp[0]);
    double tapped = game().time();
    call("AButton_Move");
    EXPECT_EQ(times_played(mm().open), 1);
    // An arbitrary position is set before the first step, so the stage check below passes only if
    // that step puts the stage back.
    mm().move->set_position({1, 2, 3});
    run_until(tapped, kMoveFirstDelay - kFrame);
    EXPECT_EQ(mm().DoorMove_Go->image()->picture, first);
    run_until(tapped, kMoveFirstDelay);
    EXPECT_EQ(mm().DoorMove_Go->image()->picture, mm().DoorMove_Sp[1]);
    EXPECT_EQ(stage(), stage_position(*find_view("GENKAN")));
    EXPECT_EQ(times_played(mm().Gi_Oto), 1);
    for (int step = 2; step <= kMoveLastStep; ++step) {
        // Step n is due n - 1 step lengths after the first delay: step 2 after one, step 3 after
        // two. A frame earlier the previous picture must still be up.
        run_until(tapped, kMoveFirstDelay + (step - 1) * kMoveStepSeconds - kFrame);
        EXPECT_EQ(mm().DoorMove_Go->image()->picture, mm().DoorMove_Sp[step - 1]) << step;
        run_until(tapped, kMoveFirstDelay + (step - 1) * kMoveStepSeconds);
        EXPECT_EQ(mm().DoorMove_Go->image()->picture, mm().DoorMove_Sp[step]) << step;
    }
    // The door rests on its last picture and does not return to the first by itself.
    settle();
    EXPECT_EQ(mm().DoorMove_Go->image()->picture, mm().DoorMove_Sp[kMoveLastStep]);
    tapped = game().time();
    call("AButton_Move");
    run_until(tapped, kMoveFirstDelay);
    EXPECT_EQ(mm().DoorMove_Go->image()->picture, mm().DoorMove_Sp[1]) << "again from picture 1";
    // This tap falls while the run before it still has steps to go.
    call("AButton_Move");
    run_until(tapped, kMoveFirstDelay + kMoveStepSeconds);
    // Each run keeps one call waiting, and the sum leaves open which run waits for which step. Had
    // the new tap cancelled the older run, only one would be left.
    EXPECT_EQ(pending("MOVE_3") + pending("MOVE_2"), 2u) << "the two runs go on side by side";
}

}  // namespace
}  // namespace yashiki::testing
