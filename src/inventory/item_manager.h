// ItemManager: the inventory of the game scene. Thirty items shown in ten
// slots, the selected slot and its frame, pickups, the use of an item at a
// hotspot with the three timed item sequences and the two placement boards,
// and the item close-up.
//
// Fields are the scene's bindings and keep the scene's names. The code lives in
// item_manager.cpp (start, saving, pickup, selection, reset), item_display.cpp
// (the per-frame update), item_use.cpp (uses, boards, sequences),
// item_close_up.cpp (the close-up) and item_manager_table.cpp (the field and
// handler tables); item_refs.h lets the tables name fields and array elements.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "platform/component.h"
#include "platform/scene_object.h"

namespace yashiki {

class MoveManager;
struct ItemUse;
struct ItemSequence;
struct BoardKind;

class ItemManager : public Component {
  public:
    static constexpr int kItems = 30;
    static constexpr int kSlots = 10;
    // Item 21 comes out of the crowbar sequence: its two objects in the views
    // show the place it was taken from, so they appear once it is held.
    static constexpr int kBoardItem = 21;
    // The close-up picture of item 16 once it holds water.
    static constexpr std::size_t kFilledVesselPicture = 39;

    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    void on_start() override;
    void on_update() override;

    // Pickups: each takes its item once, with the pickup sound.
    void Push_Item1Get() { pick_up(1); }
    void Push_Item2Get() { pick_up(2); }
    void Push_Item3Get() { pick_up(3); }
    void Push_Item4Get() { pick_up(4); }
    void Push_Item5Get() { pick_up(5); }
    void Push_Item6Get() { pick_up(6); }
    void Push_Item7Get() { pick_up(7); }
    void Push_Item8Get() { pick_up(8); }
    void Push_Item9Get() { pick_up(9); }
    void Push_Item10Get() { pick_up(10); }
    void Push_Item11Get() { pick_up(11); }
    void Push_Item12Get() { pick_up(12); }
    void Push_Item13Get() { pick_up(13); }
    void Push_Item14Get() { pick_up(14); }
    void Push_Item15Get() { pick_up(15); }
    void Push_Item16Get() { pick_up(16); }
    void Push_Item17Get() { pick_up(17); }
    void Push_Item18Get() { pick_up(18); }
    void Push_Item19Get() { pick_up(19); }
    void Push_Item20Get() { pick_up(20); }
    void Push_Item21Get() { pick_up(21); }
    void Push_Item22Get() { pick_up(22); }
    void Push_Item23Get() { pick_up(23); }
    void Push_Item24Get() { pick_up(24); }
    void Push_Item25Get() { pick_up(25); }
    void Push_Item26Get() { pick_up(26); }
    void Push_Item27Get() { pick_up(27); }
    void Push_Item28Get() { pick_up(28); }
    void Push_Item29Get() { pick_up(29); }
    void Push_Item30Get() { pick_up(30); }

    // The slots: a tap selects a slot that shows an item.
    void PushItem1sentaku() { select_slot(1); }
    void PushItem2sentaku() { select_slot(2); }
    void PushItem3sentaku() { select_slot(3); }
    void PushItem4sentaku() { select_slot(4); }
    void PushItem5sentaku() { select_slot(5); }
    void PushItem6sentaku() { select_slot(6); }
    void PushItem7sentaku() { select_slot(7); }
    void PushItem8sentaku() { select_slot(8); }
    void PushItem9sentaku() { select_slot(9); }
    void PushItem10sentaku() { select_slot(10); }

    void Flame_Display();
    void All();
    // Whether a tap on the slot would select it: its icon shows an item.
    bool slot_filled(int slot) const;

    // Uses of the selected item at a hotspot.
    void Atama_ari();
    void AMonaka_ari();
    void AIta_ari();
    void Atotte_ari();
    void ANiwayukatama();
    void Atumami_ari();
    void AKey2();
    void AKumi_ari();
    void AMizu_ari();
    void AHurin();
    void AKey();
    void ABou_ari();
    void AUe_ari();
    void Atotte2_ari();
    void Adenkitama_ari();
    void ABaru();

    // The set board and the stone board, spots 1 to 6.
    void ASet_1() { place_on_set_board(0); }
    void ASet_2() { place_on_set_board(1); }
    void ASet_3() { place_on_set_board(2); }
    void ASet_4() { place_on_set_board(3); }
    void ASet_5() { place_on_set_board(4); }
    void ASet_6() { place_on_set_board(5); }
    void AIsi_1() { place_on_stone_board(0); }
    void AIsi_2() { place_on_stone_board(1); }
    void AIsi_3() { place_on_stone_board(2); }
    void AIsi_4() { place_on_stone_board(3); }
    void AIsi_5() { place_on_stone_board(4); }
    void AIsi_6() { place_on_stone_board(5); }
    void SetMiss();

    // The item close-up.
    void Push_About_Item();
    void Push_About_Item_Change();
    void Push_About_Item_End();

    // The state of item `number`, 1 to 30.
    int& item_state(int number);
    int item_state(int number) const;

    // Item states, 0 not picked up and 1 picked up; kItemStates indexes them by number.
    int haveItem1 = 0;
    int haveItem2 = 0;
    int haveItem3 = 0;
    int haveItem4 = 0;
    int haveItem5 = 0;
    int haveItem6 = 0;
    int haveItem7 = 0;
    int haveItem8 = 0;
    int haveItem9 = 0;
    int haveItem10 = 0;
    int haveItem11 = 0;
    int haveItem12 = 0;
    int haveItem13 = 0;
    int haveItem14 = 0;
    int haveItem15 = 0;
    int haveItem16 = 0;
    int haveItem17 = 0;
    int haveItem18 = 0;
    int haveItem19 = 0;
    int haveItem20 = 0;
    int haveItem21 = 0;
    int haveItem22 = 0;
    int haveItem23 = 0;
    int haveItem24 = 0;
    int haveItem25 = 0;
    int haveItem26 = 0;
    int haveItem27 = 0;
    int haveItem28 = 0;
    int haveItem29 = 0;
    int haveItem30 = 0;

    // Story flags, in the order of their save keys.
    int tanaopen_In = 0;
    int tanaopen2_In = 0;
    int key_In = 0;
    int key2_In = 0;
    int fire_In = 0;
    int fire2_In = 0;
    int water_In = 0;
    int water2_In = 0;
    int yogore_In = 0;
    int totte_In = 0;
    int totte2_In = 0;
    int candle_In = 0;
    int tama_In = 0;
    int tama2_In = 0;
    int tama3_In = 0;
    int tama4_In = 0;
    int tama5_In = 0;
    IntList Panel1_In = IntList(3);
    IntList Panel2_In = IntList(3);
    int rakugaki_In = 0;
    int nezi_In = 0;
    int nezi2_In = 0;
    int wine_In = 0;
    int penti_In = 0;
    int kami_In = 0;
    int bou_In = 0;
    int monaka_In = 0;
    int kumi_In = 0;
    int ita_In = 0;

    // The selected slot, 0 for none.
    int item_Flame_Set = 0;
    // The boards, spot 1 to 6: 0 empty or the kind placed there. Not saved.
    IntList Set_In = IntList(6);
    IntList Isi_In = IntList(6);
    // While not 0 the close-up cannot be closed; nothing in the game sets it.
    int NoBack_In = 0;

    // Pickup objects in the views; item 21 has a second one.
    SceneObject* Item1_Ari = nullptr;
    SceneObject* Item2_Ari = nullptr;
    SceneObject* Item3_Ari = nullptr;
    SceneObject* Item4_Ari = nullptr;
    SceneObject* Item5_Ari = nullptr;
    SceneObject* Item6_Ari = nullptr;
    SceneObject* Item7_Ari = nullptr;
    SceneObject* Item8_Ari = nullptr;
    SceneObject* Item9_Ari = nullptr;
    SceneObject* Item10_Ari = nullptr;
    SceneObject* Item11_Ari = nullptr;
    SceneObject* Item12_Ari = nullptr;
    SceneObject* Item13_Ari = nullptr;
    SceneObject* Item14_Ari = nullptr;
    SceneObject* Item15_Ari = nullptr;
    SceneObject* Item16_Ari = nullptr;
    SceneObject* Item17_Ari = nullptr;
    SceneObject* Item18_Ari = nullptr;
    SceneObject* Item19_Ari = nullptr;
    SceneObject* Item20_Ari = nullptr;
    SceneObject* Item21_Ari = nullptr;
    SceneObject* Item22_Ari = nullptr;
    SceneObject* Item23_Ari = nullptr;
    SceneObject* Item24_Ari = nullptr;
    SceneObject* Item25_Ari = nullptr;
    SceneObject* Item26_Ari = nullptr;
    SceneObject* Item27_Ari = nullptr;
    SceneObject* Item28_Ari = nullptr;
    SceneObject* Item29_Ari = nullptr;
    SceneObject* Item30_Ari = nullptr;
    SceneObject* Item21_Ari2 = nullptr;

    // The slots' images and their pictures: 0 empty, 1 item k, 2 item k+10,
    // 3 item k+20, 4 (slot 6 only) item 16 filled with water.
    SceneObject* Item1_Icon = nullptr;
    SceneObject* Item2_Icon = nullptr;
    SceneObject* Item3_Icon = nullptr;
    SceneObject* Item4_Icon = nullptr;
    SceneObject* Item5_Icon = nullptr;
    SceneObject* Item6_Icon = nullptr;
    SceneObject* Item7_Icon = nullptr;
    SceneObject* Item8_Icon = nullptr;
    SceneObject* Item9_Icon = nullptr;
    SceneObject* Item10_Icon = nullptr;
    PictureList item1 = PictureList(5);
    PictureList item2 = PictureList(5);
    PictureList item3 = PictureList(5);
    PictureList item4 = PictureList(5);
    PictureList item5 = PictureList(5);
    PictureList item6 = PictureList(5);
    PictureList item7 = PictureList(5);
    PictureList item8 = PictureList(5);
    PictureList item9 = PictureList(5);
    PictureList item10 = PictureList(5);
    // Covers over used-up slots, element k-1 for slot k, and the selection frame.
    ObjectList Item_Kesi = ObjectList(10);
    SceneObject* Item_Flame = nullptr;

    // The close-up: the panel, its image, its back control and the 40 pictures.
    SceneObject* Item_Panel = nullptr;
    SceneObject* About_Item = nullptr;
    SceneObject* About_Item_Modori = nullptr;
    PictureList about_Item = PictureList(40);

    // Objects in the views that follow a story flag.
    SceneObject* Rakugaki_Go = nullptr;
    SceneObject* Totte_Go = nullptr;
    SceneObject* TotteHiki_Go = nullptr;
    SceneObject* Totte2_Go = nullptr;
    SceneObject* Totte2Hiki_Go = nullptr;
    SceneObject* Wine_Go = nullptr;
    SceneObject* WineHiki_Go = nullptr;
    SceneObject* Penti_Go = nullptr;
    SceneObject* PentiHiki_Go = nullptr;
    SceneObject* Fire_Go = nullptr;
    SceneObject* FireHiki_Go = nullptr;
    SceneObject* Fire2_Go = nullptr;
    SceneObject* Fire2Hiki_Go = nullptr;
    SceneObject* Yogore_Go = nullptr;
    SceneObject* YogoreHiki_Go = nullptr;
    SceneObject* Tama_Go = nullptr;
    SceneObject* TamaHiki_Go = nullptr;
    SceneObject* Tama2_Go = nullptr;
    SceneObject* Tama2Hiki_Go = nullptr;
    SceneObject* Tama3_Go = nullptr;
    SceneObject* Tama3Hiki_Go = nullptr;
    SceneObject* Tama4_Go = nullptr;
    SceneObject* Tama4Hiki_Go = nullptr;
    SceneObject* Tama5_Go = nullptr;
    ObjectList Panel1_Go = ObjectList(3);
    ObjectList Panel1Hiki_Go = ObjectList(3);
    ObjectList Panel2_Go = ObjectList(3);
    ObjectList Panel2Hiki_Go = ObjectList(3);
    SceneObject* Nezi_Go = nullptr;
    SceneObject* NeziHiki_Go = nullptr;
    SceneObject* Nezi2_Go = nullptr;
    SceneObject* Nezi2Hiki_Go = nullptr;
    SceneObject* Monaka_Go = nullptr;
    SceneObject* Water_Go = nullptr;
    SceneObject* Ita_Go = nullptr;
    SceneObject* Itahiki_Go = nullptr;

    // The item sequences and the boards' spots with the stone spots' pictures.
    ObjectList Bou_Go = ObjectList(5);
    ObjectList Ue_Go = ObjectList(5);
    SceneObject* Baru_Go = nullptr;
    ObjectList Set_Go = ObjectList(6);
    ObjectList Isi_Go = ObjectList(6);
    PictureList Isi_Sp1 = PictureList(4);
    PictureList Isi_Sp2 = PictureList(4);
    PictureList Isi_Sp3 = PictureList(4);
    PictureList Isi_Sp4 = PictureList(4);
    PictureList Isi_Sp5 = PictureList(4);
    PictureList Isi_Sp6 = PictureList(4);

    const SoundClip* ItemGet = nullptr;
    const SoundClip* push1 = nullptr;
    const SoundClip* unlock = nullptr;
    const SoundClip* Ki_Oto = nullptr;
    const SoundClip* water_Oto = nullptr;
    const SoundClip* Kami_Oto = nullptr;

  private:
    SoundSource* audioSource = nullptr;

  public:
    // The "MoveManager" object, found at scene start.
    SceneObject* conect = nullptr;

  private:
    // Delayed steps of the three item sequences.
    void BOU_1();
    void BOU_2();
    void BOU_3();
    void BOU_4();
    void UE_1();
    void UE_2();
    void UE_3();
    void BARU_2();

    void load_saved_fields();
    void save_fields();
    void pick_up(int number);
    void select_slot(int slot);
    void play(const SoundClip* clip);
    MoveManager* move_manager() const;
    void set_input_lock(int value);
    void deselect();

    // The per-frame steps, in the order they run.
    void show_covers();
    void show_slot_pictures();
    void show_pickups();
    void show_flag_objects();
    void show_set_board();
    void show_stone_board();
    bool slot_used_up(int slot) const;
    // The index into a slot's picture list that its items call for, if any rule applies.
    std::optional<std::size_t> slot_picture(int slot) const;
    SceneObject* slot_icon(int slot) const;
    const PictureList& slot_pictures(int slot) const;

    bool may_use(const ItemUse& use) const;
    bool use(const ItemUse& use);
    void place(IntList& spots, std::span<const BoardKind> kinds, std::size_t spot);
    void place_on_set_board(std::size_t spot);
    void place_on_stone_board(std::size_t spot);
    void sequence_step(const ItemSequence& sequence, std::size_t step);
    void hand_over(const ItemSequence& sequence);
    // A sequence whose start was saved but not its end, by a quit in between, ends now.
    void finish_interrupted_sequences();

    void open_close_up();
    void open_close_up_on(std::size_t picture);
};

// The item states by number: kItemStates[n - 1] is haveItem<n>.
inline constexpr auto kItemStates = std::to_array<int ItemManager::*>({
    &ItemManager::haveItem1,  &ItemManager::haveItem2,  &ItemManager::haveItem3,
    &ItemManager::haveItem4,  &ItemManager::haveItem5,  &ItemManager::haveItem6,
    &ItemManager::haveItem7,  &ItemManager::haveItem8,  &ItemManager::haveItem9,
    &ItemManager::haveItem10, &ItemManager::haveItem11, &ItemManager::haveItem12,
    &ItemManager::haveItem13, &ItemManager::haveItem14, &ItemManager::haveItem15,
    &ItemManager::haveItem16, &ItemManager::haveItem17, &ItemManager::haveItem18,
    &ItemManager::haveItem19, &ItemManager::haveItem20, &ItemManager::haveItem21,
    &ItemManager::haveItem22, &ItemManager::haveItem23, &ItemManager::haveItem24,
    &ItemManager::haveItem25, &ItemManager::haveItem26, &ItemManager::haveItem27,
    &ItemManager::haveItem28, &ItemManager::haveItem29, &ItemManager::haveItem30,
});
static_assert(kItemStates.size() == ItemManager::kItems);

inline int& ItemManager::item_state(int number) {
    return this->*kItemStates.at(number - 1);
}
inline int ItemManager::item_state(int number) const {
    return this->*kItemStates.at(number - 1);
}

}  // namespace yashiki
