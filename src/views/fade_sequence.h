// The FADE sequence's timing and pictures, and the view switch at its midpoint.
//
// The sequence flips one picture surface through 0, 1, ... 13, 12, ... 1, 0,
// one step every 0.02 s; at step 13, behind the darkest picture, it changes
// the view. These rows are the only edges between the house, the bath and the
// attic, and the way the three lock chains move past their locks.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace yashiki {

inline constexpr double kFadeStepSeconds = 0.02;
inline constexpr int kFadeMidStep = 13;
inline constexpr int kFadeLastStep = 26;

// Which picture of the list step 0 … 26 shows.
constexpr std::size_t fade_picture_index(int step) {
    return static_cast<std::size_t>(step <= kFadeMidStep ? step : kFadeLastStep - step);
}

// The handler name of step 1 … 26, as its delayed call names it.
std::string fade_step_name(int step);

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
