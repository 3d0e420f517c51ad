// The seventeen locks: what opens each, what it sounds, what it opens to, and
// where it sits. The open control of lock n is "AButton_Pass_Open<n>".
//
// A lock opens when its flag is 0, the puzzle code equals its code (locks 6
// and 17 read none) and its further conditions hold. A plain opening names the
// opened view at once and frames it kOpenedViewDelay later; locks 4, 6 and 15
// open through a chain that fades past the lock before the flag is set.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "views/guards.h"
#include "views/hotspot_table.h"

namespace yashiki {

inline constexpr std::string_view kOpenControlPrefix = "AButton_Pass_Open";
inline constexpr int kCodeNotRead = -1;
inline constexpr std::string_view kByChain = "";
inline constexpr double kOpenedViewDelay = 0.18;

struct LockRow {
    int lock;  // the flag t<lock>open
    int code;
    Guard further;
    Clip sound;
    std::string_view opened;  // the opened view, or kByChain
};

struct LockChain {
    int lock;
    std::string_view first;   // starts the FADE sequence
    double first_after;       // seconds from the tap
    std::string_view second;  // sets the flag
    double second_after;      // seconds from the first step
    Clip second_sound;
};

// The closed close-up, where the lock's board and open control lie, and the
// hotspot that enters it.
struct LockPlace {
    int lock;
    std::string_view closed;
    std::string_view hotspot;
};

namespace lock_rows {

constexpr auto rows() {
    using namespace guard_terms;
    constexpr Clip unlock = &MoveManager::unlock;
    constexpr Clip tana_Oto = &MoveManager::tana_Oto;
    constexpr int kAny = kCodeNotRead;
    return std::to_array<LockRow>({
        {1, 5, always, unlock, "DANGOPASSOPEN"},
        {2, 4, always, unlock, "3X3PASSOPEN"},
        {3, 1, always, unlock, "TAKEPASSOPEN"},
        {4, 1, always, unlock, kByChain},
        {5, 5, when(t4open == 1), unlock, "JUBAKO3OPEN"},
        {6, kAny, when(Isi_In[0] == 3, Isi_In[4] == 1, Isi_In[5] == 2), unlock, kByChain},
        {7, 1, always, unlock, "GETAPASSOPEN"},
        {8, 1, always, unlock, "ZABUTONPASSOPEN"},
        {9, 4, always, unlock, "KAKEZIKU3OPEN"},
        {10, 6, when(monaka_In == 1), unlock, "MONAKAPASSOPEN"},
        {11, 5, always, unlock, "HURINUP2"},
        {12, 1, always, tana_Oto, "SANDAN1OPEN"},
        {13, 1, when(haveItem15 == 1, haveItem18 == 1), unlock, "BATUDETOKUOPEN"},
        {14, 1, when(sakura_In == 1), tana_Oto, "SANDAN3OPEN"},
        {15, 6, always, unlock, kByChain},
        {16, 1, always, unlock, "KARUTAPASSOPEN"},
        {17, kAny, when(Set_In[0] != 0, Set_In[3] != 0, Set_In[5] != 0), unlock, "ORBPASSOPEN"},
    });
}

}  // namespace lock_rows

inline constexpr auto kLocks = lock_rows::rows();

inline constexpr auto kLockChains = std::to_array<LockChain>({
    {4, "T4OPEN_1", 1.5, "T4OPEN_2", 2.5, kSilent},
    {6, "T6OPEN_1", 1.5, "T6OPEN_2", 2.5, &MoveManager::Sraido_Oto},
    {15, "T15OPEN_1", 2.0, "T15OPEN_2", 3.0, kSilent},
});

inline constexpr auto kLockPlaces = std::to_array<LockPlace>({
    {1, "DANGOPASSUP", "ADangopassup"},
    {2, "3X3PASS", "AAA3x3"},
    {3, "TAKEPASS", "ATakepass"},
    {4, "KAKUREPASS", "AKakurepass"},
    {5, "JUBAKO3", "AJubako3"},
    {6, "ISIPASS", "AIsipass"},
    {7, "GETAPASS", "AGetapass"},
    {8, "ZABUTONPASS", "AZabutonpass"},
    {9, "KAKEZIKU3", "AAKakeziku3"},
    {10, "MONAKAPASS", "AAMonakapass"},
    {11, "HURINUP", "AAHurinup"},
    {12, "SANDAN1", "AASandan1"},
    {13, "BATUDETOKU", "AABatudetoku"},
    {14, "SANDAN3", "AASandan3"},
    {15, "NIWAYUKAOPEN", "AANiwayukaopen"},
    {16, "KARUTAPASS", "AAAkarutapass"},
    {17, "ORBPASS", "AAAOrbpass"},
});

// The open control's handler name of lock n.
std::string open_control_name(int lock);

// The chain of a lock that opens by one, else nullptr.
const LockChain* chain_of(int lock);

}  // namespace yashiki
