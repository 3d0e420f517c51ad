// The recording sound backend.
#include "platform/sound.h"

namespace yashiki {

// Appends each call to one list in call order, stamped with the current value of a clock held by
// reference.
void RecordingSound::play_once(const SoundSource& source, const SoundClip& clip) {
    events_.push_back({Kind::Play, &clip, &source, 0, clock_});
}

void RecordingSound::start_music(const SoundSource& source, const SoundClip& clip, float from) {
    events_.push_back({Kind::MusicStart, &clip, &source, from, clock_});
}

void RecordingSound::stop_music(const SoundSource& source) {
    // The clip is null here, so a stop is matched to its start by source.
    events_.push_back({Kind::MusicStop, nullptr, &source, 0, clock_});
}

void RecordingSound::seek_music(const SoundSource& source, float seconds) {
    events_.push_back({Kind::Seek, nullptr, &source, seconds, clock_});
}

}  // namespace yashiki
