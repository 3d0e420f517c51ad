// Sound through SDL2_mixer on SDL's dummy audio driver: music ownership, clip
// loading, and the silent fallback when there is no audio device.
#include "frontends/desktop/mixer_sound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "platform/store_test_support.h"

namespace yashiki::desktop {
namespace {

// Selects SDL's audio driver for one test and puts the old choice back.
class AudioDriver {
  public:
    explicit AudioDriver(const char* name) {
        // Copied into a string at once, since the setenv below may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        // A variable that was not set is removed again; leaving it empty would not be the same
        // state.
        if (old_)
            setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

  private:
    std::optional<std::string> old_;
};

// A tenth of a second of silence as a 16-bit mono WAV file.
void write_wav(const std::filesystem::path& file) {
    // Writes the lowest byte first, as WAV requires: 22050 is 0x5622 and goes out as 0x22, 0x56.
    auto put = [](std::ofstream& out, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    // 2205 samples of 2 bytes each make 4410 bytes of data.
    const std::uint32_t rate = 22050, samples = rate / 10, data = samples * 2;
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: 36 bytes of remaining header plus
    // 4410 of data is 4446.
    put(out, 36 + data, 4);
    out << "WAVEfmt ";
    // The format block is 16 bytes long: PCM, one channel, the sample rate, 44100 bytes a second,
    // 2 bytes a frame, 16 bits a sample.
    put(out, 16, 4);
    put(out, 1, 2);
    put(out, 1, 2);
    put(out, rate, 4);
    put(out, rate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out << "data";
    put(out, data, 4);
    for (std::uint32_t i = 0; i < samples; ++i)
        put(out, 0, 2);
}

class MixerSoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        write_wav(dir_.path() / "tone.wav");
        // The file exists but cannot be decoded, so the tests reach the decoding failure and not a
        // missing file.
        std::ofstream(dir_.path() / "noise.ogg") << "not a sound";
    }
    std::unique_ptr<SoundBackend> open() {
        return MixerSound::open([this](std::string_view w) { warnings_.emplace_back(w); });
    }

    yashiki::test::TempDir dir_;
    SoundClip tone_{"tone.wav", dir_.path() / "tone.wav"};
    SoundClip noise_{"noise.ogg", dir_.path() / "noise.ogg"};
    SoundSource first_;
    SoundSource second_;
    std::vector<std::string> warnings_;
};

TEST_F(MixerSoundTest, WithoutAnAudioDeviceTheGameRunsSilentAfterOneWarning) {
    // Must come before open(), which picks the driver. Being declared first, it also restores the
    // variable only after the sound is destroyed.
    AudioDriver driver("no-such-driver");
    auto sound = open();
    ASSERT_NE(dynamic_cast<SilentSound*>(sound.get()), nullptr);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("silent"), std::string::npos) << warnings_[0];
    sound->play_once(first_, tone_);
    sound->start_music(first_, tone_, 0);
    // Calls on the silent fallback add no warnings of their own.
    EXPECT_EQ(warnings_.size(), 1u);
}

TEST_F(MixerSoundTest, TheNewestMusicWinsAndOnlyItsSourceStopsIt) {
    AudioDriver driver("dummy");
    auto sound = open();
    ASSERT_NE(dynamic_cast<MixerSound*>(sound.get()), nullptr) << warnings_.front();
    sound->start_music(first_, tone_, 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // The start offset of 0.05 seconds lies inside the clip, which lasts only 0.1.
    sound->start_music(second_, tone_, 0.05f);
    sound->stop_music(first_);
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the second source owns the stream now";
    // The first source has lost the stream, so its seek must neither disturb the music nor warn.
    sound->seek_music(first_, 0.01f);
    sound->stop_music(second_);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(MixerSoundTest, ClipsPlayOnFreeChannelsAndABrokenOneWarnsOnce) {
    AudioDriver driver("dummy");
    auto sound = open();
    ASSERT_NE(dynamic_cast<MixerSound*>(sound.get()), nullptr);
    sound->play_once(first_, tone_);
    sound->play_once(first_, tone_);
    // Channel -1 asks SDL_mixer how many channels are playing in all.
    EXPECT_EQ(Mix_Playing(-1), 2) << "the second play overlaps the first";
    sound->play_once(first_, noise_);
    sound->start_music(first_, noise_, 0);
    sound->play_once(second_, noise_);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    // Three uses of the broken file, as clip and as music and from two sources, share a single
    // warning.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("noise.ogg"), std::string::npos) << warnings_[0];
}

}  // namespace
}  // namespace yashiki::desktop
