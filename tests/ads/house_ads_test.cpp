// The house advert backend: its banner and interstitial drawn through the
// game's draw list and tapped through the shared hit test, its table, and
// its wiring in Session.
#include "platform/house_ads.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ads/ads_fixture.h"
#include "platform/store_test_support.h"
#include "views/move_manager.h"

namespace yashiki::testing {
namespace {

// Checks what is drawn instead of what is recorded: with house adverts on, the recorder of the
// base fixture should stay empty.
class HouseAdsTest : public AdsTest {
  protected:
    // The two switches are separate: house_ads picks the backend, while ads decides whether there
    // are adverts at all. The last test on this fixture turns the second off while the first stays
    // on.
    void start_house(std::filesystem::path assets, std::string first_scene, bool ads = true) {
        SessionOptions o = options(std::move(assets), std::move(first_scene));
        o.house_ads = true;
        o.ads = ads;
        start(o);
    }

    // The draw items showing the picture at this asset path.
    std::vector<DrawItem> drawn(std::string_view picture) {
        // Returns copies, so a result keeps its rectangles after later frames have changed the
        // draw list. Items without a picture are passed over before their key is read.
        std::vector<DrawItem> found;
        for (const DrawItem& item : game().draw_list())
            if (item.picture != nullptr && item.picture->key == picture) found.push_back(item);
        return found;
    }
};

TEST_F(HouseAdsTest, TheBannerIsAStripAtTheTopUntilItIsRemoved) {
    start_house(kAdsFixture, "GameScene");
    auto strips = drawn("ads/banner.svg");
    ASSERT_EQ(strips.size(), 1u);
    // The strip is 720 wide and 100 high. Being last in the draw list, as checked next, puts it
    // above everything the game draws.
    EXPECT_EQ(strips[0].rect, (Rect{-360, 540, 360, 640}));
    EXPECT_EQ(game().draw_list().back().picture, strips[0].picture);
    EXPECT_TRUE(ads_.events().empty());

    game().find_object("MoveManager")->component<MoveManager>()->door = 1;
    tap("RemoveBanner");
    EXPECT_TRUE(drawn("ads/banner.svg").empty());
}

TEST_F(HouseAdsTest, TheInterstitialCoversTheGameUntilItsCloseControlIsTapped) {
    start_house(kAdsFixture, "TitleScene");
    tap("NewGame");
    // Just past the 4.5 second delay, so the advert is up while the title is still showing. The
    // next 0.6 seconds cross into the game scene and show that the advert survives the load.
    run_for(4.6);
    ASSERT_EQ(drawn("ads/interstitial.svg").size(), 1u);
    run_for(0.6);
    ASSERT_EQ(game().scene().name(), "GameScene");
    ASSERT_EQ(drawn("ads/interstitial.svg").size(), 1u);
    // The position is taken while the advert covers the control and used again once it is closed.
    // The same point first hits nothing and then the control, so it was the advert that blocked
    // it.
    Point show = centre_of("ShowBanner");
    EXPECT_EQ(game().control_at(show), nullptr);

    auto close = drawn("ads/close.svg");
    ASSERT_EQ(close.size(), 1u);
    SceneObject* control = game().control_at(close[0].rect.centre());
    // The close picture must be a real target of the shared hit test, or the player could not get
    // back to the game.
    ASSERT_NE(control, nullptr);
    tap(close[0].rect.centre());
    EXPECT_TRUE(drawn("ads/interstitial.svg").empty());
    EXPECT_TRUE(drawn("ads/close.svg").empty());
    EXPECT_EQ(game().control_at(show), game().find_object("ShowBanner"));
}

TEST_F(HouseAdsTest, TheShippedScenesUnitsAllHaveHouseAdverts) {
    start_house(kShippedAssets, "TitleScene");
    tap("NewGame");
    run_for(5.2);
    ASSERT_EQ(game().scene().name(), "GameScene");
    // The message is evaluated only if the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
    // By now the title has requested its interstitial and the game scene its banner, and the
    // overlay holds both.
    EXPECT_EQ(session_->game().layers().overlay->roots().size(), 2u);
    EXPECT_TRUE(ads_.events().empty());
}

TEST_F(HouseAdsTest, WithAdvertsOffThereIsNoOverlay) {
    start_house(kAdsFixture, "GameScene", false);
    EXPECT_EQ(game().layers().overlay, nullptr);
    EXPECT_TRUE(drawn("ads/banner.svg").empty());
}

// The table passed in is empty, so no unit can be found in it. Four adverts are created for the
// one name, two of each kind, yet a single warning is expected: the banner and interstitial paths
// must share their record of what was already reported.
TEST(HouseAds, AnUnknownUnitIsWarnedOfOnceAndShowsNothing) {
    std::vector<std::string> warnings;
    HouseAds ads({}, [&](std::string_view w) { warnings.emplace_back(w); });
    for (int i = 0; i < 2; ++i) {
        ads.create_banner("nowhere", AdSize::SmartBanner, AdPosition::Top)->load({});
        auto interstitial = ads.create_interstitial("nowhere");
        interstitial->load({});
        EXPECT_FALSE(interstitial->loaded());
    }
    EXPECT_TRUE(ads.overlay().objects().empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"nowhere\""), std::string::npos) << warnings[0];
}

// The problem is a fragment that the error must contain, not the whole message.
struct TableCase {
    const char* name;
    const char* json;
    const char* problem;
};

class HouseAdTableError : public ::testing::TestWithParam<TableCase> {};

// Writes a real close picture for each case, so that a table naming it fails on the key under test
// and not on a missing file. The directory is made first because opening an ofstream does not
// create one.
TEST_P(HouseAdTableError, NamesTheFileAndTheKey) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "ads");
    std::ofstream(dir.path() / "ads" / "close.svg") << "<svg/>";
    std::ofstream(dir.path() / HouseAdTable::kFile) << GetParam().json;
    AssetLibrary assets(dir.path());
    auto table = load_house_ad_table(assets);
    ASSERT_FALSE(table.ok());
    EXPECT_NE(table.error().find("house-ads.json: "), std::string::npos) << table.error();
    EXPECT_NE(table.error().find(GetParam().problem), std::string::npos) << table.error();
}

// Errors inside a section give the path to the key: unit "u" under "banners" is reported as
// "banners/u", while a fault in the section itself names just the section.
INSTANTIATE_TEST_SUITE_P(
    Tables, HouseAdTableError,
    ::testing::Values(
        TableCase{"NotJson", "{", "is not a JSON object"},
        TableCase{"UnknownKey", R"({"close": "ads/close.svg", "banner": {}})", "banner: unknown"},
        TableCase{"NoClose", R"({"banners": {}})", "close: must be a picture path"},
        TableCase{"MissingPicture", R"({"close": "ads/close.svg", "banners": {"u": "ads/no.svg"}})",
                  "banners/u: asset file \"ads/no.svg\" does not exist"},
        TableCase{"SectionNotAnObject", R"({"close": "ads/close.svg", "interstitials": []})",
                  "interstitials: must be an object"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace yashiki::testing
