// ButtonPassManager's scene start, the candle board, and the manager's tables.
#include "puzzles/button_pass_manager.h"

#include "inventory/item_manager.h"
#include "platform/runtime.h"
#include "puzzles/board_ops.h"
#include "puzzles/board_tables.h"
#include "views/move_manager.h"

namespace yashiki {

// Runs the candle board and supplies what the other boards share: the lock and item checks, the
// sound call and the tables that describe the component. Scene start stores the sound source and
// two scene objects, which later calls test for null before use. A candle press goes through the
// two checks, lights its candle if dark, then compares the lit candles and `buttonNo` with the
// rows of kCandleRules. The matching row either writes a new code or schedules Candle_Miss, which
// puts out all six candles and sets the code back to 0.
void ButtonPassManager::on_start() {
    audioSource = &object().sound();
    // The results of both lookups are stored unchecked; guarded() and slot_selected() test them
    // for null on each use. The names have to match those of the scene objects.
    conect = runtime().find_object("MoveManager");
    conect2 = runtime().find_object("ItemManager");
}

// Handles one candle press; candleNo counts from 0. A set t1open flag or a nonzero item_Flame_Set
// refuses the press before anything changes, so such a press neither lights a candle nor runs the
// rules.
void ButtonPassManager::Candle_Change(int candleNo) {
    if (guarded(&MoveManager::t1open) || slot_selected()) return;
    const auto k = static_cast<std::size_t>(candleNo);
    // This reference points into Candle_In, which state_at may grow, so don't use it after
    // apply_candle_rule(), which calls state_at again.
    int& lit = boards::state_at(Candle_In, k);
    // Only a dark candle is shown, marked and heard. Pressing a lit one skips this block but still
    // reaches the rules.
    if (lit == 0) {
        boards::set_shown(boards::object_at(Candle_Go, k), true);
        lit = 1;
        play(fire);
    }
    // The new state has to be stored before this call, because the rules count lit candles from
    // Candle_In.
    apply_candle_rule();
}

// Runs on every accepted press, a lit candle's too, so that a press with all
// six lit out of order schedules its own reset.
void ButtonPassManager::apply_candle_rule() {
    const int lit = lit_candles_in_order();
    // Lighting candles 1 to 6 in order from code 0 matches one SetCode row per press and ends at
    // code 6. Lighting 2 first gives -1 and leaves the code at 0; candle 1 then makes two lit, but
    // that row wants code 1, so nothing matches. Once all six are lit with the code still 0, only
    // the miss row fits.
    for (const boards::CandleRow& row : boards::kCandleRules) {
        // Counts 0 and -1 match no row, since the rows start at one lit candle. A press that
        // leaves a gap therefore keeps the current code.
        if (row.lit != lit || (row.before != boards::kAnyCode && row.before != buttonNo)) continue;
        if (row.effect == boards::CandleEffect::SetCode)
            buttonNo = row.after;
        else
            invoke("Candle_Miss", boards::kCandleMissSeconds);
        // Stopping at the first match is essential for six lit candles: with code 5 the SetCode
        // row writes 6, and going on would also reach the any-code row and schedule a reset.
        return;
    }
}

// n when exactly candles 1 to n are lit, else -1.
int ButtonPassManager::lit_candles_in_order() {
    std::size_t n = 0;
    // The bound is tested first, so state_at is never asked for a seventh entry and doesn't grow
    // the array past the six candles.
    while (n < boards::kCandles && boards::state_at(Candle_In, n) == 1)
        ++n;
    // Any nonzero state after the first gap spoils the order: 1,1,0,0,0,0 gives 2, while
    // 1,0,1,0,0,0 gives -1. A state other than 0 or 1 also ends up here and gives -1.
    for (std::size_t k = n; k < boards::kCandles; ++k)
        if (boards::state_at(Candle_In, k) != 0) return -1;
    return static_cast<int>(n);
}

// Runs through the delayed call made by apply_candle_rule(), which finds it by name, so a rename
// must also change that string and the handler table.
void ButtonPassManager::Candle_Miss() {
    for (std::size_t k = 0; k < boards::kCandles; ++k)
        boards::state_at(Candle_In, k) = 0;
    // The code has to go back to 0 along with the states. `buttonNo` is shared by the boards, so
    // this clears whatever value it holds when the delay ends.
    buttonNo = 0;
    // Hides the objects to match the cleared states; a missing object is skipped, but its state
    // has still been reset.
    for (std::size_t k = 0; k < boards::kCandles; ++k)
        boards::set_shown(boards::object_at(Candle_Go, k), false);
}

// Takes the flag as a pointer to member, so one function serves every lock:
// guarded(&MoveManager::t1open) reads t1open. The component is looked up on each call, so a change
// to the flag counts from the next press.
bool ButtonPassManager::guarded(int MoveManager::*flag) const {
    const MoveManager* moves = conect == nullptr ? nullptr : conect->component<MoveManager>();
    return moves != nullptr && moves->*flag != 0;
}

// Any nonzero item_Flame_Set counts as selected. Without the object or its ItemManager component
// the answer is false, and the candles accept presses.
bool ButtonPassManager::slot_selected() const {
    const ItemManager* items = conect2 == nullptr ? nullptr : conect2->component<ItemManager>();
    return items != nullptr && items->item_Flame_Set != 0;
}

// Does nothing until on_start() has stored the sound source. The clip is passed on without a null
// check.
void ButtonPassManager::play(const SoundClip* clip) {
    if (audioSource != nullptr) runtime().play_once(*audioSource, clip);
}

// Builds the description on the first call and returns the same object afterwards. Being a member,
// it can also name the private release handlers and audioSource.
const ComponentType& ButtonPassManager::type_info() {
    using P = ButtonPassManager;
    // Holds every data member in declaration order, so a field added to the class needs an entry
    // here to be part of the description.
    static const FieldDesc fields[] = {
        YASHIKI_FIELD(P, buttonNo),     YASHIKI_FIELD(P, Tentou1_In),
        YASHIKI_FIELD(P, Tentou2_In),   YASHIKI_FIELD(P, Tentou3_In),
        YASHIKI_FIELD(P, Tentou4_In),   YASHIKI_FIELD(P, conect),
        YASHIKI_FIELD(P, conect2),      YASHIKI_FIELD(P, conect3),
        YASHIKI_FIELD(P, Candle_Go),    YASHIKI_FIELD(P, Candle_In),
        YASHIKI_FIELD(P, Button1_Go),   YASHIKI_FIELD(P, Button2_Go),
        YASHIKI_FIELD(P, Button3_Go),   YASHIKI_FIELD(P, Change1_Go),
        YASHIKI_FIELD(P, Change2_Go),   YASHIKI_FIELD(P, Change3_Go),
        YASHIKI_FIELD(P, Change4_Go),   YASHIKI_FIELD(P, Change5_Go),
        YASHIKI_FIELD(P, Iroiro1_Go),   YASHIKI_FIELD(P, Iroiro2_Go),
        YASHIKI_FIELD(P, Iroiro3_Go),   YASHIKI_FIELD(P, Iroiro4_Go),
        YASHIKI_FIELD(P, Tentou1_Go),   YASHIKI_FIELD(P, Tentou2_Go),
        YASHIKI_FIELD(P, Tentou3_Go),   YASHIKI_FIELD(P, Tentou4_Go),
        YASHIKI_FIELD(P, Tika1_Go),     YASHIKI_FIELD(P, Tika2_Go),
        YASHIKI_FIELD(P, Tika3_Go),     YASHIKI_FIELD(P, Tika4_Go),
        YASHIKI_FIELD(P, Button1_Sp),   YASHIKI_FIELD(P, Button2_Sp),
        YASHIKI_FIELD(P, Button3_Sp),   YASHIKI_FIELD(P, Change1_Sp),
        YASHIKI_FIELD(P, Change2_Sp),   YASHIKI_FIELD(P, Change3_Sp),
        YASHIKI_FIELD(P, Change4_Sp),   YASHIKI_FIELD(P, Change5_Sp),
        YASHIKI_FIELD(P, Iroiro1_1_Sp), YASHIKI_FIELD(P, Iroiro1_2_Sp),
        YASHIKI_FIELD(P, Iroiro1_3_Sp), YASHIKI_FIELD(P, Iroiro1_4_Sp),
        YASHIKI_FIELD(P, Iroiro2_1_Sp), YASHIKI_FIELD(P, Iroiro2_2_Sp),
        YASHIKI_FIELD(P, Iroiro2_3_Sp), YASHIKI_FIELD(P, Iroiro2_4_Sp),
        YASHIKI_FIELD(P, Iroiro2_5_Sp), YASHIKI_FIELD(P, Iroiro2_6_Sp),
        YASHIKI_FIELD(P, Iroiro3_1_Sp), YASHIKI_FIELD(P, Iroiro3_2_Sp),
        YASHIKI_FIELD(P, Iroiro3_3_Sp), YASHIKI_FIELD(P, Iroiro3_4_Sp),
        YASHIKI_FIELD(P, Iroiro4_1_Sp), YASHIKI_FIELD(P, Iroiro4_2_Sp),
        YASHIKI_FIELD(P, Iroiro4_3_Sp), YASHIKI_FIELD(P, Iroiro4_4_Sp),
        YASHIKI_FIELD(P, push1),        YASHIKI_FIELD(P, unlock),
        YASHIKI_FIELD(P, open),         YASHIKI_FIELD(P, get),
        YASHIKI_FIELD(P, push2),        YASHIKI_FIELD(P, fire),
        YASHIKI_FIELD(P, ki_Oto),       YASHIKI_FIELD(P, suzu_Oto),
        YASHIKI_FIELD(P, audioSource),
    };
    // Lists the handlers that take no argument. The shared functions with a board or candle
    // parameter stay out, because their callers here are these handlers. Names used as strings,
    // such as Candle_Miss and the release names in board_tables.h, need their entry here.
    static const HandlerDesc handlers[] = {
        YASHIKI_HANDLER(P, Push_Candle_1),    YASHIKI_HANDLER(P, Push_Candle_2),
        YASHIKI_HANDLER(P, Push_Candle_3),    YASHIKI_HANDLER(P, Push_Candle_4),
        YASHIKI_HANDLER(P, Push_Candle_5),    YASHIKI_HANDLER(P, Push_Candle_6),
        YASHIKI_HANDLER(P, Candle_Miss),      YASHIKI_HANDLER(P, Push_Change1_1),
        YASHIKI_HANDLER(P, Push_Change1_2),   YASHIKI_HANDLER(P, Push_Change1_3),
        YASHIKI_HANDLER(P, Push_Change1_4),   YASHIKI_HANDLER(P, Push_Change2_1),
        YASHIKI_HANDLER(P, Push_Change2_2),   YASHIKI_HANDLER(P, Push_Change2_3),
        YASHIKI_HANDLER(P, Push_Change2_4),   YASHIKI_HANDLER(P, Push_Change3_1),
        YASHIKI_HANDLER(P, Push_Change3_2),   YASHIKI_HANDLER(P, Push_Change3_3),
        YASHIKI_HANDLER(P, Push_Change3_4),   YASHIKI_HANDLER(P, Push_Change4_1),
        YASHIKI_HANDLER(P, Push_Change4_2),   YASHIKI_HANDLER(P, Push_Change4_3),
        YASHIKI_HANDLER(P, Push_Change4_4),   YASHIKI_HANDLER(P, Push_Change5_1),
        YASHIKI_HANDLER(P, Push_Change5_2),   YASHIKI_HANDLER(P, Push_Change5_3),
        YASHIKI_HANDLER(P, Push_Change5_4),   YASHIKI_HANDLER(P, APush_Tentou1_1),
        YASHIKI_HANDLER(P, APush_Tentou1_2),  YASHIKI_HANDLER(P, APush_Tentou1_3),
        YASHIKI_HANDLER(P, APush_Tentou1_4),  YASHIKI_HANDLER(P, APush_Tentou1_5),
        YASHIKI_HANDLER(P, APush_Tentou2_1),  YASHIKI_HANDLER(P, APush_Tentou2_2),
        YASHIKI_HANDLER(P, APush_Tentou2_3),  YASHIKI_HANDLER(P, APush_Tentou2_4),
        YASHIKI_HANDLER(P, APush_Tentou2_5),  YASHIKI_HANDLER(P, APush_Tentou2_6),
        YASHIKI_HANDLER(P, APush_Tentou2_7),  YASHIKI_HANDLER(P, APush_Tentou2_8),
        YASHIKI_HANDLER(P, APush_Tentou3_1),  YASHIKI_HANDLER(P, APush_Tentou3_2),
        YASHIKI_HANDLER(P, APush_Tentou3_3),  YASHIKI_HANDLER(P, APush_Tentou3_4),
        YASHIKI_HANDLER(P, APush_Tentou4_1),  YASHIKI_HANDLER(P, APush_Tentou4_2),
        YASHIKI_HANDLER(P, APush_Tentou4_3),  YASHIKI_HANDLER(P, APush_Tentou4_4),
        YASHIKI_HANDLER(P, APush_Tentou4_5),  YASHIKI_HANDLER(P, APush_Tentou4_6),
        YASHIKI_HANDLER(P, APush_Tentou4_7),  YASHIKI_HANDLER(P, APush_Tentou4_8),
        YASHIKI_HANDLER(P, APush_Tika1_1),    YASHIKI_HANDLER(P, APush_Tika1_2),
        YASHIKI_HANDLER(P, APush_Tika1_3),    YASHIKI_HANDLER(P, APush_Tika2_1),
        YASHIKI_HANDLER(P, APush_Tika2_2),    YASHIKI_HANDLER(P, APush_Tika2_3),
        YASHIKI_HANDLER(P, APush_Tika2_4),    YASHIKI_HANDLER(P, APush_Tika2_5),
        YASHIKI_HANDLER(P, APush_Tika2_6),    YASHIKI_HANDLER(P, APush_Tika2_7),
        YASHIKI_HANDLER(P, APush_Tika2_8),    YASHIKI_HANDLER(P, APush_Tika2_9),
        YASHIKI_HANDLER(P, APush_Tika3_1),    YASHIKI_HANDLER(P, APush_Tika3_2),
        YASHIKI_HANDLER(P, AAPush_Tika4_1),   YASHIKI_HANDLER(P, AAPush_Tika4_2),
        YASHIKI_HANDLER(P, AAPush_Tika4_3),   YASHIKI_HANDLER(P, TIKA1_MODORU),
        YASHIKI_HANDLER(P, TIKA2_MODORU),     YASHIKI_HANDLER(P, TIKA3_MODORU),
        YASHIKI_HANDLER(P, TIKA4_MODORU),     YASHIKI_HANDLER(P, APush_Iroiro1_1),
        YASHIKI_HANDLER(P, APush_Iroiro1_2),  YASHIKI_HANDLER(P, APush_Iroiro2_1),
        YASHIKI_HANDLER(P, APush_Iroiro2_2),  YASHIKI_HANDLER(P, APush_Iroiro2_3),
        YASHIKI_HANDLER(P, APush_Iroiro2_4),  YASHIKI_HANDLER(P, APush_Iroiro2_5),
        YASHIKI_HANDLER(P, APush_Iroiro2_6),  YASHIKI_HANDLER(P, AAPush_Iroiro3_1),
        YASHIKI_HANDLER(P, AAPush_Iroiro3_2), YASHIKI_HANDLER(P, AAPush_Iroiro3_3),
        YASHIKI_HANDLER(P, AAPush_Iroiro4_1), YASHIKI_HANDLER(P, AAPush_Iroiro4_2),
        YASHIKI_HANDLER(P, AAPush_Iroiro4_3), YASHIKI_HANDLER(P, AAPush_Iroiro4_4),
        YASHIKI_HANDLER(P, Iroiro3_Miss),     YASHIKI_HANDLER(P, Iroiro4_Miss),
        YASHIKI_HANDLER(P, Button1_1),        YASHIKI_HANDLER(P, ButtonPass1_2),
        YASHIKI_HANDLER(P, Button1_MODORU),   YASHIKI_HANDLER(P, AButtonPass2_1),
        YASHIKI_HANDLER(P, AButtonPass2_2),   YASHIKI_HANDLER(P, AButtonPass2_3),
        YASHIKI_HANDLER(P, Button2_MODORU),   YASHIKI_HANDLER(P, AButtonPass3_1),
        YASHIKI_HANDLER(P, AButtonPass3_2),   YASHIKI_HANDLER(P, ButtonPass3_MODORU),
    };
    // Declared last because it is built from the two tables above.
    static const ComponentType type{"ButtonPassManager", &create_component<P>, fields, handlers};
    return type;
}

}  // namespace yashiki
