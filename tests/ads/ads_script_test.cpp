// The adverts as scripts see them: every advert call reaches `expect advert`,
// on the fixture scenes and on the shipped title and game scenes.
#include <gtest/gtest.h>

#include "ads/ads_fixture.h"
#include "support/script_fixture.h"

namespace yashiki::testing {
namespace {

TEST(AdsScript, EveryAdvertCallIsSeenByTheCommandThatCausedIt) {
    EXPECT_TRUE(script_passes(script_options(kAdsFixture, "TitleScene"), R"(
        restart
        expect advert interstitial-created
        expect advert interstitial-loaded
        press AdMobinterstitial.Push_Interstitial
        wait 4.6
        expect advert interstitial-shown
        wait 0.6
        expect advert banner-created
        expect advert banner-loaded
        press AdMobBanner.PushStartButton
        expect advert banner-shown
        set MoveManager.door 1
        press AdMobBanner.PushdestroyButton
        expect advert banner-destroyed
    )"));
}

// The runner is used directly because this script is meant to fail: with the door still unset, the
// press produces no advert call for the next line to find.
TEST(AdsScript, ARemoveBeforeTheDoorIsNoAdvertCall) {
    ScriptResult result = ScriptRunner(script_options(kAdsFixture, "GameScene")).run(R"(
        press AdMobBanner.PushdestroyButton
        expect advert banner-destroyed
    )");
    EXPECT_FALSE(result.passed);
    // Checks the reason too, so that a failure for some other cause, such as an unknown handler,
    // does not pass.
    EXPECT_NE(result.message.find("no advert calls"), std::string::npos) << result.message;
}

TEST(AdsScript, TheShippedScenesRequestBothAdverts) {
    EXPECT_TRUE(script_passes(script_options(kShippedAssets, "TitleScene"), R"(
        restart
        expect advert interstitial-created
        expect advert interstitial-loaded
        press TitleManager.PushNewGame
        wait 4.6
        expect advert interstitial-shown
        wait 0.6
        expect MoveManager.door 0
        expect advert banner-created
        expect advert banner-loaded
    )"));
}

}  // namespace
}  // namespace yashiki::testing
