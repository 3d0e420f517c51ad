// The FADE and FADE2 sequences: their steps on MoveManager and the midpoint look-up.
#include "views/fade_sequence.h"

#include <algorithm>

#include "views/object_ops.h"

namespace yashiki {

std::string fade_step_name(const FadeSurface& fade, int step) {
    return std::string(fade.prefix) + std::to_string(step);
}

const FadeSwitch* fade_switch_for(std::string_view view, int back2) {
    // From view GENKAN, back2 0 picks ONSEN and 1 picks YANEURA; another value matches no row and
    // gives nullptr.
    auto it = std::find_if(kFadeSwitches.begin(), kFadeSwitches.end(), [&](const FadeSwitch& s) {
        return s.from == view && (s.back2 == kAnyBack2 || s.back2 == back2);
    });
    return it == kFadeSwitches.end() ? nullptr : &*it;
}

void MoveManager::AAAFADE_0() {
    // Set before step 0 so that it covers the run; advance_fade clears it at step 26, about 26 *
    // 0.02 = 0.52 s later.
    NoBack2_In = 1;
    advance_fade(kFade, 0);
}

void MoveManager::AAAFADE2_0() {
    NoBack2_In = 1;
    advance_fade(kFade2, 0);
    play(sakura_Oto);
}

void MoveManager::fade_step(int step) {
    advance_fade(kFade, step);
    if (step == kFadeMidStep) {
        // wallNo has to change first, so that Display() works on the new view.
        switch_view_at_fade_midpoint();
        Display();
    }
}

void MoveManager::fade2_step(int step) {
    advance_fade(kFade2, step);
    if (step == kFadeMidStep) end_blossom_event();
}

// Shows the step's picture and schedules the next step; the last step lifts the lock.
void MoveManager::advance_fade(const FadeSurface& fade, int step) {
    // Past step 13 the index runs back: step 14 shows picture 26 - 14 = 12, step 26 picture 0.
    show_entry(this->*fade.surface, this->*fade.pictures, fade_picture_index(step));
    if (step < kFadeLastStep) invoke(fade_step_name(fade, step + 1), kFadeStepSeconds);
    if (step == kFadeLastStep) NoBack2_In = 0;
}

void MoveManager::switch_view_at_fade_midpoint() {
    const FadeSwitch* to = fade_switch_for(wallNo, Back2_In);
    if (to == nullptr) return;
    // The row lies in the constant table, so `to` stays valid while wallNo is overwritten.
    wallNo = to->to;
    if (to->creak) play(kisimi_Oto);
}

}  // namespace yashiki
