// Sound playback: one-shot clips on a source, and looping music.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/assets.h"
#include "platform/scene_object.h"

namespace yashiki {

// What a sound device does. The platform decides when music starts and stops
// (while its object is shown); a backend only makes the noise.
class SoundBackend {
  public:
    virtual ~SoundBackend() = default;
    // Plays a clip once, overlapping whatever the source already plays.
    virtual void play_once(const SoundSource& source, const SoundClip& clip) = 0;
    virtual void start_music(const SoundSource& source, const SoundClip& clip,
                             float from_seconds) = 0;
    virtual void stop_music(const SoundSource& source) = 0;
    virtual void seek_music(const SoundSource& source, float seconds) = 0;
    // Called once a frame, so a backend can release finished channels.
    virtual void update() {}
    // The player's volumes, 0 to 1, over every source's own: the music and
    // the one-shot clips from now on. A backend that cannot, ignores them.
    virtual void set_levels(float /*music*/, float /*sounds*/) {}
};

// Plays nothing and forgets it.
class SilentSound : public SoundBackend {
  public:
    void play_once(const SoundSource&, const SoundClip&) override {}
    void start_music(const SoundSource&, const SoundClip&, float) override {}
    void stop_music(const SoundSource&) override {}
    void seek_music(const SoundSource&, float) override {}
};

// Keeps every call, for tests and the scripted host.
class RecordingSound : public SoundBackend {
  public:
    enum class Kind { Play, MusicStart, MusicStop, Seek };
    struct Event {
        Kind kind;
        const SoundClip* clip;
        const SoundSource* source;
        float seconds;  // the seek or start position
        double time;    // game time of the call
    };

    explicit RecordingSound(const double& clock) : clock_(clock) {}

    void play_once(const SoundSource& source, const SoundClip& clip) override;
    void start_music(const SoundSource& source, const SoundClip& clip, float from_seconds) override;
    void stop_music(const SoundSource& source) override;
    void seek_music(const SoundSource& source, float seconds) override;
    void set_levels(float music, float sounds) override { levels_ = {music, sounds}; }

    const std::vector<Event>& events() const { return events_; }
    // The music's and the sounds' volume last given; both 1 until then.
    std::pair<float, float> levels() const { return levels_; }

  private:
    const double& clock_;
    std::vector<Event> events_;
    std::pair<float, float> levels_{1, 1};
};

}  // namespace yashiki
