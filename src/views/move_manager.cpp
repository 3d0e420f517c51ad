// MoveManager's scene start, Back and the turn controls, the layout, and its tables.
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
    if (ButtonPassManager* boards = puzzles()) boards->buttonNo = 0;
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

ItemManager* MoveManager::items() const {
    return conect2 == nullptr ? nullptr : conect2->component<ItemManager>();
}

ButtonPassManager* MoveManager::puzzles() const {
    return conect3 == nullptr ? nullptr : conect3->component<ButtonPassManager>();
}

const ComponentType& MoveManager::type_info() {
    using M = MoveManager;
    static const FieldDesc fields[] = {
        YASHIKI_FIELD(M, Menu_Go),
        YASHIKI_FIELD(M, KouryakuCheck_Go),
        YASHIKI_FIELD(M, Kouryaku_Go),
        YASHIKI_FIELD(M, BGMON_Go),
        YASHIKI_FIELD(M, BGMOFF_Go),
        YASHIKI_FIELD(M, KouryakuPageButton1_Go),
        YASHIKI_FIELD(M, KouryakuPageButton2_Go),
        YASHIKI_FIELD(M, Kouryaku_Sp),
        YASHIKI_FIELD(M, BGMOFF_In),
        YASHIKI_FIELD(M, Kouryaku_In),
        YASHIKI_FIELD(M, KouryakuPage_In),
        YASHIKI_FIELD(M, t1open),
        YASHIKI_FIELD(M, t2open),
        YASHIKI_FIELD(M, t3open),
        YASHIKI_FIELD(M, t4open),
        YASHIKI_FIELD(M, t5open),
        YASHIKI_FIELD(M, t6open),
        YASHIKI_FIELD(M, t7open),
        YASHIKI_FIELD(M, t8open),
        YASHIKI_FIELD(M, t9open),
        YASHIKI_FIELD(M, t10open),
        YASHIKI_FIELD(M, t11open),
        YASHIKI_FIELD(M, t12open),
        YASHIKI_FIELD(M, t13open),
        YASHIKI_FIELD(M, t14open),
        YASHIKI_FIELD(M, t15open),
        YASHIKI_FIELD(M, t16open),
        YASHIKI_FIELD(M, t17open),
        YASHIKI_FIELD(M, t18open),
        YASHIKI_FIELD(M, t19open),
        YASHIKI_FIELD(M, t20open),
        YASHIKI_FIELD(M, t21open),
        YASHIKI_FIELD(M, t22open),
        YASHIKI_FIELD(M, t23open),
        YASHIKI_FIELD(M, t24open),
        YASHIKI_FIELD(M, t25open),
        YASHIKI_FIELD(M, kakure_In),
        YASHIKI_FIELD(M, sakura_In),
        YASHIKI_FIELD(M, NoBack_In),
        YASHIKI_FIELD(M, NoBack2_In),
        YASHIKI_FIELD(M, Back2_In),
        YASHIKI_FIELD(M, audioSource),
        YASHIKI_FIELD(M, Sakurabgm),
        YASHIKI_FIELD(M, door),
        YASHIKI_FIELD(M, wallNo),
        YASHIKI_FIELD(M, move),
        YASHIKI_FIELD(M, LeftRightBack),
        YASHIKI_FIELD(M, conect2),
        YASHIKI_FIELD(M, conect3),
        YASHIKI_FIELD(M, Clear_fadeout),
        YASHIKI_FIELD(M, Clear_fadein),
        YASHIKI_FIELD(M, BGM),
        YASHIKI_FIELD(M, BGM3),
        YASHIKI_FIELD(M, Title_Clear),
        YASHIKI_FIELD(M, OPENURL_Gamen),
        YASHIKI_FIELD(M, Congratulation),
        YASHIKI_FIELD(M, DoorMove_Go),
        YASHIKI_FIELD(M, No_Back),
        YASHIKI_FIELD(M, Fade_Go),
        YASHIKI_FIELD(M, Fade2_Go),
        YASHIKI_FIELD(M, Book1_Go),
        YASHIKI_FIELD(M, PYuki_Go),
        YASHIKI_FIELD(M, PSakura_Go),
        YASHIKI_FIELD(M, PMizu_Go),
        YASHIKI_FIELD(M, PYuge_Go),
        YASHIKI_FIELD(M, PKira_Go),
        YASHIKI_FIELD(M, SakuraE_Go),
        YASHIKI_FIELD(M, SakazukiSakura_Go),
        YASHIKI_FIELD(M, Sakura_Go),
        YASHIKI_FIELD(M, YukutiMove_Go),
        YASHIKI_FIELD(M, YukutiMizunasi_Go),
        YASHIKI_FIELD(M, Tyotin_Go),
        YASHIKI_FIELD(M, Tobira_Go),
        YASHIKI_FIELD(M, DoorMove_Sp),
        YASHIKI_FIELD(M, Fade_Sp),
        YASHIKI_FIELD(M, Fade2_Sp),
        YASHIKI_FIELD(M, Book1_Sp),
        YASHIKI_FIELD(M, unlock),
        YASHIKI_FIELD(M, open),
        YASHIKI_FIELD(M, lastunlock),
        YASHIKI_FIELD(M, book_Oto),
        YASHIKI_FIELD(M, Gi_Oto),
        YASHIKI_FIELD(M, Ki_Oto),
        YASHIKI_FIELD(M, tana_Oto),
        YASHIKI_FIELD(M, sakura_Oto),
        YASHIKI_FIELD(M, Sraido_Oto),
        YASHIKI_FIELD(M, kisimi_Oto),
        YASHIKI_FIELD(M, isi_Oto),
        YASHIKI_FIELD(M, doke_Oto),
        YASHIKI_FIELD(M, Kami_Oto),
        YASHIKI_FIELD(M, Kan_Oto),
    };
// A step of the FADE sequence, named as its delayed call names it.
#define YASHIKI_FADE_STEP(k) make_handler<&M::FadeStep<k>>("FADE_" #k)
    static const HandlerDesc handlers[] = {
        YASHIKI_HANDLER(M, PushButtonBack),
        YASHIKI_HANDLER(M, PushButtonRight),
        YASHIKI_HANDLER(M, PushButtonLeft),
        YASHIKI_HANDLER(M, AAABack2),
        YASHIKI_HANDLER(M, All),
        YASHIKI_HANDLER(M, Display),
        YASHIKI_HANDLER(M, YUKUTI_1),
        YASHIKI_HANDLER(M, YUKUTI_2),
        YASHIKI_HANDLER(M, AAAFADE_0),
        YASHIKI_FADE_STEP(1),
        YASHIKI_FADE_STEP(2),
        YASHIKI_FADE_STEP(3),
        YASHIKI_FADE_STEP(4),
        YASHIKI_FADE_STEP(5),
        YASHIKI_FADE_STEP(6),
        YASHIKI_FADE_STEP(7),
        YASHIKI_FADE_STEP(8),
        YASHIKI_FADE_STEP(9),
        YASHIKI_FADE_STEP(10),
        YASHIKI_FADE_STEP(11),
        YASHIKI_FADE_STEP(12),
        YASHIKI_FADE_STEP(13),
        YASHIKI_FADE_STEP(14),
        YASHIKI_FADE_STEP(15),
        YASHIKI_FADE_STEP(16),
        YASHIKI_FADE_STEP(17),
        YASHIKI_FADE_STEP(18),
        YASHIKI_FADE_STEP(19),
        YASHIKI_FADE_STEP(20),
        YASHIKI_FADE_STEP(21),
        YASHIKI_FADE_STEP(22),
        YASHIKI_FADE_STEP(23),
        YASHIKI_FADE_STEP(24),
        YASHIKI_FADE_STEP(25),
        YASHIKI_FADE_STEP(26),
    };
#undef YASHIKI_FADE_STEP
    static const ComponentType type{"MoveManager", &create_component<MoveManager>, fields,
                                    handlers};
    return type;
}

}  // namespace yashiki
