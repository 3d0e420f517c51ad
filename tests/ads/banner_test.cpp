// AdMobBanner on the adverts' fixture game scene: requested before the first
// frame, kept across loads, removed only once the last door is open.
#include <gtest/gtest.h>

#include "ads/admob_banner.h"
#include "ads/ads_fixture.h"
#include "views/move_manager.h"

namespace yashiki::testing {
namespace {

// Starts each test directly in the fixture's game scene, so the first banner has already been
// requested when the test body begins.
class BannerTest : public AdsTest {
  protected:
    void SetUp() override { start(options(kAdsFixture, "GameScene")); }

    // The scene is a parameter because a banner can be in either of two places: the kept scene,
    // which survives loads, or the current one. Both the object and its component must exist, as
    // neither pointer is checked.
    AdMobBanner& banner(const Scene& scene) {
        return *scene.find("AdMobBanner")->component<AdMobBanner>();
    }
    MoveManager& moves() { return *game().find_object("MoveManager")->component<MoveManager>(); }
    // Runs one frame after the load, as tap() does after a tap, so the checks that follow see a
    // scene that has ticked.
    void load(std::string_view scene) {
        game().load_scene(scene);
        game().tick(kFrame);
    }
};

TEST_F(BannerTest, IsRequestedBeforeTheFirstFrameAndKeptAcrossLoads) {
    // No frame has run yet, which proves that the two events below come from the start of the
    // scene and not from a tick.
    EXPECT_EQ(game().frames(), 0u);
    ASSERT_EQ(ads_.events().size(), 2u);
    EXPECT_EQ(ads_.events()[0].name, "banner-created");
    EXPECT_EQ(ads_.events()[1].name, "banner-loaded");
    EXPECT_EQ(ads_.events()[1].unit_id, "test/banner");
    EXPECT_EQ(ads_.events()[1].request.test_devices, std::vector<std::string>{""});
    AdMobBanner& kept = banner(game().kept());
    EXPECT_EQ(kept.request.test_devices, std::vector<std::string>{""});
    // The object has moved out of the game scene into the kept one, yet it still holds the manager
    // it found there.
    EXPECT_EQ(game().scene().find("AdMobBanner"), nullptr);
    EXPECT_EQ(kept.conect, game().find_object("MoveManager"));
}

TEST_F(BannerTest, ShowControlShowsTheBanner) {
    tap("ShowBanner");
    EXPECT_EQ(count("banner-shown"), 1);
}

// The same tap is made twice with only door changed between them, so the difference in the count
// can come from nothing else.
TEST_F(BannerTest, RemoveControlActsOnlyOnceTheLastDoorIsOpen) {
    tap("RemoveBanner");
    EXPECT_EQ(count("banner-destroyed"), 0);
    moves().door = 1;
    tap("RemoveBanner");
    EXPECT_EQ(count("banner-destroyed"), 1);
}

TEST_F(BannerTest, SurvivesTheTitleAndASecondEntryRequestsAnother) {
    AdMobBanner* first = &banner(game().kept());
    BannerView* first_view = first->bannerView.get();
    // Leaves the first request out of the counts, so the single creation expected below belongs to
    // the second entry.
    mark();
    tap("ToTitle");
    ASSERT_EQ(game().scene().name(), "TitleScene");
    EXPECT_EQ(&banner(game().kept()), first);
    EXPECT_EQ(first->bannerView.get(), first_view);
    EXPECT_EQ(count("banner-destroyed"), 0);

    load("GameScene");
    EXPECT_EQ(count("banner-created"), 1);
    EXPECT_EQ(count("banner-loaded"), 1);
    EXPECT_EQ(&banner(game().kept()), first);
    // With the first banner already kept, the second one stays in the game scene. After the first
    // entry this same look-up gave null.
    EXPECT_NE(game().scene().find("AdMobBanner"), nullptr);
}

// The kept banner outlives the manager it found at start: with none in the
// title scene, its remove step finds no open door.
TEST_F(BannerTest, RemoveStepOnTheTitleFindsNoDoor) {
    // This flag belongs to the manager that the load is about to discard, so it must not open the
    // way for the remove step afterwards.
    moves().door = 1;
    load("TitleScene");
    AdMobBanner& kept = banner(game().kept());
    AdMobBanner::type_info().handler("PushdestroyButton")->call(kept);
    EXPECT_EQ(count("banner-destroyed"), 0);
    EXPECT_EQ(kept.conect, nullptr);
}

// SetUp has already run a session with adverts on, and the recorder outlives it. The mark
// separates those earlier events from the new session, which must add none, even through the show
// and remove taps.
TEST_F(BannerTest, WithAdvertsOffNothingIsCreatedAndTheGameGoesOn) {
    SessionOptions o = options(kAdsFixture, "TitleScene");
    o.ads = false;
    mark();
    start(o);
    tap("NewGame");
    run_for(5.1);
    ASSERT_EQ(game().scene().name(), "GameScene");
    AdMobBanner& kept = banner(game().kept());
    EXPECT_EQ(kept.bannerView, nullptr);
    tap("ShowBanner");
    moves().door = 1;
    tap("RemoveBanner");
    EXPECT_EQ(ads_.events().size(), mark_);
}

using ShippedBanner = AdsTest;

// Built on AdsTest itself, since SetUp of BannerTest would first start the fixture scene.
TEST_F(ShippedBanner, TheAdvertBandShowsItAndTheEndScreenRemovesIt) {
    start(options(kShippedAssets, "GameScene"));
    tap("AdStrip");
    EXPECT_EQ(count("banner-shown"), 1);
    // The end screen is shown by hand instead of playing through to it; centre_of() fails for a
    // control that is hidden.
    game().find_object("OPENURL_Gamen")->show();
    tap("AdRemove");
    EXPECT_EQ(count("banner-destroyed"), 0);
    game().find_object("MoveManager")->component<MoveManager>()->door = 1;
    tap("AdRemove");
    EXPECT_EQ(count("banner-destroyed"), 1);
}

}  // namespace
}  // namespace yashiki::testing
