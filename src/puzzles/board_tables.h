// The rules of every puzzle board as data, one row per board: which fields
// hold its objects and pictures, which lock flag guards it, its sound, and its
// pattern, targets or step rules. The boards, the tests and the solver all
// read these rows; nothing else spells the rules out.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "puzzles/button_pass_manager.h"
#include "views/move_manager.h"

namespace yashiki::boards {

using Pass = ButtonPassManager;
using Move = MoveManager;

// Markers and pressed pictures show this long before their release handler runs.
inline constexpr double kReleaseSeconds = 0.2;

// A step rule: the code after a press, looked up by the code before it.
struct CodeStep {
    int before;
    int after;
};

struct StepRule {
    std::array<CodeStep, 5> steps{};
    std::size_t count = 0;
    int otherwise = 0;

    constexpr int apply(int code) const {
        for (std::size_t i = 0; i < count; ++i)
            if (steps[i].before == code) return steps[i].after;
        return otherwise;
    }
};

// "1 -> 2, 4 -> 5, otherwise 0" reads rule({{1, 2}, {4, 5}}, 0).
constexpr StepRule rule(std::initializer_list<CodeStep> steps, int otherwise) {
    StepRule r;
    for (const CodeStep& s : steps)
        r.steps[r.count++] = s;
    r.otherwise = otherwise;
    return r;
}

constexpr StepRule always(int code) {
    return rule({}, code);
}

// The candle board: lit candles 1 to n (and no other) with this code before
// gives this effect; the first matching row acts.
inline constexpr std::size_t kCandles = 6;
inline constexpr int kAnyCode = -1;
inline constexpr double kCandleMissSeconds = 0.38;
enum class CandleEffect { SetCode, ScheduleMiss };

struct CandleRow {
    int lit;
    int before;
    CandleEffect effect;
    int after;
};

// clang-format off
inline constexpr std::array<CandleRow, 7> kCandleRules = {{
    // lit  before    effect                      after
    {1,    kAnyCode, CandleEffect::SetCode,      1},
    {2,    1,        CandleEffect::SetCode,      2},
    {3,    2,        CandleEffect::SetCode,      3},
    {4,    3,        CandleEffect::SetCode,      4},
    {5,    4,        CandleEffect::SetCode,      5},
    {6,    5,        CandleEffect::SetCode,      6},
    {6,    kAnyCode, CandleEffect::ScheduleMiss, 0},
}};
// clang-format on

// Tile boards and mixed picture boards: each tile steps through the first
// `cycle` pictures of its own list; the board is solved (code 1) when every
// tile shows its target entry.
struct PictureBoard {
    PictureBoardId id;
    ObjectList Pass::*tiles;
    std::size_t tile_count;
    std::array<PictureList Pass::*, 6> pictures;  // one list per tile
    std::size_t cycle;
    std::array<std::size_t, 6> targets;
    int Move::*guard;
    const SoundClip* Pass::*sound;
    int lock;  // the lock whose open control accepts the code; 0 for none
};

// The five tile boards differ only in their fields: four tiles sharing one
// list of six pictures, all four to show entry 5, guarded by lock 1.
constexpr PictureBoard tile_board(PictureBoardId id, ObjectList Pass::*tiles,
                                  PictureList Pass::*pictures) {
    return {id,
            tiles,
            4,
            {pictures, pictures, pictures, pictures},
            6,
            {5, 5, 5, 5},
            &Move::t1open,
            &Pass::push2,
            0};
}

// clang-format off
inline constexpr std::array<PictureBoard, 9> kPictureBoards = {{
    tile_board(PictureBoardId::Change1, &Pass::Change1_Go, &Pass::Change1_Sp),
    tile_board(PictureBoardId::Change2, &Pass::Change2_Go, &Pass::Change2_Sp),
    tile_board(PictureBoardId::Change3, &Pass::Change3_Go, &Pass::Change3_Sp),
    tile_board(PictureBoardId::Change4, &Pass::Change4_Go, &Pass::Change4_Sp),
    tile_board(PictureBoardId::Change5, &Pass::Change5_Go, &Pass::Change5_Sp),
    // board                 tiles               count
    //  lists, tile 1 first
    //  cycle  targets              guard           sound          lock
    {PictureBoardId::Iroiro1, &Pass::Iroiro1_Go, 2,
     {&Pass::Iroiro1_1_Sp, &Pass::Iroiro1_2_Sp},
     6,     {1, 3},               &Move::t8open,  &Pass::push1,  8},
    {PictureBoardId::Iroiro2, &Pass::Iroiro2_Go, 6,
     {&Pass::Iroiro2_1_Sp, &Pass::Iroiro2_2_Sp, &Pass::Iroiro2_3_Sp,
      &Pass::Iroiro2_4_Sp, &Pass::Iroiro2_5_Sp, &Pass::Iroiro2_6_Sp},
     3,     {2, 2, 1, 1, 2, 1},   &Move::t12open, &Pass::ki_Oto, 12},
    {PictureBoardId::Iroiro3, &Pass::Iroiro3_Go, 3,
     {&Pass::Iroiro3_1_Sp, &Pass::Iroiro3_2_Sp, &Pass::Iroiro3_3_Sp},
     4,     {1, 2, 3},            &Move::t14open, &Pass::ki_Oto, 14},
    {PictureBoardId::Iroiro4, &Pass::Iroiro4_Go, 4,
     {&Pass::Iroiro4_1_Sp, &Pass::Iroiro4_2_Sp, &Pass::Iroiro4_3_Sp, &Pass::Iroiro4_4_Sp},
     4,     {2, 1, 3, 0},         &Move::t16open, &Pass::push1,  16},
}};
// clang-format on

// Lighting boards: each press switches one lamp; the board is solved (code 1)
// when the lamps form the pattern, lamp 1 first.
struct LampBoard {
    LampBoardId id;
    IntList Pass::*states;
    ObjectList Pass::*lamps;
    std::size_t lamp_count;
    std::array<int, 8> pattern;
    int Move::*guard;
    const SoundClip* Pass::*sound;
    int lock;
};

// clang-format off
inline constexpr std::array<LampBoard, 4> kLampBoards = {{
    // board               states             lamps              count
    //  pattern, lamp 1 first        guard           sound          lock
    {LampBoardId::Tentou1, &Pass::Tentou1_In, &Pass::Tentou1_Go, 5,
     {1, 0, 0, 1, 1},                &Move::t3open,  &Pass::push1,  3},
    {LampBoardId::Tentou2, &Pass::Tentou2_In, &Pass::Tentou2_Go, 8,
     {0, 0, 1, 1, 1, 1, 0, 0},       &Move::t4open,  &Pass::ki_Oto, 4},
    {LampBoardId::Tentou3, &Pass::Tentou3_In, &Pass::Tentou3_Go, 4,
     {0, 1, 0, 1},                   &Move::t7open,  &Pass::push1,  7},
    {LampBoardId::Tentou4, &Pass::Tentou4_In, &Pass::Tentou4_Go, 8,
     {1, 0, 0, 1, 0, 1, 1, 0},       &Move::t13open, &Pass::ki_Oto, 13},
}};
// clang-format on

// Keypad boards: a press flashes the key's marker (unless the lock is open)
// and always steps the code by the key's rule, key 1 first.
struct Keypad {
    KeypadId id;
    ObjectList Pass::*markers;
    std::size_t key_count;
    std::array<StepRule, 9> rules;
    int Move::*guard;
    const SoundClip* Pass::*sound;
    std::string_view release;
    int lock;
};

// clang-format off
inline constexpr std::array<Keypad, 4> kKeypads = {{
    {KeypadId::Tika1, &Pass::Tika1_Go, 3,
     {rule({{1, 2}, {4, 5}}, 0),                          // key 1
      rule({{2, 3}}, 0),                                  // key 2
      rule({{3, 4}}, 1)},                                 // key 3
     &Move::t1open, &Pass::push1, "TIKA1_MODORU", 1},
    {KeypadId::Tika2, &Pass::Tika2_Go, 9,
     {always(0),                                          // key 1
      always(1),                                          // key 2
      always(0),                                          // key 3
      always(0),                                          // key 4
      always(0),                                          // key 5
      rule({{1, 2}}, 0),                                  // key 6
      rule({{2, 3}}, 0),                                  // key 7
      rule({{3, 4}}, 0),                                  // key 8
      always(0)},                                         // key 9
     &Move::t2open, &Pass::push1, "TIKA2_MODORU", 2},
    {KeypadId::Tika3, &Pass::Tika3_Go, 2,
     {rule({{4, 5}}, 1),                                  // key 1
      rule({{1, 2}, {2, 3}, {3, 4}, {4, 0}, {5, 6}}, 0)}, // key 2
     &Move::t10open, &Pass::push1, "TIKA3_MODORU", 10},
    {KeypadId::Tika4, &Pass::Tika4_Go, 3,
     {rule({{5, 6}}, 1),                                  // key 1
      rule({{1, 2}, {3, 4}}, 0),                          // key 2
      rule({{2, 3}, {4, 5}}, 0)},                         // key 3
     &Move::t15open, &Pass::ki_Oto, "TIKA4_MODORU", 15},
}};
// clang-format on

// Button boards: no guard; an accepted press shows the button's picture (entry
// button + 1) for a while, refusing presses, and steps the code by its rule.
struct ButtonBoard {
    ButtonBoardId id;
    SceneObject* Pass::*image;
    PictureList Pass::*pictures;
    std::size_t button_count;
    std::array<StepRule, 3> rules;
    const SoundClip* Pass::*sound;
    std::string_view release;
    int lock;
};

// clang-format off
inline constexpr std::array<ButtonBoard, 3> kButtonBoards = {{
    {ButtonBoardId::Button1, &Pass::Button1_Go, &Pass::Button1_Sp, 2,
     {rule({{2, 3}, {3, 4}}, 0),                          // Button1_1
      rule({{0, 1}, {1, 2}, {2, 1}, {3, 1}, {4, 5}}, 1)}, // ButtonPass1_2
     &Pass::push1, "Button1_MODORU", 5},
    {ButtonBoardId::Button2, &Pass::Button2_Go, &Pass::Button2_Sp, 3,
     {rule({{1, 2}}, 0),                                  // AButtonPass2_1
      rule({{3, 4}}, 0),                                  // AButtonPass2_2
      rule({{2, 3}}, 1)},                                 // AButtonPass2_3
     &Pass::push1, "Button2_MODORU", 9},
    {ButtonBoardId::Button3, &Pass::Button3_Go, &Pass::Button3_Sp, 2,
     {rule({{1, 2}, {4, 5}}, 0),                          // AButtonPass3_1
      rule({{0, 1}, {1, 1}, {2, 3}, {3, 4}}, 1)},         // AButtonPass3_2
     &Pass::suzu_Oto, "ButtonPass3_MODORU", 11},
}};
// clang-format on

// A board's row by its id.
template <class Row, std::size_t N, class Id>
constexpr const Row& row_of(const std::array<Row, N>& table, Id id) {
    return table[static_cast<std::size_t>(id)];
}

template <class Row, std::size_t N>
constexpr bool rows_in_id_order(const std::array<Row, N>& table) {
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(table[i].id) != i) return false;
    return true;
}

static_assert(rows_in_id_order(kPictureBoards) && rows_in_id_order(kLampBoards) &&
                  rows_in_id_order(kKeypads) && rows_in_id_order(kButtonBoards),
              "each table lists its boards in the order of their ids");

}  // namespace yashiki::boards
