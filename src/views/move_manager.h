// MoveManager: the current view, Back and the turn controls, the layout of the
// view stage, the per-frame scene state, the saved lock flags, the hotspots,
// the locks, the timed picture sequences (the fades, the cherry-blossom event,
// the moving door), the menu with the music switch and hint pages, and the
// ending.
//
// Its fields are the game scene's bindings and keep the scene's names. The
// field and handler tables are in move_manager_table.cpp; the hotspots and the
// locks are rows of hotspot_table.h and lock_table.h.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/scene_object.h"

namespace yashiki {

class ButtonPassManager;
class ItemManager;
struct FadeSurface;
enum class HotspotStep;
enum class Layout;

class MoveManager : public Component {
  public:
    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    void on_start() override;
    void on_update() override;

    // Control handlers.
    void PushButtonBack();
    void PushButtonRight();
    void PushButtonLeft();
    void AAABack2();
    void All();

    // The book close-up's page controls.
    void AAPush_Book1_1();
    void AAPush_Book1_2();

    // The timed picture sequences.
    void AAAFADE_0();
    void AAAFADE2_0();
    void AButton_Move();

    // The menu, the music switch and the hint pages.
    void AAAAMenu_open();
    void AAAAMenu_close();
    void AAAABGM_ONOFF();
    void AAAAKouryaku_Check();
    void AAAAKouryaku_Miru();
    void AAAAKouryaku_Minai();
    void AAAAKouryaku_Open();
    void AAAAKouryaku_Close();
    void AAAAKouryakuPage1();
    void AAAAKouryakuPage2();

    // The ending: the door step, the end screen's controls, and the steps the
    // door step schedules.
    void AAApushButton_Door();
    void AAPush_Review();
    void AAPush_Another();
    void CLEAR_Display();
    void congratulation();
    void OPENURL();

    static constexpr int kLastHintPage = 36;
    static constexpr std::string_view kStorePageSetting = "store_page_url";
    static constexpr std::string_view kTitleScene = "TitleScene";

    // The menu, the music switch and the hint pages.
    SceneObject* Menu_Go = nullptr;
    SceneObject* KouryakuCheck_Go = nullptr;
    SceneObject* Kouryaku_Go = nullptr;
    SceneObject* BGMON_Go = nullptr;
    SceneObject* BGMOFF_Go = nullptr;
    SceneObject* KouryakuPageButton1_Go = nullptr;
    SceneObject* KouryakuPageButton2_Go = nullptr;
    PictureList Kouryaku_Sp = PictureList(40);
    int BGMOFF_In = 0;
    int Kouryaku_In = 0;
    int KouryakuPage_In = 0;

    // Lock flags, 0 closed and 1 open; kLockFlags indexes them by lock number.
    int t1open = 0;
    int t2open = 0;
    int t3open = 0;
    int t4open = 0;
    int t5open = 0;
    int t6open = 0;
    int t7open = 0;
    int t8open = 0;
    int t9open = 0;
    int t10open = 0;
    int t11open = 0;
    int t12open = 0;
    int t13open = 0;
    int t14open = 0;
    int t15open = 0;
    int t16open = 0;
    int t17open = 0;
    int t18open = 0;
    int t19open = 0;
    int t20open = 0;
    int t21open = 0;
    int t22open = 0;
    int t23open = 0;
    int t24open = 0;
    int t25open = 0;

    int kakure_In = 0;
    int sakura_In = 0;
    // Input locks: while either is 1 the blocker covers the Back control.
    int NoBack_In = 0;
    int NoBack2_In = 0;
    // 1 when the next fade out of "GENKAN" leads to the attic rather than the bath.
    int Back2_In = 0;

  private:
    SoundSource* audioSource = nullptr;

  public:
    SoundSource* Sakurabgm = nullptr;
    int door = 0;

  private:
    std::string wallNo;

  public:
    SceneObject* move = nullptr;
    SceneObject* LeftRightBack = nullptr;
    SceneObject* conect2 = nullptr;
    SceneObject* conect3 = nullptr;
    SceneObject* Clear_fadeout = nullptr;
    SceneObject* Clear_fadein = nullptr;
    SceneObject* BGM = nullptr;
    SceneObject* BGM3 = nullptr;
    SceneObject* Title_Clear = nullptr;
    SceneObject* OPENURL_Gamen = nullptr;
    SceneObject* Congratulation = nullptr;
    SceneObject* DoorMove_Go = nullptr;
    SceneObject* No_Back = nullptr;
    SceneObject* Fade_Go = nullptr;
    SceneObject* Fade2_Go = nullptr;
    SceneObject* Book1_Go = nullptr;
    SceneObject* PYuki_Go = nullptr;
    SceneObject* PSakura_Go = nullptr;
    SceneObject* PMizu_Go = nullptr;
    SceneObject* PYuge_Go = nullptr;
    SceneObject* PKira_Go = nullptr;
    SceneObject* SakuraE_Go = nullptr;
    SceneObject* SakazukiSakura_Go = nullptr;
    ObjectList Sakura_Go = ObjectList(3);
    SceneObject* YukutiMove_Go = nullptr;
    SceneObject* YukutiMizunasi_Go = nullptr;
    ObjectList Tyotin_Go = ObjectList(6);
    ObjectList Tobira_Go = ObjectList(2);
    PictureList DoorMove_Sp = PictureList(6);
    PictureList Fade_Sp = PictureList(14);
    PictureList Fade2_Sp = PictureList(14);
    PictureList Book1_Sp = PictureList(10);

    const SoundClip* unlock = nullptr;
    const SoundClip* open = nullptr;
    const SoundClip* lastunlock = nullptr;
    const SoundClip* book_Oto = nullptr;
    const SoundClip* Gi_Oto = nullptr;
    const SoundClip* Ki_Oto = nullptr;
    const SoundClip* tana_Oto = nullptr;
    const SoundClip* sakura_Oto = nullptr;
    const SoundClip* Sraido_Oto = nullptr;
    const SoundClip* kisimi_Oto = nullptr;
    const SoundClip* isi_Oto = nullptr;
    const SoundClip* doke_Oto = nullptr;
    const SoundClip* Kami_Oto = nullptr;
    const SoundClip* Kan_Oto = nullptr;

    // The lock flag of lock `number`, 1 to 25.
    int& lock_flag(int number);

  private:
    // Frames the view named by wallNo; a name without a cell leaves the stage.
    void Display();
    // The spout blink: 0.1 s shown, 0.1 s hidden, for the life of the scene.
    void YUKUTI_1();
    void YUKUTI_2();

    // A hotspot handler: its rows of the hotspot table, from the first.
    template <std::size_t FirstRow>
    void Hotspot() {
        run_hotspot(FirstRow);
    }
    void run_hotspot(std::size_t first_row);
    void run_step(HotspotStep step);
    void lay_out(Layout layout);
    void start_key_step();
    void Kagiopen();
    void climb_to_attic();

    // Open control of the lock in row Row of the lock table, and the steps of
    // the lock chain in row Chain of the chain table.
    template <std::size_t Row>
    void OpenLock() {
        open_lock(Row);
    }
    template <std::size_t Chain>
    void ChainFirst() {
        chain_first(Chain);
    }
    template <std::size_t Chain>
    void ChainSecond() {
        chain_second(Chain);
    }
    void open_lock(std::size_t row);
    void chain_first(std::size_t chain);
    void chain_second(std::size_t chain);
    int* puzzle_code() const;

    // The steps of the FADE and FADE2 sequences after their first, run by
    // delayed call of "FADE_<Step>" and "FADE2_<Step>".
    template <int Step>
    void FadeStep() {
        fade_step(Step);
    }
    template <int Step>
    void Fade2Step() {
        fade2_step(Step);
    }
    void fade_step(int step);
    void fade2_step(int step);
    void advance_fade(const FadeSurface& fade, int step);
    void switch_view_at_fade_midpoint();

    // The cherry-blossom event after its hotspot, and its end at the FADE2 midpoint.
    void start_blossom_event();
    void SAKURA1();
    void end_blossom_event();

    // The MOVE sequence's steps, run by delayed call of "MOVE_<Step>".
    template <int Step>
    void MoveStep() {
        move_step(Step);
    }
    void move_step(int step);

    // The hint pages open by this step, 2.5 s after the answer to watch them.
    void KOURYAKU();
    void show_hint_page();

    void load_saved_fields();
    void save_fields();
    void play(const SoundClip* clip);
    // Plays the clip bound to the field a table row names, if it names one.
    void play_field(const SoundClip* MoveManager::*clip);
    ItemManager* items() const;
    ButtonPassManager* puzzles() const;

    // The per-frame steps, in the order they run.
    void place_effects();
    void place_controls();
    void pick_music();
    void show_blocker();
    void show_blossoms();
    void show_spout();
    void show_lanterns();
    void show_doors();
    void show_page_controls();
};

// The lock flags by lock number: kLockFlags[n - 1] is t<n>open.
inline constexpr std::array<int MoveManager::*, 25> kLockFlags = {
    &MoveManager::t1open,  &MoveManager::t2open,  &MoveManager::t3open,  &MoveManager::t4open,
    &MoveManager::t5open,  &MoveManager::t6open,  &MoveManager::t7open,  &MoveManager::t8open,
    &MoveManager::t9open,  &MoveManager::t10open, &MoveManager::t11open, &MoveManager::t12open,
    &MoveManager::t13open, &MoveManager::t14open, &MoveManager::t15open, &MoveManager::t16open,
    &MoveManager::t17open, &MoveManager::t18open, &MoveManager::t19open, &MoveManager::t20open,
    &MoveManager::t21open, &MoveManager::t22open, &MoveManager::t23open, &MoveManager::t24open,
    &MoveManager::t25open,
};

inline int& MoveManager::lock_flag(int number) {
    return this->*kLockFlags.at(number - 1);
}

}  // namespace yashiki
