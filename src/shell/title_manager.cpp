// TitleManager's handlers and its table.
#include "shell/title_manager.h"

#include "platform/runtime.h"
#include "shell/save_keys.h"
#include "shell/web_link.h"

namespace yashiki {

namespace {

void show(SceneObject* object) {
    if (object != nullptr) object->show();
}

void hide(SceneObject* object) {
    if (object != nullptr) object->hide();
}

}  // namespace

// A stored value other than 1 leaves Date2 as it stands instead of clearing it. The sound source
// is fetched here, so play() is silent until this has run.
void TitleManager::on_start() {
    if (runtime().store().get(save_keys::kDate2, 0) == 1) Date2 = 1;
    audioSource = &object().sound();
    // The delayed call names its handler by string, which has to match an entry of the handler
    // table in type_info().
    invoke("FadeinDelete", kFadeinDelay);
}

void TitleManager::PushNewGame() {
    // Starting wipes the store, so any nonzero Date2 asks for confirmation first; only
    // NewGameCheck_Yes then goes on to the wipe.
    if (Date2 != 0) {
        show(NewGameCheck);
        play(push2);
        return;
    }
    start_new_game();
}

void TitleManager::NewGameCheck_Yes() {
    start_new_game();
    hide(NewGameCheck);
}

void TitleManager::NewGameCheck_No() {
    hide(NewGameCheck);
    play(push2);
}

void TitleManager::PushLoadGame() {
    // Continue needs exactly 1, a stricter test than PushNewGame's. The store is left untouched,
    // so the saved progress is still there when the game scene loads.
    if (Date2 != 1) return;
    begin_start_delay();
    hide(NewGameCheck);
}

void TitleManager::AAPush_Puraibasi() {
    open_https_setting(runtime(), kPrivacySetting);
}

void TitleManager::Song1() {
    play(song1);
}

void TitleManager::GAMESCENE() {
    runtime().load_scene(kGameScene);
}

void TitleManager::FadeinDelete() {
    hide(Fadeinwall);
}

// The store is wiped before "KEY_DATE2" is written, so that a quit at any
// moment afterwards leaves an empty game that continue can resume.
void TitleManager::start_new_game() {
    runtime().store().delete_all();
    begin_start_delay();
    // The field follows the store at once: another PushNewGame during the start pause opens the
    // check instead of wiping again.
    Date2 = 1;
    runtime().store().set(save_keys::kDate2, 1);
}

// The scene change is only scheduled here, so callers still run their remaining lines, such as the
// write of the store key, before it.
void TitleManager::begin_start_delay() {
    play(GAME);
    invoke("GAMESCENE", kStartDelay);
    show(Fadewall);
}

void TitleManager::play(const SoundClip* clip) {
    if (audioSource != nullptr) runtime().play_once(*audioSource, clip);
}

// The tables are built on the first call, and each later call returns the same object.
const ComponentType& TitleManager::type_info() {
    static const FieldDesc fields[] = {
        YASHIKI_FIELD(TitleManager, GAME),       YASHIKI_FIELD(TitleManager, push2),
        YASHIKI_FIELD(TitleManager, song1),      YASHIKI_FIELD(TitleManager, Date2),
        YASHIKI_FIELD(TitleManager, Fadewall),   YASHIKI_FIELD(TitleManager, NewGameCheck),
        YASHIKI_FIELD(TitleManager, Fadeinwall),
    };
    static const HandlerDesc handlers[] = {
        YASHIKI_HANDLER(TitleManager, PushNewGame),
        YASHIKI_HANDLER(TitleManager, NewGameCheck_Yes),
        YASHIKI_HANDLER(TitleManager, NewGameCheck_No),
        YASHIKI_HANDLER(TitleManager, PushLoadGame),
        YASHIKI_HANDLER(TitleManager, AAPush_Puraibasi),
        YASHIKI_HANDLER(TitleManager, Song1),
        YASHIKI_HANDLER(TitleManager, GAMESCENE),
        YASHIKI_HANDLER(TitleManager, FadeinDelete),
    };
    static const ComponentType type{"TitleManager", &create_component<TitleManager>, fields,
                                    handlers};
    return type;
}

}  // namespace yashiki
