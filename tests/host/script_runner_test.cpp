// The scripted host on the fixture scenes: press finds where a tap really
// lands, waits run the delayed calls, scene loads and restarts behave as in
// the game, and expects see the previous command's events.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/script_fixture_assets.h"
#include "platform/store_test_support.h"

namespace yashiki::testing {
namespace {

// press is given a handler, not a point, so the host has to find a spot on Open that no other
// control covers. The silence matters as much as the count: a tap that landed on Pad would have
// played a sound.
TEST(ScriptPress, ReachesAButtonWhoseCentreAnotherCovers) {
    // Pad lies over the middle of Open: a tap at Open's centre would beep instead.
    EXPECT_TRUE(script_passes(fixture_options(), R"(
        press Probe.Press
        expect Probe.presses 1
        expect silent
    )"));
}

// The counterpart of the test above. The zero count shows that the tap stops at the upper control
// and does not also reach Open beneath it.
TEST(ScriptPress, TapsTheTopControlAtItsCentre) {
    EXPECT_TRUE(script_passes(fixture_options(), R"(
        press Probe.Beep
        expect Probe.presses 0
        expect played Probe.clip
    )"));
}

// A handler no tap can reach must make press fail and expect unreachable pass, so both commands
// run on the same four handlers: one behind a blocker, one under another control, one on a hidden
// control and one with no control at all.
TEST(ScriptPress, FailsAndSaysWhatStandsInTheWay) {
    struct Case {
        const char* handler;
        const char* found;
    };
    // The part before the colon picks the object that holds the component, so Probe.Later and
    // Spare:Probe.Later are different targets and fail for different reasons.
    const Case cases[] = {
        {"Probe.HideTarget", "\"Sealed\" is covered by the blocker \"Curtain\""},
        {"Spare:Probe.Press", "\"Under\" is covered by the control \"Over\""},
        {"Probe.Later", "\"Ghost\" is hidden"},
        {"Spare:Probe.Later", "no control is bound to Spare:Probe.Later"},
    };
    for (const Case& c : cases) {
        std::string handler = c.handler;
        EXPECT_TRUE(script_passes(fixture_options(), "expect unreachable " + handler)) << handler;
        // The leading frames command puts press on the second line, so the expected prefix
        // script:2 proves that the message counts script lines.
        ScriptResult result = ScriptRunner(fixture_options()).run("frames 1\npress " + handler);
        EXPECT_EQ(result.message, "script:2: press " + handler +
                                      "\n  expected: a control bound to " + handler +
                                      " that a tap can reach\n  found: " + c.found);
    }
}

// Ghost is the control that the failure table reports as hidden for Probe.Later. Reachability is
// therefore worked out from the scene as it stands at the command, not once at loading. ShowTarget
// acts on whatever object the target field names, so the set has to come first.
TEST(ScriptPress, ReachesAControlOnceWhatHidItIsShown) {
    EXPECT_TRUE(script_passes(fixture_options(), R"(
        set Probe.target Ghost
        press Probe.ShowTarget
        expect shown Ghost
        expect reachable Probe.Later
        press Probe.Later
        expect Probe.later 1
    )"));
}

// tap takes canvas coordinates and hits whatever lies there. Open's position is 0 200, which Pad
// covers, so x = -120 is far enough to the side to hit Open while x = 0 at the same height hits
// Pad and plays its clip.
TEST(ScriptTap, ReachesWhatLiesAtThePoint) {
    EXPECT_TRUE(script_passes(fixture_options(), R"(
        tap -120 200
        expect Probe.presses 1
        tap 0 200
        expect played Probe.clip
        press Probe.ShowTarget
        tap 0 -150
        expect silent
        expect shown Lamp
    )"));
}

// The two waits bracket the delay: the call has not run after 0.4 seconds and has run after 0.6.
TEST(ScriptWait, RunsTheDelayedCallOnceItsTimeHasCome) {
    ScriptResult result = ScriptRunner(fixture_options()).run(R"(
        press Probe.PressLater
        wait 0.4
        expect Probe.later 0
        wait 0.2
        expect Probe.later 1
    )");
    EXPECT_TRUE(result.passed) << result.message;
    // The press takes one frame, and at 60 frames a second 0.4 seconds are 24 frames and 0.2
    // seconds are 12, which makes 37. The expects add no frames, though the summary counts them
    // among its 5 commands.
    EXPECT_EQ(result.frames, 1u + 24u + 12u);
    EXPECT_EQ(result.summary(), "script passed: 5 commands, 37 frames");
}

// At 60 frames a second, 0.024 seconds are 1.44 frames and round down to 1, while 0.026 seconds
// are 1.56 and round up to 2. A wait of 0 runs no frame, and frames takes its count as given.
TEST(ScriptWait, RoundsToTheNearestFrame) {
    struct Case {
        const char* script;
        std::uint64_t frames;
    };
    const Case cases[] = {{"wait 0.024", 1}, {"wait 0.026", 2}, {"wait 0", 0}, {"frames 7", 7}};
    for (const Case& c : cases) {
        ScriptResult result = ScriptRunner(fixture_options()).run(c.script);
        EXPECT_TRUE(result.passed) << result.message;
        EXPECT_EQ(result.frames, c.frames) << c.script;
    }
}

// The same handler leads there and back, so the label is what tells the scenes apart. The
// unreachable check shows that controls of the scene just left no longer count.
TEST(ScriptScenes, AHandlerLoadsAnotherSceneAndBack) {
    EXPECT_TRUE(script_passes(fixture_options(), R"(
        press Probe.LoadOther
        expect shown Panel
        expect Probe.label second
        expect unreachable Probe.PressLater
        press Probe.LoadOther
        expect Probe.label fixture
    )"));
}

// Bump writes 1 to the store, while set changes only the component's field to 7. After the restart
// on_start reads the store again, so 1 comes back and 7 is lost. The scene load before the restart
// makes the label check meaningful: without it the script would already be in the first scene.
TEST(ScriptRestart, KeepsCommittedStoreValuesAndStartsAtTheFirstScene) {
    EXPECT_TRUE(script_passes(fixture_options(), R"(
        expect StoreProbe.count 0
        press StoreProbe.Bump
        set StoreProbe.count 7
        press Probe.LoadOther
        restart
        expect Probe.label fixture
        expect StoreProbe.count 1
    )"));
}

// With a save path the store is kept in a file, so a second, separate run still reads the count
// that the first one bumped.
TEST(ScriptRestart, ASaveFileOutlivesTheRun) {
    yashiki::test::TempDir dir;
    ScriptOptions options = fixture_options();
    options.save = dir.path() / "save.db";
    EXPECT_TRUE(
        script_passes(options, "press StoreProbe.Bump\nrestart\nexpect StoreProbe.count 1"));
    EXPECT_TRUE(script_passes(options, "expect StoreProbe.count 1"));
    // Fresh options carry no save path, so this run starts from 0. That shows the 1 above came
    // from the file and not from state shared between runs.
    EXPECT_TRUE(script_passes(fixture_options(), "expect StoreProbe.count 0"));
}

// An expect leaves the recorded events alone, so several can look at the same press, even with a
// field check between them. The next command of another sort replaces them: frames 1 plays
// nothing, and the clip is gone.
TEST(ScriptEvents, ExpectsSeeTheLastCommandThatWasNotAnExpect) {
    EXPECT_TRUE(script_passes(fixture_options(), R"(
        press Probe.Beep
        expect played Probe.clip
        expect Probe.presses 0
        expect played Probe.clip
        frames 1
        expect silent
    )"));
}

// Fields of different types are written and read back with no frame run. List indexes start at 0,
// so numbers[1] turns [1, 2, 3] into [1, 9, 3]. Quotes keep the two words together in set, while
// expect compares with the text unquoted. An object field takes an object's name, and expect
// position then follows that field to Open.
TEST(ScriptFields, SetChangesFieldsAtOnceWithoutAFrame) {
    ScriptResult result = ScriptRunner(fixture_options()).run(R"(
        set Probe.numbers[1] 9
        set Probe.delay 0.25
        set Probe.label "two words"
        set Probe.target Open
        expect Probe.numbers [1, 9, 3]
        expect Probe.delay 0.25
        expect Probe.label two words
        expect Probe.target Open
        expect position Probe.target 0 200 0
        expect picture Lamp Probe.pictures[0]
        expect Probe.updates 0
    )");
    EXPECT_TRUE(result.passed) << result.message;
    EXPECT_EQ(result.frames, 0u);
}

// Probe sits on two objects, so its keys begin with the object's name, while StoreProbe's key has
// no such prefix. The number delay and the object reference target are left out of the state.
TEST(ScriptPrint, StateHasEveryIntegerStringAndListField) {
    ScriptResult result = ScriptRunner(fixture_options()).run("press Probe.Press\nprint state");
    // These two are ASSERTs because output[0] is read next and must exist.
    ASSERT_TRUE(result.passed) << result.message;
    ASSERT_EQ(result.output.size(), 1u);
    auto state = nlohmann::json::parse(result.output[0]);
    EXPECT_EQ(state["Probe:Probe.presses"], 1);
    EXPECT_EQ(state["Spare:Probe.presses"], 0);
    EXPECT_EQ(state["Probe:Probe.label"], "fixture");
    EXPECT_EQ(state["Probe:Probe.numbers"], nlohmann::json::array({1, 2, 3}));
    EXPECT_EQ(state["StoreProbe.key"], "fixture.count");
    EXPECT_FALSE(state.contains("Probe:Probe.delay"));
    EXPECT_FALSE(state.contains("Probe:Probe.target"));
}

// Each line repeats the field just as the script wrote it, prefix and index included. Strings are
// quoted, and a list of objects is printed as the names of those objects.
TEST(ScriptPrint, AFieldShowsAsWritten) {
    ScriptResult result = ScriptRunner(fixture_options()).run(R"(
        print Probe.label
        print Spare:Probe.numbers
        print Probe.targets
        print Probe.numbers[2]
    )");
    ASSERT_TRUE(result.passed) << result.message;
    EXPECT_EQ(result.output, (std::vector<std::string>{
                                 "Probe.label = \"fixture\"", "Spare:Probe.numbers = [0, 0, 0]",
                                 "Probe.targets = [\"Lamp\", \"Open\"]", "Probe.numbers[2] = 3"}));
}

// Stands in for the renderer by noting the scene's name and the path instead of drawing. The
// runner gets ownership of the object through a unique_ptr, so the notes go to a vector that the
// test owns and can still read after the run.
class FakeScreenshotter : public Screenshotter {
  public:
    explicit FakeScreenshotter(std::vector<std::string>& saved) : saved_(saved) {}
    std::optional<std::string> save(const Game& game, const std::filesystem::path& png) override {
        // A returned string is the error text that the script reports after "found:", and nullopt
        // means success. The return comes before the push, so a refused name leaves no entry.
        if (png.extension() != ".png") return "not a PNG name";
        saved_.push_back(game.scene().name() + " " + png.string());
        return std::nullopt;
    }

  private:
    std::vector<std::string>& saved_;
};

TEST(ScriptScreenshot, GoesThroughTheRendererAndReportsItsError) {
    std::vector<std::string> saved;
    ScriptOptions options = fixture_options();
    // The lambda holds saved by reference, so the vector has to outlive every run made with these
    // options.
    options.make_screenshotter = [&] { return std::make_unique<FakeScreenshotter>(saved); };
    EXPECT_TRUE(
        script_passes(options, "screenshot a.png\npress Probe.LoadOther\nscreenshot b.png"));
    // The second entry names the other scene, which shows that the game is drawn as it stands when
    // the command runs.
    EXPECT_EQ(saved, (std::vector<std::string>{"Fixture a.png", "Second b.png"}));
    ScriptResult result = ScriptRunner(options).run("screenshot a.bmp");
    EXPECT_EQ(result.message,
              "script:1: screenshot a.bmp\n  expected: a picture of the screen in a.bmp\n"
              "  found: not a PNG name");
}

}  // namespace
}  // namespace yashiki::testing
