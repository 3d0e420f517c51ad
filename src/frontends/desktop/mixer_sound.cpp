// Opening the audio device and playing clips and music with SDL2_mixer.
#include "frontends/desktop/mixer_sound.h"

#include <algorithm>
#include <cmath>

namespace yashiki::desktop {

namespace {

constexpr int kChannels = 32;
constexpr int kFrequency = 44100;
// The device asks for sound in blocks of this many frames: 1024 at 44100 Hz is about 23 ms, which
// bounds how promptly a new clip can be heard.
constexpr int kChunkFrames = 1024;

int mixer_volume(float volume) {
    // Clamping also matters below zero, because SDL2_mixer takes a negative volume as a question
    // and changes nothing. MIX_MAX_VOLUME is 128, so 0.5 gives 64 and 1.7 gives 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// SDL2_mixer can leave the file open when it does not recognise its
// contents, so the file is opened and closed here.
ChunkPtr load_chunk(const std::filesystem::path& file) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (stream == nullptr) return nullptr;
    // The 0 tells SDL2_mixer not to close the stream, so the close below is the only one, whether
    // or not loading worked.
    ChunkPtr chunk(Mix_LoadWAV_RW(stream, 0));
    SDL_RWclose(stream);
    return chunk;
}

}  // namespace

void pause_all_sound(bool paused) {
    // Mix_QuerySpec returns how many times the device has been opened; zero means there is nothing
    // to pause.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

std::unique_ptr<SoundBackend> MixerSound::open(Warn warn) {
    bool device = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (device) Mix_Init(MIX_INIT_OGG);
    if (device && Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkFrames) == 0) {
        Mix_AllocateChannels(kChannels);
        return std::unique_ptr<SoundBackend>(new MixerSound(std::move(warn)));
    }
    // Reached when either the subsystem or the device failed. The error is read before the
    // clean-up calls, which could replace it.
    if (warn) warn(std::string("no audio device (") + SDL_GetError() + "): the game runs silent");
    if (device) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return std::make_unique<SilentSound>();
}

MixerSound::~MixerSound() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    // The clips are freed by hand while the device is still open; left to the members' own
    // destruction, they would go only after Mix_CloseAudio and Mix_Quit.
    chunks_.clear();
    musics_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSound::warn_once(const SoundClip& clip, const std::string& problem) {
    // broken_ also keeps chunk() and music() from reading a failed file again on every play.
    if (!broken_.insert(&clip).second) return;
    if (warn_) warn_(clip.file.string() + ": " + problem + "; it stays silent");
}

Mix_Chunk* MixerSound::chunk(const SoundClip& clip) {
    // The cache goes by the clip's address, so a SoundClip must stay where it is while this object
    // lives.
    if (auto found = chunks_.find(&clip); found != chunks_.end()) return found->second.get();
    if (broken_.contains(&clip)) return nullptr;
    ChunkPtr loaded = load_chunk(clip.file);
    if (!loaded) {
        warn_once(clip, Mix_GetError());
        return nullptr;
    }
    return (chunks_[&clip] = std::move(loaded)).get();
}

Mix_Music* MixerSound::music(const SoundClip& clip) {
    if (auto found = musics_.find(&clip); found != musics_.end()) return found->second.get();
    if (broken_.contains(&clip)) return nullptr;
    MusicPtr loaded(Mix_LoadMUS(clip.file.c_str()));
    if (!loaded) {
        warn_once(clip, Mix_GetError());
        return nullptr;
    }
    return (musics_[&clip] = std::move(loaded)).get();
}

void MixerSound::play_once(const SoundSource& source, const SoundClip& clip) {
    Mix_Chunk* c = chunk(clip);
    if (c == nullptr) return;
    // Every channel busy: this one sound is dropped rather than cutting another off.
    int channel = Mix_PlayChannel(-1, c, 0);
    // The channel is known only once the clip plays, and it keeps the volume of its previous clip,
    // so it is set each time. A source at 0.5 with the level at 0.5 gives 32.
    if (channel >= 0) Mix_Volume(channel, mixer_volume(source.volume * sound_level_));
}

void MixerSound::start_music(const SoundSource& source, const SoundClip& clip, float from_seconds) {
    Mix_Music* m = music(clip);
    if (m == nullptr) return;
    // The pointer is kept and read again in set_levels(), so the source must outlive its ownership
    // of the music.
    music_owner_ = &source;
    Mix_VolumeMusic(mixer_volume(source.volume * music_level_));
    if (Mix_PlayMusic(m, -1) != 0) {
        // The loaded music stays in musics_, which is searched before broken_, so a later start
        // tries again without a second warning.
        warn_once(clip, Mix_GetError());
        music_owner_ = nullptr;
        return;
    }
    // The position applies to music that is already playing, so this has to follow Mix_PlayMusic.
    if (from_seconds > 0) Mix_SetMusicPosition(from_seconds);
}

void MixerSound::stop_music(const SoundSource& source) {
    // If A starts, then B starts, A's late stop is ignored and B plays on.
    if (music_owner_ != &source) return;
    Mix_HaltMusic();
    music_owner_ = nullptr;
}

void MixerSound::set_levels(float music, float sounds) {
    music_level_ = music;
    sound_level_ = sounds;
    // Worked out afresh from the source's own volume, so repeated changes do not pile up.
    if (music_owner_ != nullptr) Mix_VolumeMusic(mixer_volume(music_owner_->volume * music));
}

void MixerSound::seek_music(const SoundSource& source, float seconds) {
    if (music_owner_ == &source) Mix_SetMusicPosition(seconds);
}

}  // namespace yashiki::desktop
