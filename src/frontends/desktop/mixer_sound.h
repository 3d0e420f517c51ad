// Sound through SDL2_mixer: one-shot clips on free channels, and the one
// music stream SDL2_mixer has for looping music. Clips load on first use and
// stay cached; a clip that cannot be read warns once and stays silent.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "frontends/desktop/rasteriser.h"
#include "frontends/desktop/sdl_handles.h"
#include "platform/sound.h"

namespace yashiki::desktop {

// Pauses or resumes every clip and the music at once, where they are; nothing
// when no audio device is open.
void pause_all_sound(bool paused);

class MixerSound : public SoundBackend {
  public:
    // With no audio device, a SilentSound after one warning.
    static std::unique_ptr<SoundBackend> open(Warn warn);
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    void play_once(const SoundSource& source, const SoundClip& clip) override;
    // The newest start wins the single music stream.
    void start_music(const SoundSource& source, const SoundClip& clip, float from_seconds) override;
    // Stops the music only if this source still owns it.
    void stop_music(const SoundSource& source) override;
    void seek_music(const SoundSource& source, float seconds) override;
    // The music's volume changes at once; clips already playing finish as they began.
    void set_levels(float music, float sounds) override;

  private:
    explicit MixerSound(Warn warn) : warn_(std::move(warn)) {}
    Mix_Chunk* chunk(const SoundClip& clip);
    Mix_Music* music(const SoundClip& clip);
    void warn_once(const SoundClip& clip, const std::string& problem);

    Warn warn_;
    std::map<const SoundClip*, ChunkPtr> chunks_;
    std::map<const SoundClip*, MusicPtr> musics_;
    std::set<const SoundClip*> broken_;
    const SoundSource* music_owner_ = nullptr;
    float music_level_ = 1;
    float sound_level_ = 1;
};

}  // namespace yashiki::desktop
