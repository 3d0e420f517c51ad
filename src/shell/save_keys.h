// Every key of the save store, in the order the managers load and save them.
//
// The title screen owns "KEY_DATE2"; the game scene's two managers own the
// rest, each writing its keys every frame in the order listed here.
#pragma once

#include <array>
#include <string_view>

namespace yashiki::save_keys {

// 1 once a game has been started: continue is possible.
inline constexpr std::string_view kDate2 = "KEY_DATE2";

// MoveManager: the lock flags t1open … t25open, then kakure_In and sakura_In.
inline constexpr std::array<std::string_view, 27> kMoveManager = {
    "KEY_T1OPEN",  "KEY_T2OPEN",  "KEY_T3OPEN",  "KEY_T4OPEN",  "KEY_T5OPEN",  "KEY_T6OPEN",
    "KEY_T7OPEN",  "KEY_T8OPEN",  "KEY_T9OPEN",  "KEY_T10OPEN", "KEY_T11OPEN", "KEY_T12OPEN",
    "KEY_T13OPEN", "KEY_T14OPEN", "KEY_T15OPEN", "KEY_T16OPEN", "KEY_T17OPEN", "KEY_T18OPEN",
    "KEY_T19OPEN", "KEY_T20OPEN", "KEY_T21OPEN", "KEY_T22OPEN", "KEY_T23OPEN", "KEY_T24OPEN",
    "KEY_T25OPEN", "KEY_KAKURE",  "KEY_SAKURA",
};

// ItemManager: haveItem1 … haveItem30, then its story flags and the two panel arrays.
inline constexpr std::array<std::string_view, 63> kItemManager = {
    "KEY_HAVEITEM1",  "KEY_HAVEITEM2",  "KEY_HAVEITEM3",  "KEY_HAVEITEM4",  "KEY_HAVEITEM5",
    "KEY_HAVEITEM6",  "KEY_HAVEITEM7",  "KEY_HAVEITEM8",  "KEY_HAVEITEM9",  "KEY_HAVEITEM10",
    "KEY_HAVEITEM11", "KEY_HAVEITEM12", "KEY_HAVEITEM13", "KEY_HAVEITEM14", "KEY_HAVEITEM15",
    "KEY_HAVEITEM16", "KEY_HAVEITEM17", "KEY_HAVEITEM18", "KEY_HAVEITEM19", "KEY_HAVEITEM20",
    "KEY_HAVEITEM21", "KEY_HAVEITEM22", "KEY_HAVEITEM23", "KEY_HAVEITEM24", "KEY_HAVEITEM25",
    "KEY_HAVEITEM26", "KEY_HAVEITEM27", "KEY_HAVEITEM28", "KEY_HAVEITEM29", "KEY_HAVEITEM30",
    "KEY_TANAOPEN",   "KEY_TANAOPEN2",  "KEY_KEY",        "KEY_KEY2",       "KEY_FIRE",
    "KEY_FIRE2",      "KEY_WATER",      "KEY_WATER2",     "KEY_YOGORE",     "KEY_TOTTE",
    "KEY_TOTTE2",     "KEY_CANDLE",     "KEY_TAMA",       "KEY_TAMA2",      "KEY_TAMA3",
    "KEY_TAMA4",      "KEY_TAMA5",      "KEY_PANEL1A",    "KEY_PANEL1B",    "KEY_PANEL1C",
    "KEY_PANEL2A",    "KEY_PANEL2B",    "KEY_PANEL2C",    "KEY_RAKUGAKI",   "KEY_NEZI",
    "KEY_NEZI2",      "KEY_WINE",       "KEY_PENTI",      "KEY_KAMI",       "KEY_BOU",
    "KEY_MONAKA",     "KEY_KUMI",       "KEY_ITA",
};

// A stored flag counts only when it is exactly 1; anything else loads as 0.
inline int loaded_flag(int stored) {
    return stored == 1 ? 1 : 0;
}

}  // namespace yashiki::save_keys
