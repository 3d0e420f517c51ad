// The real game scene frame by frame: effects by view, music, the blocker,
// blossoms, spout, lanterns, doors, hint page controls, the control group,
// the spout blink, All, and the 27 keys written every frame.
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "shell/save_keys.h"
#include "views/game_scene_fixture.h"

namespace yashiki::testing {

namespace {

using FrameState = GameSceneTest;

// Checks what MoveManager makes of its fields on each tick of the real game scene. The tests write
// fields or enter a view, run a frame, and then look at object positions, visibility, sounds, hit
// tests or the store. The frame in between matters: a field write alone changes no object and
// saves nothing. The later tests turn to timing, to the reset by All, and to the saved keys,
// including what a restart brings back.
bool in(std::string_view view, const std::set<std::string_view>& views) {
    return views.count(view) != 0;
}

// Effects are moved, not hidden: x is 0 in their views and 2000 elsewhere. ONSENUP, for example,
// has snow, blossom and steam at 0 but the sparkle at 2000. The blossom's position follows the
// view even though the blossom event has not been set here.
TEST_F(FrameState, EffectsComeIntoFrameOnlyInTheirViews) {
    const std::set<std::string_view> snow{"ONSEN", "ONSENUP", "BENTIHIKI", "OKEHIKI"};
    const std::set<std::string_view> blossom{"ONSEN", "ONSENUP"};
    const std::set<std::string_view> steam{"ONSENUP", "YUKUTI"};
    for (const ViewRow& view : kViews) {
        enter(view.name);
        frames();
        EXPECT_EQ(x_of(mm().PYuki_Go), in(view.name, snow) ? 0 : 2000) << view.name;
        EXPECT_EQ(x_of(mm().PSakura_Go), in(view.name, blossom) ? 0 : 2000) << view.name;
        EXPECT_EQ(x_of(mm().PYuge_Go), in(view.name, steam) ? 0 : 2000) << view.name;
        EXPECT_EQ(x_of(mm().PKira_Go), view.name == "USIRO" ? 0 : 2000) << view.name;
    }
}

TEST_F(FrameState, EffectsAtZeroShowInTheViewWindowAndAt2000AreClippedAway) {
    enter("ONSENUP");
    frames();
    EXPECT_EQ(visible("PYuge_Go"), visible("ViewWindow"));
    enter("MAE");
    frames();
    EXPECT_TRUE(visible("PYuge_Go").empty());
}

TEST_F(FrameState, TheSparkleLeavesOnceItem14IsTaken) {
    enter("USIRO");
    frames();
    EXPECT_EQ(x_of(mm().PKira_Go), 0);
    // The view stays USIRO, so the item alone must send the sparkle away.
    items().haveItem14 = 1;
    frames();
    EXPECT_EQ(x_of(mm().PKira_Go), 2000);
}

struct MusicCase {
    int off;
    int sakura;
    bool bgm;
    bool bgm3;
};

TEST_F(FrameState, MusicFollowsTheSwitchAndTheBlossomEvent) {
    // With off at 1 both tracks are silent whatever sakura is; with off at 0, sakura picks BGM for
    // 0 and BGM3 for 1.
    const MusicCase cases[] = {
        {0, 0, true, false}, {0, 1, false, true}, {1, 0, false, false}, {1, 1, false, false}};
    for (const MusicCase& c : cases) {
        mm().BGMOFF_In = c.off;
        mm().sakura_In = c.sakura;
        frames();
        EXPECT_EQ(shown("BGM"), c.bgm) << c.off << ' ' << c.sakura;
        EXPECT_EQ(shown("BGM3"), c.bgm3) << c.off << ' ' << c.sakura;
    }
}

TEST_F(FrameState, MusicOutsideTheKnownStatesIsLeftAsItWas) {
    for (auto [off, sakura] : {std::pair{0, 2}, std::pair{2, 0}, std::pair{-1, 1}}) {
        // Both are shown before each pair, a mix no known state gives, so a frame that touched
        // either one would be noticed.
        object("BGM").set_shown(true);
        object("BGM3").set_shown(true);
        mm().BGMOFF_In = off;
        mm().sakura_In = sakura;
        frames();
        EXPECT_TRUE(shown("BGM") && shown("BGM3")) << off << ' ' << sakura;
    }
}

TEST_F(FrameState, TheShownMusicObjectIsTheOneThatPlays) {
    frames();
    const SoundSource* bgm = &object("BGM").sound();
    const SoundSource* bgm3 = &object("BGM3").sound();
    mm().sakura_In = 1;
    frames();
    std::vector<std::pair<RecordingSound::Kind, const SoundSource*>> music;
    // One-shot clips are left out, so the list holds just music starts and stops, in order.
    for (const auto& e : sound_.events())
        if (e.kind != RecordingSound::Kind::Play) music.emplace_back(e.kind, e.source);
    using K = RecordingSound::Kind;
    // The old track has to stop before the new one starts.
    EXPECT_EQ(music,
              (decltype(music){{K::MusicStart, bgm}, {K::MusicStop, bgm}, {K::MusicStart, bgm3}}));
}

TEST_F(FrameState, TheBlockerCoversBackWhileEitherInputLockIsSet) {
    SceneObject& back = object("Back");
    Point on_back = visible("Back").centre();
    for (auto [lock, lock2] :
         {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        mm().NoBack_In = lock;
        mm().NoBack2_In = lock2;
        frames();
        bool blocked = lock == 1 || lock2 == 1;
        EXPECT_EQ(shown("No_Back"), blocked) << lock << ' ' << lock2;
        // Compares the control found at Back's centre with Back itself, so the blocker must truly
        // take the tap and not merely be shown.
        EXPECT_EQ(game().control_at(on_back) == &back, !blocked) << lock << ' ' << lock2;
    }
}

TEST_F(FrameState, BlossomsReplaceTheSnowOnlyWhenTheEventHasHappened) {
    const std::vector<std::string> blossoms{"PSakura_Go", "SakazukiSakura_Go", "Sakura_1",
                                            "Sakura_2", "Sakura_3"};
    // Starts at 1 so that the step to 0 has to bring the snow back and hide the blossoms again. 2
    // counts as not happened.
    for (int sakura : {1, 0, 2}) {
        mm().sakura_In = sakura;
        frames();
        EXPECT_EQ(shown("PYuki_Go"), sakura != 1) << sakura;
        for (const std::string& name : blossoms)
            EXPECT_EQ(shown(name), sakura == 1) << name;
    }
}

struct SpoutCase {
    std::string_view view;
    int t15open;
    bool water;
    bool dry;
};

TEST_F(FrameState, TheSpoutRunsInItsViewUntilLock15Opens) {
    // Water needs both the YUKUTI view and a closed lock 15. The dry spout follows the lock alone,
    // so it is shown in MAE as well once the lock is open.
    const SpoutCase cases[] = {{"YUKUTI", 0, true, false},
                               {"YUKUTI", 1, false, true},
                               {"ONSENUP", 0, false, false},
                               {"MAE", 1, false, true}};
    for (const SpoutCase& c : cases) {
        enter(c.view);
        mm().t15open = c.t15open;
        frames();
        EXPECT_EQ(shown("PMizu_Go"), c.water) << c.view << ' ' << c.t15open;
        EXPECT_EQ(shown("YukutiMizunasi_Go"), c.dry) << c.view << ' ' << c.t15open;
        EXPECT_EQ(x_of(mm().PMizu_Go), 0) << "the water is never moved";
    }
}

TEST_F(FrameState, LanternsFollowLock4AndDoorsFollowLock6) {
    // The first two pairs set one lock without the other, which would expose lanterns and doors
    // tied to the wrong lock.
    for (auto [t4, t6] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}, std::pair{0, 0}}) {
        mm().t4open = t4;
        mm().t6open = t6;
        frames();
        ASSERT_EQ(mm().Tyotin_Go.size(), 6u);
        for (SceneObject* lantern : mm().Tyotin_Go)
            EXPECT_EQ(lantern->shown(), t4 == 1);
        ASSERT_EQ(mm().Tobira_Go.size(), 2u);
        for (SceneObject* door : mm().Tobira_Go)
            EXPECT_EQ(door->shown(), t6 == 1);
    }
}

TEST_F(FrameState, HintPageControlsHideAtTheEndsOfTheRange) {
    // Pages run from 0 to 36. Each control disappears at its own end, while 1 and 35, one step
    // inside, still show both.
    for (auto [page, previous, next] : {std::tuple{0, false, true}, std::tuple{1, true, true},
                                        std::tuple{35, true, true}, std::tuple{36, true, false}}) {
        mm().KouryakuPage_In = page;
        frames();
        EXPECT_EQ(shown("KouryakuPageButton1_Go"), previous) << page;
        EXPECT_EQ(shown("KouryakuPageButton2_Go"), next) << page;
    }
}

TEST_F(FrameState, TheControlGroupReturnsToItsPlaceInEveryView) {
    const Rect canvas = Rect::centred({0, 0}, game().scene().canvas());
    for (const ViewRow& view : kViews) {
        enter(view.name);
        // Displaces the group after the view's layout, so it is the frame that must put it back.
        mm().LeftRightBack->set_position({0, 0, 0});
        frames();
        EXPECT_EQ(mm().LeftRightBack->position(), (Vec3{-500, -170, 0})) << view.name;
    }
    for (std::string_view control : {"TurnLeft", "Back", "TurnRight"}) {
        Rect seen = visible(control);
        EXPECT_FALSE(seen.empty()) << control;
        // Clipping to the canvas leaves the rectangle unchanged only if it already lay wholly
        // inside.
        EXPECT_EQ(seen.intersect(canvas), seen) << control << " lies inside the canvas";
        EXPECT_TRUE(seen.intersect(visible("ViewWindow")).empty()) << control;
    }
}

TEST_F(FrameState, TheSpoutBlinksEveryTenthOfASecond) {
    // Each half of the blink ends at the first frame at or after its 0.1 s.
    constexpr double kFrame60 = 1.0 / 60;
    // The leading 0 stands for the start of the clock, so the first half of the blink is measured
    // like the rest.
    std::vector<double> changes{0};
    bool was_shown = shown("YukutiMove_Go");
    mm().t15open = 1;
    while (game().time() < 2.0) {
        game().tick(kFrame60);
        if (shown("YukutiMove_Go") != was_shown) changes.push_back(game().time());
        was_shown = shown("YukutiMove_Go");
        // Exactly one of the two steps is waiting at any frame; none would end the blink and two
        // would double it.
        EXPECT_EQ(pending("YUKUTI_1") + pending("YUKUTI_2"), 1u);
    }
    // A half lasts at most one frame over 0.1 s, about 0.117 s, so 2 s hold at least 17 changes.
    // With the leading 0 that makes 18 entries, which leaves one to spare.
    ASSERT_GE(changes.size(), 17u);
    for (std::size_t i = 1; i < changes.size(); ++i) {
        // The 1e-6 absorbs rounding from adding up 1/60 s frames.
        EXPECT_GE(changes[i] - changes[i - 1], 0.1 - 1e-6) << i;
        EXPECT_LT(changes[i] - changes[i - 1], 0.1 + kFrame60 + 1e-6) << i;
    }
}

TEST_F(FrameState, AllClosesEveryLockAndClearsTheStoryFlagsOnTheNextFrame) {
    for (int lock = 1; lock <= 25; ++lock)
        mm().lock_flag(lock) = 1;
    mm().kakure_In = 1;
    mm().sakura_In = 1;
    enter("TYOTIN1");
    // Brings the objects and the store in line with the open locks, so that the reset below has
    // something to undo.
    frames();
    call("All");
    for (int lock = 1; lock <= 25; ++lock)
        EXPECT_EQ(mm().lock_flag(lock), 0) << lock;
    EXPECT_EQ(mm().kakure_In, 0);
    EXPECT_EQ(mm().sakura_In, 0);
    EXPECT_EQ(wall(), "TYOTIN1");
    EXPECT_TRUE(shown("Tyotin_1")) << "objects change on the next frame";
    frames();
    EXPECT_FALSE(shown("Tyotin_1"));
    EXPECT_FALSE(shown("YukutiMizunasi_Go"));
    // The default of -1 tells a key that was written as 0 from one that was never written.
    for (std::string_view key : save_keys::kMoveManager)
        EXPECT_EQ(store().get(key, -1), 0) << key;
}

TEST_F(FrameState, EveryFrameWritesAllTwentySevenKeysFromTheFields) {
    mm().t1open = 1;
    mm().t25open = 1;
    mm().kakure_In = 1;
    frames();
    for (std::string_view key : save_keys::kMoveManager) {
        // Two locks and one story flag are set, so exactly these three keys read 1 and the others
        // 0.
        bool set = key == "KEY_T1OPEN" || key == "KEY_T25OPEN" || key == "KEY_KAKURE";
        EXPECT_EQ(store().get(key, -1), set ? 1 : 0) << key;
    }
    // Changes the stored value behind the field's back. t2open is still 0, so a save that ran only
    // on field changes would leave the 7 in place.
    store().set("KEY_T2OPEN", 7);
    frames();
    EXPECT_EQ(store().get("KEY_T2OPEN", -1), 0) << "written whether or not it changed";
}

TEST_F(FrameState, SavedFieldsComeBackAfterARestartAtTheFrontView) {
    for (int lock : {1, 6, 17, 24})
        mm().lock_flag(lock) = 1;
    mm().sakura_In = 1;
    enter("GENKAN");
    // The fields reach the store on a frame; without this one the restart would have nothing to
    // bring back.
    frames();
    restart();
    for (int lock = 1; lock <= 25; ++lock)
        EXPECT_EQ(mm().lock_flag(lock), lock == 1 || lock == 6 || lock == 17 || lock == 24 ? 1 : 0)
            << lock;
    EXPECT_EQ(mm().sakura_In, 1);
    EXPECT_EQ(mm().kakure_In, 0);
    // The game was left in GENKAN, so coming back at MAE shows that the view is not saved.
    EXPECT_EQ(wall(), "MAE");
    EXPECT_EQ(stage(), (Vec3{-700, 0, 0}));
}

}  // namespace
}  // namespace yashiki::testing
