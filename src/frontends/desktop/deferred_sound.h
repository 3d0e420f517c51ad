// Sound that waits for its device. The window shows its first frame before
// the audio device opens, which can take a tenth of a second; until then
// one-shot clips are dropped (no tap can have been made yet) and the music
// that should be playing is noted, to start as soon as the device is attached.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/sound.h"

namespace yashiki::desktop {

class DeferredSound : public SoundBackend {
  public:
    // From now on every call goes to `device`, first the music that is due.
    void attach(std::unique_ptr<SoundBackend> device);
    bool attached() const { return device_ != nullptr; }

    void play_once(const SoundSource& source, const SoundClip& clip) override;
    void start_music(const SoundSource& source, const SoundClip& clip, float from_seconds) override;
    void stop_music(const SoundSource& source) override;
    void seek_music(const SoundSource& source, float seconds) override;
    void update() override;
    // Kept for the device, which is given them first when it is attached.
    void set_levels(float music, float sounds) override;

  private:
    struct Music {
        const SoundSource* source;
        const SoundClip* clip;
        float from_seconds;
    };

    std::unique_ptr<SoundBackend> device_;
    // Like a device's single music stream: the newest start wins.
    std::optional<Music> music_;
    std::optional<std::pair<float, float>> levels_;
};

}  // namespace yashiki::desktop
