// SoundSettings' controls, its display and its table.
#include "views/sound_settings.h"

#include <algorithm>

#include "platform/runtime.h"
#include "views/object_ops.h"

namespace yashiki {

// Keeps the sound menu's display in step with the player's settings. The button handlers change
// those settings directly and play a click, and on_update redraws the bars and the mute switch
// from them each frame, so no handler touches the display and changes made elsewhere show up too.
void SoundSettings::on_update() {
    const PlayerSettings& player = runtime().player_settings();
    show_entry(MusicLevel_Go, Level_Sp, static_cast<std::size_t>(player.music_volume));
    show_entry(SoundLevel_Go, Level_Sp, static_cast<std::size_t>(player.sound_volume));
    set_shown(SoundOn_Go, !player.muted);
    set_shown(Muted_Go, player.muted);
}

// The click is heard at the new sound volume: the player hears what was chosen.
void SoundSettings::step(int& volume, int by) {
    // Clamping keeps the volume a valid index into Level_Sp, which starts with kLoudest + 1
    // entries. Softer at 0 gives clamp(-1) = 0, and the click still plays.
    volume = std::clamp(volume + by, 0, PlayerSettings::kLoudest);
    runtime().play_once(object().sound(), Kan_Oto);
}

void SoundSettings::MusicSofter() {
    step(runtime().player_settings().music_volume, -1);
}

void SoundSettings::MusicLouder() {
    step(runtime().player_settings().music_volume, +1);
}

void SoundSettings::SoundSofter() {
    step(runtime().player_settings().sound_volume, -1);
}

void SoundSettings::SoundLouder() {
    step(runtime().player_settings().sound_volume, +1);
}

void SoundSettings::Mute() {
    PlayerSettings& player = runtime().player_settings();
    // Mute leaves both volumes alone, so unmuting brings back the same levels, and the bars go on
    // showing them meanwhile.
    player.muted = !player.muted;
    runtime().play_once(object().sound(), Kan_Oto);
}

const ComponentType& SoundSettings::type_info() {
    using S = SoundSettings;
    static const FieldDesc fields[] = {
        YASHIKI_FIELD(S, MusicLevel_Go), YASHIKI_FIELD(S, SoundLevel_Go),
        YASHIKI_FIELD(S, Level_Sp),      YASHIKI_FIELD(S, SoundOn_Go),
        YASHIKI_FIELD(S, Muted_Go),      YASHIKI_FIELD(S, Kan_Oto),
    };
    static const HandlerDesc handlers[] = {
        YASHIKI_HANDLER(S, MusicSofter), YASHIKI_HANDLER(S, MusicLouder),
        YASHIKI_HANDLER(S, SoundSofter), YASHIKI_HANDLER(S, SoundLouder),
        YASHIKI_HANDLER(S, Mute),
    };
    static const ComponentType type{"SoundSettings", &create_component<SoundSettings>, fields,
                                    handlers};
    return type;
}

}  // namespace yashiki
