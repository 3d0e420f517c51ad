// AdMobinterstitial on the shipped title scene: one request per title start,
// and a show 4.5 s after the control that matches whether a game was saved.
#include <gtest/gtest.h>

#include "ads/admob_interstitial.h"
#include "ads/ads_fixture.h"
#include "shell/save_keys.h"
#include "shell/title_manager.h"

namespace yashiki::testing {
namespace {

// Uses the shipped title scene, and leaves the start to each test because some need a saved game
// or other options.
class InterstitialTest : public AdsTest {
  protected:
    // The save has to be written and committed before the restart, since the first start has
    // already read the store. The restart then brings up the title as a returning player would see
    // it.
    void start_title(bool saved_game) {
        start(options(kShippedAssets, "TitleScene"));
        if (!saved_game) return;
        session_->store().set(save_keys::kDate2, 1);
        session_->store().commit();
        ASSERT_FALSE(session_->restart().has_value());
    }

    // Looks the component up on each call instead of keeping a reference, which a restart or a
    // scene change would leave dangling.
    AdMobinterstitial& advert() {
        return *game().find_object("AdMobinterstitial")->component<AdMobinterstitial>();
    }
    void call(std::string_view handler) {
        AdMobinterstitial::type_info().handler(handler)->call(advert());
    }
    // Counts the shows that are scheduled but not yet due, found by the name of their handler.
    long pending_shows() {
        auto& calls = game().delayed_calls().pending();
        return std::count_if(calls.begin(), calls.end(),
                             [](const auto& c) { return c.handler->name == "INTER"; });
    }
};

// The first pass checks the initial start and the second checks the restart made at the end of the
// first. Marking before each restart keeps the counts at one per visit instead of adding them up.
TEST_F(InterstitialTest, EachTitleStartRequestsOneWithTheEmptyTestDevice) {
    start_title(false);
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_EQ(count("interstitial-created"), 1) << "visit " << visit;
        ASSERT_EQ(count("interstitial-loaded"), 1) << "visit " << visit;
        const RecordingAds::Event& loaded = ads_.events().back();
        EXPECT_EQ(loaded.unit_id, advert().Android_Interstitial);
        EXPECT_FALSE(loaded.unit_id.empty());
        EXPECT_EQ(loaded.request.test_devices, std::vector<std::string>{""});
        mark();
        ASSERT_FALSE(session_->restart().has_value());
    }
}

struct ControlCase {
    const char* name;
    bool saved_game;
    const char* control;
    bool shows;
};

class InterstitialControl : public InterstitialTest,
                            public ::testing::WithParamInterface<ControlCase> {};

// The tap itself runs a frame, so the first check falls about 4.42 seconds after it and the second
// about 4.62, on either side of the 4.5 second delay. The pending count shows at once whether the
// control scheduled anything.
TEST_P(InterstitialControl, ShowsHalfASecondBeforeTheGameSceneOrNever) {
    start_title(GetParam().saved_game);
    mark();
    tap(GetParam().control);
    EXPECT_EQ(pending_shows(), GetParam().shows ? 1 : 0);
    run_for(4.4);
    EXPECT_EQ(count("interstitial-shown"), 0);
    run_for(0.2);
    EXPECT_EQ(count("interstitial-shown"), GetParam().shows ? 1 : 0);
}

// New game sets Date2 to 1, so its control must ask the advert first.
INSTANTIATE_TEST_SUITE_P(
    TitleControls, InterstitialControl,
    ::testing::Values(ControlCase{"NewGameWithoutSave", false, "NewGame", true},
                      ControlCase{"ContinueWithoutSave", false, "Continue", false},
                      ControlCase{"ContinueWithSave", true, "Continue", true},
                      ControlCase{"NewGameWithSave", true, "NewGame", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The presses are one frame apart, and 4.6 seconds after the second is past the delay of both. Two
// shows with no new creation mean that the second press neither replaced the first call nor
// requested another advert.
TEST_F(InterstitialTest, TwoPressesScheduleTwoShowsOfTheSameAdvert) {
    start_title(true);
    mark();
    call("Push_Interstitial_2");
    game().tick(kFrame);
    call("Push_Interstitial_2");
    EXPECT_EQ(pending_shows(), 2);
    run_for(4.6);
    ASSERT_EQ(count("interstitial-shown"), 2);
    EXPECT_EQ(count("interstitial-created"), 0);
}

TEST_F(InterstitialTest, WithAdvertsOffNothingIsCreatedOrShown) {
    SessionOptions o = options(kShippedAssets, "TitleScene");
    o.ads = false;
    start(o);
    tap("NewGame");
    run_for(4.6);
    EXPECT_TRUE(ads_.events().empty());
    EXPECT_EQ(advert()._interstitial, nullptr);
    // The press must still start a new game: having no advert to show does not stop the title from
    // setting its own field.
    EXPECT_EQ(game().find_object("TitleManager")->component<TitleManager>()->Date2, 1);
}

}  // namespace
}  // namespace yashiki::testing
