// Noting the music until the device is attached, then passing calls on.
#include "frontends/desktop/deferred_sound.h"

namespace yashiki::desktop {

// Calls go straight to device_ once there is one; before that, music calls edit the single note in
// music_. Attaching hands over the levels before the music, so the music starts at the right
// volume. The note holds plain pointers, so its source and clip must stay alive until it is used
// or dropped.
void DeferredSound::attach(std::unique_ptr<SoundBackend> device) {
    device_ = std::move(device);
    if (device_ && levels_) device_->set_levels(levels_->first, levels_->second);
    if (device_ && music_)
        device_->start_music(*music_->source, *music_->clip, music_->from_seconds);
    music_.reset();
}

void DeferredSound::play_once(const SoundSource& source, const SoundClip& clip) {
    if (device_) device_->play_once(source, clip);
}

void DeferredSound::start_music(const SoundSource& source, const SoundClip& clip,
                                float from_seconds) {
    if (device_)
        device_->start_music(source, clip, from_seconds);
    else
        music_ = Music{&source, &clip, from_seconds};
}

// Before attachment only the noted source can cancel the note: if A starts, then B, and A stops, B
// is still due.
void DeferredSound::stop_music(const SoundSource& source) {
    if (device_)
        device_->stop_music(source);
    else if (music_ && music_->source == &source)
        music_.reset();
}

void DeferredSound::seek_music(const SoundSource& source, float seconds) {
    if (device_)
        device_->seek_music(source, seconds);
    else if (music_ && music_->source == &source)
        music_->from_seconds = seconds;
}

void DeferredSound::set_levels(float music, float sounds) {
    levels_ = {music, sounds};
    if (device_) device_->set_levels(music, sounds);
}

void DeferredSound::update() {
    if (device_) device_->update();
}

}  // namespace yashiki::desktop
