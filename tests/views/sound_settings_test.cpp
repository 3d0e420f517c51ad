// The menu's volumes and mute on the real game scene: each control steps its
// volume within 0 to 10 and shows it, and the game hands the sound backend
// the player's volumes, a music volume of 0 silencing the music whatever the
// music switch says; none of it reaches the save store.
#include "views/sound_settings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/session.h"
#include "platform/control_tap.h"
#include "views/move_manager.h"

namespace yashiki {
namespace {

class SoundSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SessionOptions options;
        options.assets = YASHIKI_SOURCE_ASSETS_DIR;
        options.first_scene = "GameScene";
        session_ = std::make_unique<Session>(options, Backends{sound_, browser_, ads_, nullptr});
        ASSERT_EQ(session_->start(), std::nullopt);
        frame();
        press("MoveManager", "AAAAMenu_open");
    }

    Game& game() { return session_->game(); }
    void frame() { game().tick(1.0 / 60); }
    void press(std::string_view component, std::string_view handler) {
        auto point = tap_point_for(game(), component, handler);
        ASSERT_TRUE(point.has_value()) << component << "." << handler;
        game().tap(*point);
        frame();
    }
    // The entry of the level pictures a bar shows.
    std::ptrdiff_t shown_level(std::string_view bar) {
        const auto* settings = game().find_object("SoundSettings")->component<SoundSettings>();
        const Picture* shown = game().find_object(bar)->image()->picture;
        auto& levels = settings->Level_Sp;
        return std::find(levels.begin(), levels.end(), shown) - levels.begin();
    }

    double clock_ = 0;
    RecordingSound sound_{clock_};
    RecordingBrowser browser_;
    RecordingAds ads_;
    std::unique_ptr<Session> session_;
};

TEST_F(SoundSettingsTest, EachControlStepsItsVolumeWithinItsRangeAndShowsIt) {
    EXPECT_EQ(shown_level("MusicLevel"), 10);
    press("SoundSettings", "MusicLouder");
    EXPECT_EQ(game().player_settings().music_volume, 10);
    for (int i = 0; i < 3; ++i)
        press("SoundSettings", "MusicSofter");
    EXPECT_EQ(game().player_settings().music_volume, 7);
    EXPECT_EQ(shown_level("MusicLevel"), 7);
    for (int i = 0; i < 12; ++i)
        press("SoundSettings", "SoundSofter");
    EXPECT_EQ(game().player_settings().sound_volume, 0);
    EXPECT_EQ(shown_level("SoundLevel"), 0);
    EXPECT_EQ(sound_.levels(), std::pair(0.7f, 0.0f));
}

TEST_F(SoundSettingsTest, MuteSilencesBothAndItsSwitchShowsIt) {
    press("SoundSettings", "Mute");
    EXPECT_TRUE(game().player_settings().muted);
    EXPECT_TRUE(game().find_object("Muted")->shown());
    EXPECT_FALSE(game().find_object("SoundOn")->shown());
    EXPECT_EQ(sound_.levels(), std::pair(0.0f, 0.0f));
    press("SoundSettings", "Mute");
    EXPECT_EQ(sound_.levels(), std::pair(1.0f, 1.0f));
}

TEST_F(SoundSettingsTest, MusicAtZeroIsSilentWhateverTheMusicSwitchSays) {
    for (int i = 0; i < 10; ++i)
        press("SoundSettings", "MusicSofter");
    auto* moves = static_cast<MoveManager*>(game().find_component("MoveManager"));
    EXPECT_EQ(moves->BGMOFF_In, 0);  // the switch says on
    EXPECT_EQ(sound_.levels().first, 0.0f);
    EXPECT_EQ(sound_.levels().second, 1.0f);
}

TEST_F(SoundSettingsTest, NothingOfItReachesTheSaveStore) {
    StoreValues before = session_->store().values();
    press("SoundSettings", "MusicSofter");
    press("SoundSettings", "Mute");
    EXPECT_EQ(session_->store().values(), before);
}

}  // namespace
}  // namespace yashiki
