// What the player chose on this machine, apart from the progress: how loud
// the music and the sounds are, whether all sound is muted, full screen, and
// where the window was. The game's menu changes the sound; a front end keeps
// all of it (the desktop in a settings file, never in the save store).
#pragma once

#include <optional>

namespace yashiki {

struct WindowFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowFrame&, const WindowFrame&) = default;
};

struct PlayerSettings {
    static constexpr int kLoudest = 10;

    int music_volume = kLoudest;  // 0 (silent) to kLoudest
    int sound_volume = kLoudest;
    bool muted = false;
    bool fullscreen = false;
    std::optional<WindowFrame> window;  // none: the window opens where it fits best

    // The factors the sound backend applies, 0 to 1.
    float music_gain() const { return muted ? 0.0f : float(music_volume) / kLoudest; }
    float sound_gain() const { return muted ? 0.0f : float(sound_volume) / kLoudest; }

    friend bool operator==(const PlayerSettings&, const PlayerSettings&) = default;
};

}  // namespace yashiki
