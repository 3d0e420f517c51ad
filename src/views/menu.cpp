// The menu, the music switch and the hint pages. The music itself follows
// BGMOFF_In in the per-frame update; none of this is saved.
#include "views/move_manager.h"
#include "views/object_ops.h"

namespace yashiki {

namespace {

constexpr double kHintWait = 2.5;

}  // namespace

void MoveManager::AAAAMenu_open() {
    set_shown(Menu_Go, true);
    play(Kan_Oto);
}

void MoveManager::AAAAMenu_close() {
    set_shown(Menu_Go, false);
    play(Kan_Oto);
}

void MoveManager::AAAABGM_ONOFF() {
    BGMOFF_In = BGMOFF_In != 0 ? 0 : 1;
    set_shown(BGMON_Go, BGMOFF_In == 0);
    set_shown(BGMOFF_Go, BGMOFF_In == 1);
}

// The confirmation is asked once per visit: after it, the pages open at once.
void MoveManager::AAAAKouryaku_Check() {
    if (Kouryaku_In == 1)
        AAAAKouryaku_Open();
    else
        set_shown(KouryakuCheck_Go, true);
    play(Kami_Oto);
}

void MoveManager::AAAAKouryaku_Minai() {
    set_shown(KouryakuCheck_Go, false);
    play(Kami_Oto);
}

void MoveManager::AAAAKouryaku_Miru() {
    NoBack_In = 1;
    invoke("KOURYAKU", kHintWait);
}

void MoveManager::KOURYAKU() {
    Kouryaku_In = 1;
    NoBack_In = 0;
    AAAAKouryaku_Open();
    set_shown(KouryakuCheck_Go, false);
}

void MoveManager::AAAAKouryaku_Open() {
    set_shown(Kouryaku_Go, true);
    play(Kami_Oto);
}

// The viewer keeps its page, so it reopens where the player left it.
void MoveManager::AAAAKouryaku_Close() {
    set_shown(Kouryaku_Go, false);
    play(Kami_Oto);
}

// The per-frame update hides a page control at the end it would cross; a
// second step in the same frame, before it has, stops at the end too.
void MoveManager::AAAAKouryakuPage1() {
    if (KouryakuPage_In <= 0) return;
    --KouryakuPage_In;
    show_hint_page();
}

void MoveManager::AAAAKouryakuPage2() {
    if (KouryakuPage_In >= kLastHintPage) return;
    ++KouryakuPage_In;
    show_hint_page();
}

void MoveManager::show_hint_page() {
    show_entry(Kouryaku_Go, Kouryaku_Sp, static_cast<std::size_t>(KouryakuPage_In));
    play(Kami_Oto);
}

}  // namespace yashiki
