// The FADE sequence: its steps on MoveManager and the midpoint look-up.
#include "views/fade_sequence.h"

#include <algorithm>

#include "views/move_manager.h"
#include "views/object_ops.h"

namespace yashiki {

std::string fade_step_name(int step) {
    return "FADE_" + std::to_string(step);
}

const FadeSwitch* fade_switch_for(std::string_view view, int back2) {
    auto it = std::find_if(kFadeSwitches.begin(), kFadeSwitches.end(), [&](const FadeSwitch& s) {
        return s.from == view && (s.back2 == kAnyBack2 || s.back2 == back2);
    });
    return it == kFadeSwitches.end() ? nullptr : &*it;
}

void MoveManager::AAAFADE_0() {
    NoBack2_In = 1;
    show_entry(Fade_Go, Fade_Sp, fade_picture_index(0));
    invoke(fade_step_name(1), kFadeStepSeconds);
}

void MoveManager::fade_step(int step) {
    show_entry(Fade_Go, Fade_Sp, fade_picture_index(step));
    if (step < kFadeLastStep) invoke(fade_step_name(step + 1), kFadeStepSeconds);
    if (step == kFadeMidStep) {
        switch_view_at_fade_midpoint();
        Display();
    }
    if (step == kFadeLastStep) NoBack2_In = 0;
}

void MoveManager::switch_view_at_fade_midpoint() {
    const FadeSwitch* to = fade_switch_for(wallNo, Back2_In);
    if (to == nullptr) return;
    wallNo = to->to;
    if (to->creak) play(kisimi_Oto);
}

}  // namespace yashiki
