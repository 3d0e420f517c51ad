// The real title scene: new game, continue, the confirmation, the overlays,
// the privacy link and a quit during the pause before the game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/session.h"
#include "platform/render_model.h"
#include "shell/save_keys.h"
#include "shell/title_manager.h"

namespace yashiki {
namespace {

// Drives a real Session on the source assets, with recording backends for sound, browser and ads,
// and taps the title screen's controls by name. A test taps, which also runs one frame, lets more
// frames pass with run_for(), and then compares visible objects, played clips, delayed calls and
// stored values. A saved game is made by writing keys to the store and restarting, since the title
// takes Date2 from there. Time moves only through ticks of this length, so the delays are tested
// without real waiting.
constexpr double kFrame = 1.0 / 60;

class TitleScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        SessionOptions options;
        options.assets = YASHIKI_SOURCE_ASSETS_DIR;
        auto warn = [this](std::string_view w) { warnings_.emplace_back(w); };
        session_ = std::make_unique<Session>(options, Backends{sound_, browser_, ads_, warn});
        auto error = session_->start();
        ASSERT_FALSE(error.has_value()) << *error;
    }

    // A game played before this launch: a lock open, an item held.
    void launch_with_saved_game() {
        SaveStore& store = session_->store();
        // With this key at 1 the title comes up with Date2 at 1, so NewGame asks first and
        // Continue works; the two keys after it are the progress to keep or wipe.
        store.set(save_keys::kDate2, 1);
        store.set("KEY_T1OPEN", 1);
        store.set("KEY_HAVEITEM3", 1);
        // Committed before restart(), so that the relaunched title finds the values in the store.
        store.commit();
        restart();
    }

    void restart() {
        auto error = session_->restart();
        ASSERT_FALSE(error.has_value()) << *error;
    }

    Game& game() { return session_->game(); }
    // Looked up again on every call instead of being kept, so a call after restart() reads the
    // title that is loaded then.
    TitleManager& title() { return *game().find_object("TitleManager")->component<TitleManager>(); }
    bool shown(std::string_view name) { return game().find_object(name)->shown_in_hierarchy(); }
    const StoreValues& saved() { return session_->store().values(); }

    // Taps the middle of a control, as a player would, and runs that frame.
    void tap(std::string_view name) {
        // A hidden control has no placement, and the check below stops the tap before the empty
        // optional is read.
        auto placement = placement_of(*game().find_object(name), game().scene().canvas());
        ASSERT_TRUE(placement.has_value()) << name << " is hidden";
        // The tap goes to a point and not to the named control, so whatever lies on top there
        // takes it. The Fadewall test depends on this.
        game().tap(placement->visible().centre());
        game().tick(kFrame);
    }

    void run_for(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.1 seconds is 6 frames, even if the
        // division comes out a little under 6.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i)
            game().tick(kFrame);
    }

    std::vector<std::string> played() const {
        std::vector<std::string> clips;
        // Other kinds of event are skipped, so a clip's key is read for Play events alone.
        for (const auto& e : sound_.events())
            if (e.kind == RecordingSound::Kind::Play) clips.push_back(e.clip->key);
        return clips;
    }

    // Counts the delayed calls still waiting for a handler of this name; 0 means that no start is
    // under way.
    std::size_t pending(std::string_view handler) const {
        auto& calls = session_->game().delayed_calls().pending();
        return std::count_if(calls.begin(), calls.end(),
                             [&](const auto& c) { return c.handler->name == handler; });
    }

    // The five seconds after a start: the title stays, then the game scene loads.
    void expect_game_scene_after_the_pause() {
        // With a delay of five seconds this runs 294 frames, and the 12 frames after it carry the
        // time past the delay, so the scene change is pinned to a window of 0.2 seconds.
        run_for(TitleManager::kStartDelay - 0.1);
        EXPECT_EQ(game().scene().name(), "TitleScene");
        run_for(0.2);
        EXPECT_EQ(game().scene().name(), "GameScene");
    }

    // Every progress key reads 0: what the game scene started from and wrote back.
    void expect_empty_progress() {
        // Spans give the two key arrays one common type, whatever their lengths.
        for (auto keys : {std::span<const std::string_view>(save_keys::kMoveManager),
                          std::span<const std::string_view>(save_keys::kItemManager)})
            for (std::string_view key : keys)
                EXPECT_EQ(session_->store().get(key, 0), 0) << key;
    }

    // Declared before sound_, whose initialiser uses it, because members are built in the order of
    // their declaration.
    double clock_ = 0;
    RecordingSound sound_{clock_};
    RecordingBrowser browser_;
    RecordingAds ads_;
    std::vector<std::string> warnings_;
    // Declared last and so destroyed first, while the backends and the warnings_ list that its
    // callback writes to still exist.
    std::unique_ptr<Session> session_;
};

const std::string kGame = "sounds/game-start.ogg";
const std::string kPush2 = "sounds/soft-tap.ogg";

TEST_F(TitleScreen, FirstLaunchContinueDoesNothingAndPlaysNothing) {
    EXPECT_EQ(title().Date2, 0);
    tap("Continue");
    EXPECT_TRUE(played().empty());
    EXPECT_FALSE(shown("Fadewall"));
    EXPECT_EQ(pending("GAMESCENE"), 0u);
    // Nothing is stored on a first launch, and a Continue that does nothing must not store
    // anything either.
    EXPECT_TRUE(saved().empty());
}

TEST_F(TitleScreen, FirstLaunchNewGameStartsAtOnceWithEmptyProgress) {
    tap("NewGame");
    EXPECT_EQ(played(), std::vector{kGame});
    EXPECT_TRUE(shown("Fadewall"));
    EXPECT_FALSE(shown("NewGameCheck"));
    EXPECT_EQ(title().Date2, 1);
    // The comparison is with the whole store, so a second key would fail it. It comes before the
    // pause, which shows that KEY_DATE2 is written by the tap itself.
    EXPECT_EQ(saved(), (StoreValues{{"KEY_DATE2", 1}}));
    expect_game_scene_after_the_pause();
    expect_empty_progress();
}

TEST_F(TitleScreen, FadewallStopsASecondTapFromStartingASecondGame) {
    tap("NewGame");
    // NewGame still has a placement under the Fadewall, so this tap is sent but lands on the wall.
    // Date2 is already 1, so a tap that got through would show the confirmation.
    tap("NewGame");
    tap("Continue");
    EXPECT_EQ(played(), std::vector{kGame});
    EXPECT_FALSE(shown("NewGameCheck"));
    EXPECT_EQ(pending("GAMESCENE"), 1u);
}

TEST_F(TitleScreen, WithASavedGameNewGameAsksFirst) {
    launch_with_saved_game();
    // A copy, because saved() returns a reference to the live values and would follow any change.
    StoreValues before = saved();
    EXPECT_EQ(title().Date2, 1);
    tap("NewGame");
    EXPECT_TRUE(shown("NewGameCheck"));
    EXPECT_FALSE(shown("Fadewall"));
    EXPECT_EQ(played(), std::vector{kPush2});
    EXPECT_EQ(pending("GAMESCENE"), 0u);
    EXPECT_EQ(saved(), before);
}

TEST_F(TitleScreen, NoKeepsEverything) {
    launch_with_saved_game();
    StoreValues before = saved();
    tap("NewGame");
    tap("NewGameCheckNo");
    EXPECT_FALSE(shown("NewGameCheck"));
    EXPECT_EQ(played(), (std::vector{kPush2, kPush2}));
    // One second longer than the start delay, so a start queued by mistake would have changed the
    // scene by now.
    run_for(TitleManager::kStartDelay + 1);
    EXPECT_EQ(game().scene().name(), "TitleScene");
    EXPECT_EQ(saved(), before);
}

TEST_F(TitleScreen, YesWipesTheStoreAndLeavesOnlyKeyDate2) {
    launch_with_saved_game();
    tap("NewGame");
    tap("NewGameCheckYes");
    EXPECT_FALSE(shown("NewGameCheck"));
    EXPECT_TRUE(shown("Fadewall"));
    EXPECT_EQ(played(), (std::vector{kPush2, kGame}));
    // The saved lock and item keys are gone, and KEY_DATE2 is present again after the wipe.
    EXPECT_EQ(saved(), (StoreValues{{"KEY_DATE2", 1}}));
    expect_game_scene_after_the_pause();
    expect_empty_progress();
}

TEST_F(TitleScreen, ContinueLoadsTheStoredProgressAndHidesTheConfirmation) {
    launch_with_saved_game();
    tap("NewGame");
    tap("Continue");
    EXPECT_FALSE(shown("NewGameCheck"));
    EXPECT_TRUE(shown("Fadewall"));
    EXPECT_EQ(played(), (std::vector{kPush2, kGame}));
    expect_game_scene_after_the_pause();
    run_for(0.5);
    // The game scene writes back what it loaded every frame: the saved progress is still there.
    EXPECT_EQ(session_->store().get("KEY_T1OPEN", 0), 1);
    EXPECT_EQ(session_->store().get("KEY_HAVEITEM3", 0), 1);
    // This key was never saved. Its 0 shows that the game scene took over the stored progress and
    // did not open every lock.
    EXPECT_EQ(session_->store().get("KEY_T2OPEN", 0), 0);
}

TEST_F(TitleScreen, QuittingDuringThePauseLeavesAWipedStoreThatContinueResumes) {
    launch_with_saved_game();
    tap("NewGame");
    tap("NewGameCheckYes");
    // One second into the five, so the delayed GAMESCENE call has not run when the session
    // restarts.
    run_for(1);
    restart();
    EXPECT_EQ(saved(), (StoreValues{{"KEY_DATE2", 1}}));
    EXPECT_EQ(game().scene().name(), "TitleScene");
    // The wipe left KEY_DATE2 at 1, which is why Continue starts a game here, unlike on a first
    // launch.
    EXPECT_EQ(title().Date2, 1);
    tap("Continue");
    expect_game_scene_after_the_pause();
    expect_empty_progress();
}

TEST_F(TitleScreen, FadeinwallGoesAfterTwoAndAHalfSeconds) {
    EXPECT_TRUE(shown("Fadeinwall"));
    // The delay is 2.5 seconds: 147 frames stop at 2.45, and the 6 frames below reach 2.55.
    run_for(TitleManager::kFadeinDelay - 0.05);
    EXPECT_TRUE(shown("Fadeinwall"));
    run_for(0.1);
    EXPECT_FALSE(shown("Fadeinwall"));
}

TEST_F(TitleScreen, PrivacyLinkOpensTheAddressOfTheSettings) {
    // The expected address is read from the same assets the session uses, so a changed setting
    // needs no change here.
    auto settings = load_settings(YASHIKI_SOURCE_ASSETS_DIR);
    ASSERT_TRUE(settings.ok()) << settings.error();
    std::string address(settings->get(TitleManager::kPrivacySetting));
    tap("Privacy");
    EXPECT_EQ(browser_.opened(), std::vector{address});
    EXPECT_TRUE(played().empty());
    EXPECT_FALSE(shown("Fadewall"));
}

TEST_F(TitleScreen, TheBellPlaysSong1) {
    tap("Bell");
    // The element type is spelled out because a bare literal would make this a vector of const
    // char*, which does not compare with played().
    EXPECT_EQ(played(), std::vector<std::string>{"sounds/title-tune.ogg"});
}

}  // namespace
}  // namespace yashiki
