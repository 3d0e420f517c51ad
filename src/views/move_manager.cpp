// MoveManager's scene start, Back and the turn controls, the layout, and the
// small helpers every part of it uses.
#include "views/move_manager.h"

#include "inventory/item_manager.h"
#include "platform/runtime.h"
#include "puzzles/button_pass_manager.h"
#include "views/object_ops.h"
#include "views/view_table.h"

namespace yashiki {

void MoveManager::on_start() {
    load_saved_fields();
    audioSource = &object().sound();
    conect2 = runtime().find_object("ItemManager");
    conect3 = runtime().find_object("ButtonPassManager");
    wallNo = "MAE";
    Display();
    if (sakura_In == 1) set_shown(SakuraE_Go, true);
    YUKUTI_1();
}

void MoveManager::PushButtonBack() {
    // Leaving a board forgets its progress, in every view.
    if (int* code = puzzle_code()) *code = 0;
    if (wallNo == "ONSEN") {
        // The fade's midpoint turns "ONSEN" into "GENKAN".
        AAAFADE_0();
    } else if (wallNo == "YANEURA") {
        AAAFADE_0();
        Back2_In = 0;
        play(kisimi_Oto);
    } else if (const ViewRow* view = find_view(wallNo);
               view != nullptr && view->back != kBackByFade) {
        wallNo = view->back;
    }
    Display();
}

// No view has a left or right neighbour: turning only frames the view again.
void MoveManager::PushButtonRight() {
    Display();
}

void MoveManager::PushButtonLeft() {
    Display();
}

void MoveManager::AAABack2() {
    Back2_In = 1;
}

void MoveManager::All() {
    for (int MoveManager::*flag : kLockFlags)
        this->*flag = 0;
    kakure_In = 0;
    sakura_In = 0;
}

void MoveManager::Display() {
    if (const ViewRow* view = find_view(wallNo)) set_position(move, stage_position(*view));
}

void MoveManager::play(const SoundClip* clip) {
    if (audioSource != nullptr) runtime().play_once(*audioSource, clip);
}

void MoveManager::play_field(const SoundClip* MoveManager::*clip) {
    if (clip != nullptr) play(this->*clip);
}

ItemManager* MoveManager::items() const {
    return conect2 == nullptr ? nullptr : conect2->component<ItemManager>();
}

ButtonPassManager* MoveManager::puzzles() const {
    return conect3 == nullptr ? nullptr : conect3->component<ButtonPassManager>();
}

int* MoveManager::puzzle_code() const {
    ButtonPassManager* boards = puzzles();
    return boards == nullptr ? nullptr : &boards->buttonNo;
}

}  // namespace yashiki
