// ButtonPassManager: every puzzle board of the game scene and the puzzle code
// `buttonNo` that the boards write and the lock open controls read.
//
// The boards of one family share one implementation; each board's rules are a
// row of the tables in board_tables.h. The control handlers below keep the
// names the scene binds and only say which board and which control they are.
// The field and handler tables are at the end of button_pass_manager.cpp.
#pragma once

#include "platform/component.h"
#include "platform/scene_object.h"

namespace yashiki {

// Turns argument-free scene handlers into calls that carry a board id and a control index counted
// from 0. The id selects the board's row, and the row reaches back into this class through
// pointers to members, so the fields below are the storage the tables name. All boards write the
// one `buttonNo`, so a press on one board starts from whatever code another left behind. Delayed
// calls come back in through handlers found by name. The forward declaration is enough here
// because the header only uses MoveManager in a pointer-to-member type.
class MoveManager;

// The boards of each family, in the order of their rows in board_tables.h.
enum class PictureBoardId {
    // The values run from 0 without gaps because row_of() uses them as array indexes: Iroiro1 is 5
    // and selects the sixth row. Reordering them without the table fails the static_assert there.
    // The assert only walks existing rows, so an id added at the end needs its row added by hand.
    Change1,
    Change2,
    Change3,
    Change4,
    Change5,
    // From here on each tile has a picture list of its own, where the Change boards share one list
    // among four tiles.
    Iroiro1,
    Iroiro2,
    Iroiro3,
    Iroiro4
};
enum class LampBoardId { Tentou1, Tentou2, Tentou3, Tentou4 };
enum class KeypadId { Tika1, Tika2, Tika3, Tika4 };
enum class ButtonBoardId { Button1, Button2, Button3 };

// Holds the scene bindings and the state of all boards. The class declares no destructor and frees
// none of the objects, pictures or clips it points to.
class ButtonPassManager : public Component {
  public:
    // Static, so the description can be had without an instance; type() returns the same object
    // for a given one.
    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    // Needed before the first press: until it has run, conect and audioSource keep their initial
    // values, and with null there no lock guards and no sound plays.
    void on_start() override;

    // The candle board.
    void Push_Candle_1() { Candle_Change(0); }
    // Names count from 1 and indexes from 0, so this one works on entry 1 of Candle_Go and
    // Candle_In.
    void Push_Candle_2() { Candle_Change(1); }
    void Push_Candle_3() { Candle_Change(2); }
    void Push_Candle_4() { Candle_Change(3); }
    void Push_Candle_5() { Candle_Change(4); }
    void Push_Candle_6() { Candle_Change(5); }
    // Resets the whole candle board and the code, not a single candle.
    void Candle_Miss();

    // The tile boards.
    void Push_Change1_1() { press_tile(PictureBoardId::Change1, 0); }
    void Push_Change1_2() { press_tile(PictureBoardId::Change1, 1); }
    void Push_Change1_3() { press_tile(PictureBoardId::Change1, 2); }
    void Push_Change1_4() { press_tile(PictureBoardId::Change1, 3); }
    void Push_Change2_1() { press_tile(PictureBoardId::Change2, 0); }
    void Push_Change2_2() { press_tile(PictureBoardId::Change2, 1); }
    void Push_Change2_3() { press_tile(PictureBoardId::Change2, 2); }
    void Push_Change2_4() { press_tile(PictureBoardId::Change2, 3); }
    void Push_Change3_1() { press_tile(PictureBoardId::Change3, 0); }
    void Push_Change3_2() { press_tile(PictureBoardId::Change3, 1); }
    void Push_Change3_3() { press_tile(PictureBoardId::Change3, 2); }
    void Push_Change3_4() { press_tile(PictureBoardId::Change3, 3); }
    void Push_Change4_1() { press_tile(PictureBoardId::Change4, 0); }
    void Push_Change4_2() { press_tile(PictureBoardId::Change4, 1); }
    void Push_Change4_3() { press_tile(PictureBoardId::Change4, 2); }
    void Push_Change4_4() { press_tile(PictureBoardId::Change4, 3); }
    void Push_Change5_1() { press_tile(PictureBoardId::Change5, 0); }
    void Push_Change5_2() { press_tile(PictureBoardId::Change5, 1); }
    void Push_Change5_3() { press_tile(PictureBoardId::Change5, 2); }
    void Push_Change5_4() { press_tile(PictureBoardId::Change5, 3); }

    // The lighting boards.
    void APush_Tentou1_1() { press_lamp(LampBoardId::Tentou1, 0); }
    void APush_Tentou1_2() { press_lamp(LampBoardId::Tentou1, 1); }
    void APush_Tentou1_3() { press_lamp(LampBoardId::Tentou1, 2); }
    void APush_Tentou1_4() { press_lamp(LampBoardId::Tentou1, 3); }
    // The last lamp of this board, index 4. Its pattern 1,0,0,1,1 wants lamps 1, 4 and 5 on and
    // lamps 2 and 3 off.
    void APush_Tentou1_5() { press_lamp(LampBoardId::Tentou1, 4); }
    void APush_Tentou2_1() { press_lamp(LampBoardId::Tentou2, 0); }
    void APush_Tentou2_2() { press_lamp(LampBoardId::Tentou2, 1); }
    void APush_Tentou2_3() { press_lamp(LampBoardId::Tentou2, 2); }
    void APush_Tentou2_4() { press_lamp(LampBoardId::Tentou2, 3); }
    void APush_Tentou2_5() { press_lamp(LampBoardId::Tentou2, 4); }
    void APush_Tentou2_6() { press_lamp(LampBoardId::Tentou2, 5); }
    void APush_Tentou2_7() { press_lamp(LampBoardId::Tentou2, 6); }
    // The pattern of this board wants lamps 3 to 6 on and the outer four off.
    void APush_Tentou2_8() { press_lamp(LampBoardId::Tentou2, 7); }
    void APush_Tentou3_1() { press_lamp(LampBoardId::Tentou3, 0); }
    void APush_Tentou3_2() { press_lamp(LampBoardId::Tentou3, 1); }
    void APush_Tentou3_3() { press_lamp(LampBoardId::Tentou3, 2); }
    void APush_Tentou3_4() { press_lamp(LampBoardId::Tentou3, 3); }
    void APush_Tentou4_1() { press_lamp(LampBoardId::Tentou4, 0); }
    void APush_Tentou4_2() { press_lamp(LampBoardId::Tentou4, 1); }
    void APush_Tentou4_3() { press_lamp(LampBoardId::Tentou4, 2); }
    void APush_Tentou4_4() { press_lamp(LampBoardId::Tentou4, 3); }
    void APush_Tentou4_5() { press_lamp(LampBoardId::Tentou4, 4); }
    void APush_Tentou4_6() { press_lamp(LampBoardId::Tentou4, 5); }
    void APush_Tentou4_7() { press_lamp(LampBoardId::Tentou4, 6); }
    // The pattern 1,0,0,1,0,1,1,0 wants lamps 1, 4, 6 and 7 on.
    void APush_Tentou4_8() { press_lamp(LampBoardId::Tentou4, 7); }

    // The keypad boards.
    void APush_Tika1_1() { press_key(KeypadId::Tika1, 0); }
    void APush_Tika1_2() { press_key(KeypadId::Tika1, 1); }
    // Key 3 starts the sequence, since its fallback is code 1. Keys 3, 1, 2, 3, 1 then take the
    // code through 1, 2, 3, 4 and 5.
    void APush_Tika1_3() { press_key(KeypadId::Tika1, 2); }
    void APush_Tika2_1() { press_key(KeypadId::Tika2, 0); }
    // This key gives code 1 whatever came before, so it restarts the sequence at any point. Keys
    // 2, 6, 7, 8 climb from 1 to 4; the other five keys drop the code to 0.
    void APush_Tika2_2() { press_key(KeypadId::Tika2, 1); }
    void APush_Tika2_3() { press_key(KeypadId::Tika2, 2); }
    void APush_Tika2_4() { press_key(KeypadId::Tika2, 3); }
    void APush_Tika2_5() { press_key(KeypadId::Tika2, 4); }
    void APush_Tika2_6() { press_key(KeypadId::Tika2, 5); }
    void APush_Tika2_7() { press_key(KeypadId::Tika2, 6); }
    void APush_Tika2_8() { press_key(KeypadId::Tika2, 7); }
    void APush_Tika2_9() { press_key(KeypadId::Tika2, 8); }
    // Keys 1, 2, 2, 2, 1, 2 take the code from 1 to 6. Key 1 falls back to 1 except at code 4,
    // where it gives 5.
    void APush_Tika3_1() { press_key(KeypadId::Tika3, 0); }
    void APush_Tika3_2() { press_key(KeypadId::Tika3, 1); }
    // Keys 1, 2, 3, 2, 3, 1 take the code from 1 to 6; this key both starts and ends the sequence.
    void AAPush_Tika4_1() { press_key(KeypadId::Tika4, 0); }
    void AAPush_Tika4_2() { press_key(KeypadId::Tika4, 1); }
    void AAPush_Tika4_3() { press_key(KeypadId::Tika4, 2); }

    // The mixed picture boards and their two tile resets.
    void APush_Iroiro1_1() { press_tile(PictureBoardId::Iroiro1, 0); }
    void APush_Iroiro1_2() { press_tile(PictureBoardId::Iroiro1, 1); }
    // This board cycles through only the first three pictures of each list, with targets 2, 2, 1,
    // 1, 2, 1 for tiles 1 to 6.
    void APush_Iroiro2_1() { press_tile(PictureBoardId::Iroiro2, 0); }
    void APush_Iroiro2_2() { press_tile(PictureBoardId::Iroiro2, 1); }
    void APush_Iroiro2_3() { press_tile(PictureBoardId::Iroiro2, 2); }
    void APush_Iroiro2_4() { press_tile(PictureBoardId::Iroiro2, 3); }
    void APush_Iroiro2_5() { press_tile(PictureBoardId::Iroiro2, 4); }
    void APush_Iroiro2_6() { press_tile(PictureBoardId::Iroiro2, 5); }
    void AAPush_Iroiro3_1() { press_tile(PictureBoardId::Iroiro3, 0); }
    void AAPush_Iroiro3_2() { press_tile(PictureBoardId::Iroiro3, 1); }
    void AAPush_Iroiro3_3() { press_tile(PictureBoardId::Iroiro3, 2); }
    void AAPush_Iroiro4_1() { press_tile(PictureBoardId::Iroiro4, 0); }
    void AAPush_Iroiro4_2() { press_tile(PictureBoardId::Iroiro4, 1); }
    void AAPush_Iroiro4_3() { press_tile(PictureBoardId::Iroiro4, 2); }
    void AAPush_Iroiro4_4() { press_tile(PictureBoardId::Iroiro4, 3); }
    // The two resets differ from the presses in taking a whole board, so they pass no tile index.
    void Iroiro3_Miss() { reset_tiles(PictureBoardId::Iroiro3); }
    void Iroiro4_Miss() { reset_tiles(PictureBoardId::Iroiro4); }

    // The button boards.
    void Button1_1() { press_button(ButtonBoardId::Button1, 0); }
    // Pressing this button twice, the first button twice and this one again takes the code 0, 1,
    // 2, 3, 4, 5. A third press in a row at the start gives 1 again.
    void ButtonPass1_2() { press_button(ButtonBoardId::Button1, 1); }
    void AButtonPass2_1() { press_button(ButtonBoardId::Button2, 0); }
    void AButtonPass2_2() { press_button(ButtonBoardId::Button2, 1); }
    // Buttons 3, 1, 3, 2 take the code through 1, 2, 3 and 4. At any code but 2 this button gives
    // 1.
    void AButtonPass2_3() { press_button(ButtonBoardId::Button2, 2); }
    void AButtonPass3_1() { press_button(ButtonBoardId::Button3, 0); }
    // Buttons 2, 1, 2, 2, 1 take the code from 1 to 5.
    void AButtonPass3_2() { press_button(ButtonBoardId::Button3, 1); }

    // The puzzle code, 0 to 6.
    int buttonNo = 0;
    // Made with six entries although the board's row counts five lamps; the row's count decides
    // how many belong to the board.
    IntList Tentou1_In = IntList(6);
    IntList Tentou2_In = IntList(8);
    IntList Tentou3_In = IntList(6);
    IntList Tentou4_In = IntList(8);
    // on_start() overwrites this and conect2, so a value bound by the scene doesn't last past the
    // start.
    SceneObject* conect = nullptr;   // "MoveManager"
    SceneObject* conect2 = nullptr;  // "ItemManager"
    SceneObject* conect3 = nullptr;  // bound by the scene, never read
    // Entry k is the object shown while Candle_In entry k is 1; Candle_Change() and Candle_Miss()
    // change the two together.
    ObjectList Candle_Go = ObjectList(6);
    // 0 for dark and 1 for lit. The order check treats any other value as out of order.
    IntList Candle_In = IntList(6);
    SceneObject* Button1_Go = nullptr;
    SceneObject* Button2_Go = nullptr;
    SceneObject* Button3_Go = nullptr;
    ObjectList Change1_Go = ObjectList(4);
    ObjectList Change2_Go = ObjectList(4);
    ObjectList Change3_Go = ObjectList(4);
    ObjectList Change4_Go = ObjectList(4);
    ObjectList Change5_Go = ObjectList(4);
    // The size isn't the tile count: this board has two tiles and Iroiro3 three, as their rows
    // say.
    ObjectList Iroiro1_Go = ObjectList(4);
    ObjectList Iroiro2_Go = ObjectList(6);
    ObjectList Iroiro3_Go = ObjectList(4);
    ObjectList Iroiro4_Go = ObjectList(4);
    ObjectList Tentou1_Go = ObjectList(6);
    ObjectList Tentou2_Go = ObjectList(8);
    ObjectList Tentou3_Go = ObjectList(6);
    ObjectList Tentou4_Go = ObjectList(8);
    // Made larger than the three keys of its row; of the four marker lists only Tika2_Go matches
    // its key count, nine.
    ObjectList Tika1_Go = ObjectList(6);
    ObjectList Tika2_Go = ObjectList(9);
    ObjectList Tika3_Go = ObjectList(6);
    ObjectList Tika4_Go = ObjectList(6);
    // A pressed button uses entry button + 1, so a board with two buttons needs entries 1 and 2,
    // and Button2 with three needs up to entry 3.
    PictureList Button1_Sp = PictureList(5);
    PictureList Button2_Sp = PictureList(5);
    PictureList Button3_Sp = PictureList(5);
    // Shared by all four tiles of the board. The cycle covers all six entries and the target is
    // the last one, entry 5.
    PictureList Change1_Sp = PictureList(6);
    PictureList Change2_Sp = PictureList(6);
    PictureList Change3_Sp = PictureList(6);
    PictureList Change4_Sp = PictureList(6);
    PictureList Change5_Sp = PictureList(6);
    PictureList Iroiro1_1_Sp = PictureList(6);
    PictureList Iroiro1_2_Sp = PictureList(6);
    PictureList Iroiro1_3_Sp = PictureList(6);
    PictureList Iroiro1_4_Sp = PictureList(6);
    PictureList Iroiro2_1_Sp = PictureList(6);
    PictureList Iroiro2_2_Sp = PictureList(6);
    PictureList Iroiro2_3_Sp = PictureList(6);
    PictureList Iroiro2_4_Sp = PictureList(6);
    PictureList Iroiro2_5_Sp = PictureList(6);
    PictureList Iroiro2_6_Sp = PictureList(6);
    PictureList Iroiro3_1_Sp = PictureList(6);
    PictureList Iroiro3_2_Sp = PictureList(6);
    PictureList Iroiro3_3_Sp = PictureList(6);
    PictureList Iroiro3_4_Sp = PictureList(6);
    // These four lists have four entries, the full cycle of the board; the targets are entries 2,
    // 1, 3 and 0 for tiles 1 to 4.
    PictureList Iroiro4_1_Sp = PictureList(4);
    PictureList Iroiro4_2_Sp = PictureList(4);
    PictureList Iroiro4_3_Sp = PictureList(4);
    PictureList Iroiro4_4_Sp = PictureList(4);
    // The board rows name their clip by pointer to member, so several boards can share one clip
    // field.
    const SoundClip* push1 = nullptr;
    const SoundClip* unlock = nullptr;
    const SoundClip* open = nullptr;
    const SoundClip* get = nullptr;
    const SoundClip* push2 = nullptr;
    // Played only when a dark candle is lit.
    const SoundClip* fire = nullptr;
    const SoundClip* ki_Oto = nullptr;
    const SoundClip* suzu_Oto = nullptr;

  private:
    // Points to the sound source of the component's own object, set in on_start().
    SoundSource* audioSource = nullptr;

    // Release handlers, reached only by delayed call of their own names.
    void TIKA1_MODORU() { release_keys(KeypadId::Tika1); }
    // The row's release string has to spell this name exactly, since the delayed call finds the
    // handler by it.
    void TIKA2_MODORU() { release_keys(KeypadId::Tika2); }
    void TIKA3_MODORU() { release_keys(KeypadId::Tika3); }
    void TIKA4_MODORU() { release_keys(KeypadId::Tika4); }
    void Button1_MODORU() { release_button(ButtonBoardId::Button1); }
    void Button2_MODORU() { release_button(ButtonBoardId::Button2); }
    // Breaks the naming pattern of the two above, and its row in kButtonBoards uses the same
    // spelling.
    void ButtonPass3_MODORU() { release_button(ButtonBoardId::Button3); }

    // One implementation per family; the board's row says what differs.
    void Candle_Change(int candleNo);
    // Needs Candle_In to be up to date, and may change `buttonNo` or schedule a reset.
    void apply_candle_rule();
    // Not const, because reading a state through state_at can lengthen Candle_In.
    int lit_candles_in_order();
    // Here and in the functions below, the control index counts from 0 and has to stay under the
    // count in the board's row.
    void press_tile(PictureBoardId board, int tile);
    void reset_tiles(PictureBoardId board);
    void press_lamp(LampBoardId board, int lamp);
    void press_key(KeypadId board, int key);
    void release_keys(KeypadId board);
    void press_button(ButtonBoardId board, int button);
    void release_button(ButtonBoardId board);

    // Whether the lock flag is set; a scene without MoveManager guards nothing.
    bool guarded(int MoveManager::*flag) const;
    // Checked by the candle board in addition to its lock flag.
    bool slot_selected() const;
    void play(const SoundClip* clip);
};

}  // namespace yashiki
