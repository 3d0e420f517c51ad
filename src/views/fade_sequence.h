// The timed picture sequences: the timing and pictures of the two fades, the
// view switch at the FADE midpoint, and the timing of the moving door.
//
// A fade flips one picture surface through 0, 1, ... 13, 12, ... 1, 0, one
// step every 0.02 s. At step 13, behind the darkest picture, the FADE sequence
// changes the view: its rows are the only edges between the house, the bath
// and the attic, and the way the three lock chains move past their locks. The
// FADE2 sequence ends the cherry-blossom event there instead.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "views/move_manager.h"

namespace yashiki {

inline constexpr double kFadeStepSeconds = 0.02;
inline constexpr int kFadeMidStep = 13;
inline constexpr int kFadeLastStep = 26;

// A fade's surface, its pictures and the prefix of its steps' names.
struct FadeSurface {
    SceneObject* MoveManager::*surface;
    PictureList MoveManager::*pictures;
    std::string_view prefix;
};

inline constexpr FadeSurface kFade{&MoveManager::Fade_Go, &MoveManager::Fade_Sp, "FADE_"};
inline constexpr FadeSurface kFade2{&MoveManager::Fade2_Go, &MoveManager::Fade2_Sp, "FADE2_"};

// The blossom music resumes here once the event is over.
inline constexpr float kBlossomMusicSeconds = 24;
// From the cherry-blossom hotspot to "SAKURA1", and from there to the FADE2 sequence.
inline constexpr double kBlossomFirstDelay = 1;
inline constexpr double kBlossomFadeDelay = 2;

// The moving door: picture 1 comes kMoveFirstDelay after the tap, then one
// more every kMoveStepSeconds up to picture kMoveLastStep, where it stays.
inline constexpr double kMoveFirstDelay = 0.18;
inline constexpr double kMoveStepSeconds = 0.2;
inline constexpr int kMoveLastStep = 5;

// Which picture of the list step 0 … 26 shows.
constexpr std::size_t fade_picture_index(int step) {
    return static_cast<std::size_t>(step <= kFadeMidStep ? step : kFadeLastStep - step);
}

// The handler name of step 1 … 26, as its delayed call names it.
std::string fade_step_name(const FadeSurface& fade, int step);
inline std::string fade_step_name(int step) {
    return fade_step_name(kFade, step);
}

inline constexpr int kAnyBack2 = -1;

struct FadeSwitch {
    std::string_view from;
    int back2;  // the Back2_In the row needs, or kAnyBack2
    std::string_view to;
    bool creak;  // plays kisimi_Oto
};

// Tried in order; the first row that matches applies, and no row keeps the view.
inline constexpr std::array<FadeSwitch, 7> kFadeSwitches = {{
    {"GENKAN", 0, "ONSEN", false},
    {"GENKAN", 1, "YANEURA", true},
    {"ONSEN", kAnyBack2, "GENKAN", false},
    {"YANEURA", kAnyBack2, "GENKAN", false},
    {"NIWAYUKAOPEN", kAnyBack2, "YUKUTI", false},
    {"KAKUREPASS", kAnyBack2, "TYOTIN1", false},
    {"ISIPASS", kAnyBack2, "MAEUP", false},
}};

const FadeSwitch* fade_switch_for(std::string_view view, int back2);

}  // namespace yashiki
