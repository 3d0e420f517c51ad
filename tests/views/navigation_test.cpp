// The real game scene: scene start, Back in every view, the turn controls,
// the layout of every cell, the view pictures on the stage, and the fades
// that carry Back out of the bath and the attic.
#include <string>

#include "shell/save_keys.h"
#include "views/fade_sequence.h"
#include "views/game_scene_fixture.h"

namespace yashiki::testing {
namespace {

using Navigation = GameSceneTest;

// Where the stage must stand to frame the named view. The name must be a known view, because the
// result of find_view is dereferenced without a check.
Vec3 cell_of(std::string_view name) {
    return stage_position(*find_view(name));
}

// Besides the view and its cell, one blink step must be scheduled, exactly once, and the links to
// the two other managers must already be resolved.
TEST_F(Navigation, StartsAtTheFrontViewWithTheSpoutBlinking) {
    EXPECT_EQ(wall(), "MAE");
    EXPECT_EQ(stage(), (Vec3{-700, 0, 0}));
    EXPECT_TRUE(shown("YukutiMove_Go"));
    EXPECT_EQ(pending("YUKUTI_2"), 1u);
    EXPECT_EQ(mm().conect2, game().find_object("ItemManager"));
    EXPECT_EQ(mm().conect3, game().find_object("ButtonPassManager"));
}

TEST_F(Navigation, StartLoadsOnlyStoredOnesAndShowsTheBlossomPicture) {
    // Only a stored value of exactly 1 counts as set: the 2 and the -1 below must both load as 0.
    // The store is committed before the restart so that the new scene reads these values.
    store().set("KEY_T3OPEN", 1);
    store().set("KEY_T5OPEN", 2);
    store().set("KEY_T25OPEN", 1);
    store().set("KEY_KAKURE", -1);
    store().set("KEY_SAKURA", 1);
    store().commit();
    restart();
    EXPECT_EQ(mm().t3open, 1);
    EXPECT_EQ(mm().t5open, 0);
    EXPECT_EQ(mm().t25open, 1);
    EXPECT_EQ(mm().kakure_In, 0);
    EXPECT_EQ(mm().sakura_In, 1);
    EXPECT_TRUE(shown("SakuraE_Go"));
    // The start view does not depend on the stored progress.
    EXPECT_EQ(wall(), "MAE");
}

TEST_F(Navigation, WithoutTheBlossomEventTheBlossomPictureStaysHidden) {
    EXPECT_FALSE(shown("SakuraE_Go"));
}

// View and stage are checked right after the call with no frame in between, so an ordinary Back
// must do both at once.
TEST_F(Navigation, BackFromEveryViewStepsToItsParentAndFramesIt) {
    for (const ViewRow& view : kViews) {
        // These views change only at the midpoint of a fade, which the fade tests below follow
        // step by step.
        if (view.back == kBackByFade) continue;
        enter(view.name);
        call("PushButtonBack");
        EXPECT_EQ(wall(), view.back) << view.name;
        EXPECT_EQ(stage(), cell_of(view.back)) << view.name;
    }
}

// Includes the views that leave by a fade: their view changes later, but the code must be gone
// within the tap itself.
TEST_F(Navigation, BackClearsThePuzzleCodeInEveryView) {
    for (const ViewRow& view : kViews) {
        enter(view.name);
        buttonNo() = 4;
        call("PushButtonBack");
        EXPECT_EQ(buttonNo(), 0) << view.name;
    }
}

TEST_F(Navigation, BackInANameWithoutARuleClearsTheCodeAndKeepsTheStage) {
    enter("GENKAN");
    // The name is written directly instead of through enter, so the stage still frames GENKAN and
    // any movement by Back would show.
    wall() = "NOWHERE";
    buttonNo() = 5;
    call("PushButtonBack");
    EXPECT_EQ(wall(), "NOWHERE");
    EXPECT_EQ(buttonNo(), 0);
    EXPECT_EQ(stage(), cell_of("GENKAN"));
}

// The two views are each other's parent, so there is no last view at which Back would stop.
TEST_F(Navigation, FromTheStartBackAlternatesBetweenFrontAndRear) {
    for (std::string_view expected : {"USIRO", "MAE", "USIRO", "MAE"}) {
        call("PushButtonBack");
        EXPECT_EQ(wall(), expected);
        EXPECT_EQ(stage(), cell_of(expected));
    }
}

TEST_F(Navigation, TurnControlsNeverChangeTheViewAndReframeIt) {
    for (const ViewRow& view : kViews) {
        for (std::string_view turn : {"PushButtonLeft", "PushButtonRight"}) {
            enter(view.name);
            // Moved off the view's cell first; otherwise a turn control that did nothing would
            // pass too.
            mm().move->set_position({1, 2, 3});
            call(turn);
            EXPECT_EQ(wall(), view.name) << turn;
            EXPECT_EQ(stage(), stage_position(view)) << view.name << ' ' << turn;
        }
    }
}

// The pictures are children of the stage, so a picture's place and the stage position for its view
// must cancel out to land on the window. A change to one of the two formulas needs the matching
// change in the other.
TEST_F(Navigation, EveryViewPictureFillsTheViewWindowWhenFramed) {
    Rect window = visible("ViewWindow");
    for (const ViewRow& view : kViews) {
        SceneObject& picture = object("View_" + std::string(view.name));
        EXPECT_EQ(picture.parent(), mm().move) << view.name;
        EXPECT_EQ(picture.position(), picture_position(view)) << view.name;
        enter(view.name);
        EXPECT_EQ(visible("View_" + std::string(view.name)), window) << view.name;
    }
}

// Names must match exactly: the empty name, a lower-case spelling and an unlisted name all leave
// the stage alone. Each round starts from SAKAZUKI, so the expected position is known.
TEST_F(Navigation, AnUnknownNameLeavesTheStageWhereItWas) {
    for (std::string_view name : {"", "mae", "TOUROU4"}) {
        enter("SAKAZUKI");
        enter(name);
        EXPECT_EQ(stage(), (Vec3{-13300, 1916, 0})) << '"' << name << '"';
    }
}

// Runs the frames of a fade up to and including step `step`.
class Fades : public GameSceneTest {
  protected:
    // Steps are counted from the last time steps_run_ was 0, one frame per step, and only the
    // missing frames are run. A second fade can go on counting, with its midpoint at kFadeLastStep
    // + kFadeMidStep; the target must not lie behind steps_run_.
    void run_to_step(int step) {
        frames(step - steps_run_);
        steps_run_ = step;
    }
    const Picture* fade_picture() { return mm().Fade_Go->image()->picture; }
    // Adds up the scheduled steps under every step name of the fade, so 0 means that nothing of it
    // is left to run.
    std::size_t pending_fade_steps() {
        std::size_t steps = 0;
        for (int step = 1; step <= kFadeLastStep; ++step)
            steps += pending(fade_step_name(step));
        return steps;
    }

    int steps_run_ = 0;
};

TEST_F(Fades, BackInTheBathFadesToTheEntranceHallAtTheMidpoint) {
    enter("ONSEN");
    // Set beforehand to show that Back in the bath leaves it at 1, unlike Back in the attic, which
    // clears it.
    mm().Back2_In = 1;
    call("PushButtonBack");
    EXPECT_EQ(mm().NoBack2_In, 1);
    EXPECT_EQ(mm().Back2_In, 1);
    run_to_step(kFadeMidStep - 1);
    EXPECT_EQ(wall(), "ONSEN");
    EXPECT_EQ(stage(), cell_of("ONSEN"));
    EXPECT_TRUE(shown("No_Back"));
    run_to_step(kFadeMidStep);
    EXPECT_EQ(wall(), "GENKAN");
    EXPECT_EQ(stage(), cell_of("GENKAN"));
    // The pictures lead to index 13 at the midpoint, then back to 1 one step before the end and 0
    // at the last step.
    EXPECT_EQ(fade_picture(), mm().Fade_Sp[13]);
    EXPECT_EQ(times_played(mm().kisimi_Oto), 0);
    run_to_step(kFadeLastStep - 1);
    EXPECT_EQ(mm().NoBack2_In, 1);
    EXPECT_EQ(fade_picture(), mm().Fade_Sp[1]);
    run_to_step(kFadeLastStep);
    EXPECT_EQ(mm().NoBack2_In, 0);
    EXPECT_EQ(fade_picture(), mm().Fade_Sp[0]);
    EXPECT_EQ(pending_fade_steps(), 0u);
    // The last step only clears the flag; the blocker itself disappears with the next frame.
    frames();
    EXPECT_FALSE(shown("No_Back"));
}

// Runs three fades in a row. The target from GENKAN depends on Back2_In: YANEURA after AAABack2,
// and ONSEN once Back in the attic has set it to 0.
TEST_F(Fades, BackInTheAtticCreaksAtOnceAndTheNextFadeLeadsToTheBath) {
    enter("GENKAN");
    call("AAABack2");
    call("AAAFADE_0");
    run_to_step(kFadeMidStep);
    EXPECT_EQ(wall(), "YANEURA");
    EXPECT_EQ(stage(), cell_of("YANEURA"));
    EXPECT_EQ(times_played(mm().kisimi_Oto), 1);
    run_to_step(kFadeLastStep);

    call("PushButtonBack");
    // The flag and the sound change within the tap, while the view waits for the midpoint. The
    // sound count then stays at 2 through the rest of the test.
    EXPECT_EQ(mm().Back2_In, 0);
    EXPECT_EQ(times_played(mm().kisimi_Oto), 2);
    EXPECT_EQ(wall(), "YANEURA");
    run_to_step(kFadeLastStep + kFadeMidStep);
    EXPECT_EQ(wall(), "GENKAN");
    EXPECT_EQ(times_played(mm().kisimi_Oto), 2);
    run_to_step(2 * kFadeLastStep);

    call("AAAFADE_0");
    run_to_step(2 * kFadeLastStep + kFadeMidStep);
    EXPECT_EQ(wall(), "ONSEN");
    EXPECT_EQ(times_played(mm().kisimi_Oto), 2);
}

// No switch rule starts from this view, so the midpoint keeps the name but still lays it out; the
// stage is moved away first to make that visible.
TEST_F(Fades, AMidpointOutsideTheSwitchRulesOnlyReframesTheView) {
    enter("TUBOUP");
    call("AAAFADE_0");
    mm().move->set_position({0, 0, 0});
    run_to_step(kFadeMidStep);
    EXPECT_EQ(wall(), "TUBOUP");
    EXPECT_EQ(stage(), cell_of("TUBOUP"));
}

TEST_F(Fades, TheLockChainRulesMovePastTheirLocks) {
    for (auto [from, to] : {std::pair{"NIWAYUKAOPEN", "YUKUTI"}, std::pair{"KAKUREPASS", "TYOTIN1"},
                            std::pair{"ISIPASS", "MAEUP"}}) {
        enter(from);
        call("AAAFADE_0");
        // Every round starts a new fade, so the count begins again. Running it to the last step at
        // the end of the round keeps its steps out of the next one.
        steps_run_ = 0;
        run_to_step(kFadeMidStep);
        EXPECT_EQ(wall(), to) << from;
        EXPECT_EQ(stage(), cell_of(to)) << from;
        run_to_step(kFadeLastStep);
        EXPECT_EQ(mm().NoBack2_In, 0) << from;
    }
}

}  // namespace
}  // namespace yashiki::testing
