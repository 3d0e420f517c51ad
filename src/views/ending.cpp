// The ending: the last door opened with item 23 in slot 3, then on the next tap
// the clear screen, the congratulation and the end screen, whose controls open
// the store page or return to the title. `door` is not saved.
#include "platform/runtime.h"
#include "shell/web_link.h"
#include "views/guards.h"
#include "views/object_ops.h"

namespace yashiki {

namespace {

constexpr double kClearScreenDelay = 4.5;
constexpr double kEndingStepDelay = 4;
// Where the clear screen comes to rest in front of the player.
constexpr Vec3 kClearScreenShown{500, 0, 0};

constexpr Guard door_opens() {
    using namespace guard_terms;
    return when(haveItem23 == 1, item_Flame_Set == 3, door == 0);
}

}  // namespace

void MoveManager::AAApushButton_Door() {
    if (holds(door_opens(), *this, items())) {
        door = 1;
        play(lastunlock);
        wallNo = "USIRO";
        Display();
    } else if (door == 1) {
        set_shown(Clear_fadeout, true);
        invoke("CLEAR_Display", kClearScreenDelay);
    }
}

void MoveManager::CLEAR_Display() {
    set_position(Title_Clear, kClearScreenShown);
    set_shown(Clear_fadein, true);
    invoke("congratulation", kEndingStepDelay);
}

void MoveManager::congratulation() {
    set_shown(Congratulation, true);
    invoke("OPENURL", kEndingStepDelay);
}

void MoveManager::OPENURL() {
    set_shown(OPENURL_Gamen, true);
}

void MoveManager::AAPush_Review() {
    open_https_setting(runtime(), kStorePageSetting);
}

void MoveManager::AAPush_Another() {
    runtime().load_scene(kTitleScene);
}

}  // namespace yashiki
