// Sound before the audio device is attached: the music due then starts on
// attaching, as a stop or a seek before it left it; one-shot clips wait for nothing.
#include "frontends/desktop/deferred_sound.h"

#include <gtest/gtest.h>

namespace yashiki::desktop {
namespace {

using Kind = RecordingSound::Kind;

// Drives a DeferredSound before and after it gets a device and reads what reached that device from
// a RecordingSound's event list. attach() hands the recorder over and returns its events, so calls
// made before it show up only as what attaching replays, and later calls are appended to the same
// list.
class DeferredSoundTest : public ::testing::Test {
  protected:
    const std::vector<RecordingSound::Event>& attach() {
        auto device = std::make_unique<RecordingSound>(clock_);
        // Taken before the move, because sound_ owns the recorder afterwards and the tests still
        // need to read it.
        device_ = device.get();
        sound_.attach(std::move(device));
        return device_->events();
    }

    double clock_ = 0;
    DeferredSound sound_;
    RecordingSound* device_ = nullptr;
    SoundSource title_, game_;
    SoundClip theme_{"theme", "theme.ogg"}, bell_{"bell", "bell.ogg"};
};

TEST_F(DeferredSoundTest, TheMusicDueStartsWhenTheDeviceIsAttached) {
    sound_.start_music(title_, bell_, 0);
    sound_.start_music(game_, theme_, 0);
    sound_.seek_music(game_, 12);
    // The title's music was replaced by the game's, so this seek must not move the 12 seconds set
    // above.
    sound_.seek_music(title_, 30);
    const auto& events = attach();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::MusicStart);
    EXPECT_EQ(events[0].source, &game_);
    EXPECT_EQ(events[0].clip, &theme_);
    EXPECT_FLOAT_EQ(events[0].seconds, 12);
}

TEST_F(DeferredSoundTest, MusicStoppedBeforeTheDeviceNeverStarts) {
    sound_.start_music(game_, theme_, 0);
    sound_.stop_music(title_);
    // This stop comes from the source whose music is pending, so nothing is left to start.
    sound_.stop_music(game_);
    EXPECT_TRUE(attach().empty());
}

TEST_F(DeferredSoundTest, OnceAttachedEveryCallReachesTheDevice) {
    sound_.play_once(game_, bell_);
    const auto& events = attach();
    EXPECT_TRUE(events.empty()) << "a clip played before the device is not played late";
    sound_.play_once(game_, bell_);
    sound_.start_music(game_, theme_, 3);
    sound_.seek_music(game_, 4);
    sound_.stop_music(game_);
    // Four and not five: the bell played before attaching is dropped for good.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, Kind::Play);
    EXPECT_EQ(events[1].kind, Kind::MusicStart);
    EXPECT_EQ(events[2].kind, Kind::Seek);
    EXPECT_EQ(events[3].kind, Kind::MusicStop);
}

}  // namespace
}  // namespace yashiki::desktop
