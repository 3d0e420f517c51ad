// MoveManager's per-frame update and the spout blink.
//
// Every output is recomputed from the flags each frame, so whatever a handler
// or delayed step set shows at the latest one frame later.
#include <initializer_list>
#include <string_view>

#include "inventory/item_manager.h"
#include "views/move_manager.h"
#include "views/object_ops.h"

namespace yashiki {

namespace {

// Effects sit at x 0 in the view window, in frame, or at x 2000, clipped away.
constexpr float kInFrameX = 0;
constexpr float kOutOfFrameX = 2000;
constexpr Vec3 kControlsPosition{-500, -170, 0};
constexpr std::size_t kBlossoms = 3;
constexpr std::size_t kLanterns = 6;
constexpr std::size_t kDoors = 2;
constexpr double kBlinkSeconds = 0.1;

bool is_one_of(std::string_view view, std::initializer_list<std::string_view> views) {
    for (std::string_view v : views)
        if (v == view) return true;
    return false;
}

// Moves the effect without hiding it, so an effect that show_blossoms also switches is seen only
// when it is both in frame and shown.
void place_effect(SceneObject* effect, bool in_frame) {
    set_position(effect, {in_frame ? kInFrameX : kOutOfFrameX, 0, 0});
}

}  // namespace

void MoveManager::on_update() {
    place_effects();
    save_fields();
    place_controls();
    pick_music();
    show_blocker();
    show_blossoms();
    show_spout();
    show_lanterns();
    show_doors();
    show_page_controls();
}

void MoveManager::place_effects() {
    const ItemManager* inventory = items();
    // Without an inventory the sparkle stays out of frame, as it does once haveItem14 is no longer
    // 0.
    bool sparkle = wallNo == "USIRO" && inventory != nullptr && inventory->haveItem14 == 0;
    place_effect(PYuki_Go, is_one_of(wallNo, {"ONSEN", "ONSENUP", "BENTIHIKI", "OKEHIKI"}));
    place_effect(PSakura_Go, is_one_of(wallNo, {"ONSEN", "ONSENUP"}));
    place_effect(PYuge_Go, is_one_of(wallNo, {"ONSENUP", "YUKUTI"}));
    place_effect(PKira_Go, sparkle);
}

void MoveManager::place_controls() {
    set_position(LeftRightBack, kControlsPosition);
}

// Exactly one track object is shown while music is on, chosen by sakura_In. With any flag value
// other than 0 or 1, both objects keep their last state.
void MoveManager::pick_music() {
    if (BGMOFF_In == 1) {
        set_shown(BGM, false);
        set_shown(BGM3, false);
    } else if (BGMOFF_In == 0 && (sakura_In == 0 || sakura_In == 1)) {
        set_shown(BGM, sakura_In == 0);
        set_shown(BGM3, sakura_In == 1);
    }
}

void MoveManager::show_blocker() {
    // Two separate flags feed one blocker, so a sequence that clears its own flag does not uncover
    // Back while the other is still 1.
    set_shown(No_Back, NoBack_In == 1 || NoBack2_In == 1);
}

void MoveManager::show_blossoms() {
    bool blossom = sakura_In == 1;
    set_shown(PYuki_Go, !blossom);
    set_shown(PSakura_Go, blossom);
    set_shown(SakazukiSakura_Go, blossom);
    set_shown(Sakura_Go, kBlossoms, blossom);
}

void MoveManager::show_spout() {
    // Opening lock 15 swaps these two: the first needs the flag at 0 and the player at "YUKUTI",
    // the second needs only the flag and ignores the view.
    set_shown(PMizu_Go, wallNo == "YUKUTI" && t15open == 0);
    set_shown(YukutiMizunasi_Go, t15open == 1);
}

void MoveManager::show_lanterns() {
    set_shown(Tyotin_Go, kLanterns, t4open == 1);
}

void MoveManager::show_doors() {
    // For lock 6 the flag is set by the chain's second step, so these objects appear about 4
    // seconds after the tap, not at once.
    set_shown(Tobira_Go, kDoors, t6open == 1);
}

// Page 0 hides the first control and page 36 the second; on pages 1 to 35 both show.
void MoveManager::show_page_controls() {
    set_shown(KouryakuPageButton1_Go, KouryakuPage_In != 0);
    set_shown(KouryakuPageButton2_Go, KouryakuPage_In != kLastHintPage);
}

// Each step schedules the other by name, giving a 0.2 second cycle with no stop condition. Call
// this once, as on_start does, since another call would start a second cycle beside the first.
void MoveManager::YUKUTI_1() {
    set_shown(YukutiMove_Go, true);
    invoke("YUKUTI_2", kBlinkSeconds);
}

void MoveManager::YUKUTI_2() {
    set_shown(YukutiMove_Go, false);
    invoke("YUKUTI_1", kBlinkSeconds);
}

}  // namespace yashiki
