// The frame loop: delayed calls, hooks, taps and scene loads, on scenes built in code.
#include <gtest/gtest.h>

#include "platform/game.h"
#include "support/probe_component.h"

namespace yashiki {
namespace {

using testing::Probe;

// Length of one tick; delays in these tests are counted in whole frames of this size.
constexpr double kFrame = 1.0 / 60;

// A Game whose scenes are built by a function of the test.
class GameLoop : public ::testing::Test {
  protected:
    using Build = std::function<void(Scene&, Runtime&)>;

    // The builder is kept because the loader runs it again for each later scene, so "Second" or
    // "Again" gets the same objects as "First".
    void start(Build build) {
        build_ = std::move(build);
        game_ = std::make_unique<Game>(
            [this](std::string_view name, Runtime& runtime) -> Expected<std::unique_ptr<Scene>> {
                auto scene = std::make_unique<Scene>(std::string(name));
                build_(*scene, runtime);
                return scene;
            },
            Services{store_, sound_, browser_, ads_, {}, [this](std::string_view w) {
                         warnings_.emplace_back(w);
                     }});
        // The result carries a value only on failure, so an empty one means the first scene was
        // loaded.
        ASSERT_FALSE(game_->start("First").has_value());
    }

    // Ownership of the probe passes to the object. The reference is meant for setting up inside
    // the builder; after a load, tests look the probe up again through `probe`.
    static Probe& add_probe(Scene& scene, Runtime& runtime, const std::string& name) {
        SceneObject* object = scene.create_object(name);
        return static_cast<Probe&>(object->add_component(std::make_unique<Probe>(), runtime));
    }

    // Dereferences both lookups unchecked, so the object must exist and carry a probe.
    Probe& probe(std::string_view name) { return *game_->find_object(name)->component<Probe>(); }

    void run_for(double seconds) {
        // Adding 0.5 rounds to the nearest whole number of frames: 0.49 s is 29.4 frames and runs
        // 29, 0.02 s is 1.2 frames and runs 1.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i)
            game_->tick(kFrame);
    }

    SaveStore store_{std::make_unique<MemoryStoreBackend>()};
    RecordingSound sound_{clock_};
    RecordingBrowser browser_;
    RecordingAds ads_;
    double clock_ = 0;
    std::vector<std::string> warnings_;
    Build build_;
    // Declared last and so destroyed first: its loader and its warning callback reach `build_` and
    // `warnings_` through `this`, and those must outlive it.
    std::unique_ptr<Game> game_;
};

TEST_F(GameLoop, DelayedCallFiresOnceAtTheFirstFrameAtOrAfterItsTime) {
    start([](Scene& s, Runtime& r) { add_probe(s, r, "P").delay = 0.5f; });
    probe("P").PressLater();
    // 29 frames end at about 0.483 s, just short of the delay; the one frame that follows reaches
    // 0.5 s.
    run_for(0.49);
    EXPECT_EQ(probe("P").later, 0);
    run_for(0.02);
    EXPECT_EQ(probe("P").later, 1);
    run_for(2);
    EXPECT_EQ(probe("P").later, 1);
}

TEST_F(GameLoop, SeveralPendingCallsOfOneNameAllFire) {
    start([](Scene& s, Runtime& r) { add_probe(s, r, "P").delay = 1; });
    probe("P").PressLater();
    run_for(0.5);
    probe("P").PressLater();
    EXPECT_EQ(game_->delayed_calls().pending().size(), 2u);
    // The calls are due at about 1 s and 1.5 s. 30 + 31 frames end near 1.017 s, where only the
    // first is due, and 30 more end near 1.517 s, past the second.
    run_for(0.51);
    EXPECT_EQ(probe("P").later, 1);
    run_for(0.5);
    EXPECT_EQ(probe("P").later, 2);
}

TEST_F(GameLoop, CallsDueInTheSameFrameFireInTheOrderTheyWereScheduled) {
    start([](Scene& s, Runtime& r) {
        add_probe(s, r, "A");
        add_probe(s, r, "B");
    });
    // A queue apart from the game's own, so that calls run only when the test says so and no tick
    // interferes.
    DelayedCalls calls;
    const HandlerDesc& later = *Probe::type_info().handler("Later");
    // B is scheduled before A although A was created first, so running the calls in order of
    // creation would fail.
    calls.schedule(probe("B"), later, 0.3);
    calls.schedule(probe("A"), later, 0.3);
    // Stop after the first call: only the one scheduled first may have run.
    calls.run_due(0.3, [] { return true; });
    EXPECT_EQ(probe("B").later, 1);
    EXPECT_EQ(probe("A").later, 0);
    // The call left over by the stopped run stayed in the queue and is still due at the same time.
    calls.run_due(0.3, [] { return false; });
    EXPECT_EQ(probe("A").later, 1);
}

TEST_F(GameLoop, ACallScheduledForNowWaitsForTheNextFrame) {
    // A delay of 0 still goes through the queue, and a single tick both runs the call and removes
    // it.
    start([](Scene& s, Runtime& r) { add_probe(s, r, "P").delay = 0; });
    probe("P").PressLater();
    game_->tick(kFrame);
    EXPECT_EQ(probe("P").later, 1);
    EXPECT_TRUE(game_->delayed_calls().pending().empty());
}

TEST_F(GameLoop, ALoadedSceneDropsThePendingCallsOfTheReplacedOne) {
    start([](Scene& s, Runtime& r) {
        Probe& p = add_probe(s, r, "P");
        p.delay = 1;
        p.other_scene = "Second";
    });
    probe("P").PressLater();
    // The call is already pending when the load is asked for, and one tick later the new scene is
    // in place with an empty queue.
    probe("P").LoadOther();
    game_->tick(kFrame);
    EXPECT_EQ(game_->scene().name(), "Second");
    EXPECT_TRUE(game_->delayed_calls().pending().empty());
    run_for(2);
    // This probe belongs to the new scene, so it also shows that the old call did not reach its
    // namesake.
    EXPECT_EQ(probe("P").later, 0);
}

TEST_F(GameLoop, AnObjectKeptAcrossLoadsKeepsItsStateAndItsCalls) {
    start([](Scene& s, Runtime& r) {
        add_probe(s, r, "P").other_scene = "Again";
        // On the second build the kept object is not in the new scene but the runtime still finds
        // it. Without that check a second "Kept" would be created, and a lookup by name could
        // return the fresh one.
        if (!s.find("Kept") && r.find_object("Kept") == nullptr)
            add_probe(s, r, "Kept").delay = 0.5f;
    });
    // Must come before the load, which otherwise drops the object along with its scene.
    game_->keep_across_loads(*game_->find_object("Kept"));
    probe("Kept").presses = 7;
    probe("Kept").PressLater();
    probe("P").LoadOther();
    game_->tick(kFrame);
    ASSERT_EQ(game_->scene().name(), "Again");
    EXPECT_EQ(probe("Kept").presses, 7);
    // One frame has passed since the call was scheduled, so 31 frames, about 0.517 s, bring it
    // past its 0.5 s.
    run_for(0.5);
    EXPECT_EQ(probe("Kept").later, 1);
}

TEST_F(GameLoop, HiddenObjectsStartWhenFirstShownAndUpdateOnlyWhileShown) {
    start([](Scene& s, Runtime& r) {
        add_probe(s, r, "P");
        add_probe(s, r, "Late").object().hide();
    });
    game_->tick(kFrame);
    EXPECT_EQ(probe("P").starts, 1);
    EXPECT_EQ(probe("Late").starts, 0);
    EXPECT_EQ(probe("Late").updates, 0);
    game_->find_object("Late")->show();
    // Three ticks give three updates, so the frame that starts the object also updates it.
    run_for(3 * kFrame);
    EXPECT_EQ(probe("Late").starts, 1);
    EXPECT_EQ(probe("Late").updates, 3);
}

TEST_F(GameLoop, SchedulingAnUnknownHandlerWarnsAndSchedulesNothing) {
    start([](Scene& s, Runtime& r) { add_probe(s, r, "P"); });
    game_->schedule(probe("P"), "NoSuchStep", 1);
    EXPECT_TRUE(game_->delayed_calls().pending().empty());
    // Stops the test if there was no warning, because the next line reads the first one.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("NoSuchStep"), std::string::npos);
}

TEST_F(GameLoop, ATapRunsEveryHandlerOfTheControlBeforeTheFramesDelayedCalls) {
    start([](Scene& s, Runtime& r) {
        Probe& p = add_probe(s, r, "P");
        p.delay = 0;
        SceneObject* button = s.create_object("Button");
        button->set_size({100, 100});
        // Both handlers belong to one tap: the first counts at once, the second schedules a call
        // with delay 0. The button is 100 wide and high around the origin, so the tap at (10, 10)
        // hits it.
        button->button() = Button{{{&p, Probe::type_info().handler("Press")},
                                   {&p, Probe::type_info().handler("PressLater")}}};
    });
    game_->tap({10, 10});
    EXPECT_EQ(probe("P").presses, 0);  // taps wait for the frame
    game_->tick(kFrame);
    EXPECT_EQ(probe("P").presses, 1);
    // Taps run before the frame's delayed calls, so a call for "now" is already due.
    EXPECT_EQ(probe("P").later, 1);
}

TEST_F(GameLoop, MusicPlaysWhileItsObjectIsShownAndStartsWhereItWasSought) {
    SoundClip music{"bgm", "bgm.ogg"};
    start([&](Scene& s, Runtime& r) {
        add_probe(s, r, "P");
        s.find("P")->sound().music = &music;
    });
    SceneObject& object = *game_->find_object("P");
    game_->tick(kFrame);
    object.hide();
    game_->tick(kFrame);
    // The position is set while the music is stopped and takes effect when the object is shown
    // again, which is why the third event carries 24.
    game_->set_playback_position(object.sound(), 24);
    object.show();
    game_->tick(kFrame);
    using Kind = RecordingSound::Kind;
    ASSERT_EQ(sound_.events().size(), 3u);
    EXPECT_EQ(sound_.events()[0].kind, Kind::MusicStart);
    EXPECT_EQ(sound_.events()[1].kind, Kind::MusicStop);
    EXPECT_EQ(sound_.events()[2].kind, Kind::MusicStart);
    EXPECT_FLOAT_EQ(sound_.events()[2].seconds, 24);
}

TEST_F(GameLoop, OnlyWebAddressesOpen) {
    start([](Scene& s, Runtime& r) { add_probe(s, r, "P"); });
    EXPECT_TRUE(game_->open_url("https://example.org/privacy"));
    EXPECT_FALSE(game_->open_url("file:///etc/passwd"));
    EXPECT_FALSE(game_->open_url("https://example.org/a b"));
    EXPECT_FALSE(game_->open_url("javascript:alert(1)"));
    // The browser received only the accepted address, so a refusal also passes nothing on.
    EXPECT_EQ(browser_.opened(), std::vector<std::string>{"https://example.org/privacy"});
}

TEST_F(GameLoop, AStalledFrameCountsAsAtMostTheCatchUpLimit) {
    start([](Scene& s, Runtime& r) { add_probe(s, r, "P").delay = 1; });
    probe("P").PressLater();
    // One tick of 30 s moves the game's time by `kMaxFrameStep` only, which is too little for the
    // call due after 1 s.
    game_->tick(30);
    EXPECT_EQ(probe("P").later, 0);
    EXPECT_NEAR(game_->time(), Game::kMaxFrameStep, 1e-6);
}

}  // namespace
}  // namespace yashiki
