// The 77 hotspots of the game scene as one table.
//
// A hotspot handler's rows follow one another; a tap takes the first row whose
// guard holds: it runs the row's own step, if any, sets the view (kStay keeps
// it), plays the row's sound and applies the layout as the row says. With no
// row taken the view stays and the layout is applied at once. A row without a
// view, sound, layout or step is a tap that does nothing at all.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "views/guards.h"
#include "views/view_table.h"

namespace yashiki {

using Clip = const SoundClip* MoveManager::*;
inline constexpr Clip kSilent = nullptr;
inline constexpr std::string_view kStay = "";

enum class Layout {
    AtOnce,
    Delayed,  // by delayed call of "Display", kLayoutDelay later
    None,
};
inline constexpr double kLayoutDelay = 0.2;

// The hotspots whose effect is more than a view: each is MoveManager's own step.
enum class HotspotStep {
    None,
    DoorStep,      // the door step of the ending
    Fade,          // the FADE sequence, which changes the view at its midpoint
    Attic,         // the attic routing, then the FADE sequence
    BlossomStart,  // the first step of the cherry-blossom event
    KeyStart,      // the key: back to the entrance hall a second later
};

struct HotspotRow {
    std::string_view handler;
    Guard guard;
    std::string_view view;
    Clip sound = kSilent;
    Layout layout = Layout::AtOnce;
    HotspotStep step = HotspotStep::None;
};

namespace hotspot_rows {

constexpr auto rows() {
    using namespace guard_terms;
    constexpr Clip Ki_Oto = &MoveManager::Ki_Oto;
    constexpr Clip isi_Oto = &MoveManager::isi_Oto;
    constexpr Clip doke_Oto = &MoveManager::doke_Oto;
    constexpr Clip tana_Oto = &MoveManager::tana_Oto;
    constexpr Clip Sraido_Oto = &MoveManager::Sraido_Oto;
    constexpr Layout kNoLayout = Layout::None;
    constexpr Layout kDelayed = Layout::Delayed;
    constexpr Layout kAtOnce = Layout::AtOnce;
    using S = HotspotStep;
    constexpr Guard kZoom = when(haveItem18 == 1, item_Flame_Set == 8, haveItem15 == 1);
    return std::to_array<HotspotRow>({
        {"AKuro", when(door == 0), "KURO"},
        {"AKuro", when(door != 0), kStay, kSilent, kAtOnce, S::DoorStep},
        {"ATake", always, "TAKE"},
        {"AWaisu", when(t6open == 0), "WAISU"},
        {"AJubako", always, "JUBAKO"},
        {"AJubako1", always, "JUBAKO1", Ki_Oto},
        {"AJubako2", always, "JUBAKO2", Ki_Oto},
        {"AJubako3", when(t5open == 1), "JUBAKO3OPEN", Ki_Oto},
        {"AJubako3", always, "JUBAKO3", Ki_Oto},
        {"ADangopass", always, "DANGOPASS"},
        {"ADangopassup", when(t1open == 0), "DANGOPASSUP"},
        {"ADangopassup", when(t1open == 1, haveItem2 == 0), "DANGOPASSOPEN", Ki_Oto},
        {"ADangopassup", when(t1open == 1, haveItem2 == 1), "KUGI"},
        {"ATakepass", when(t3open == 1), "TAKEPASSOPEN"},
        {"ATakepass", always, "TAKEPASS"},
        {"AMaeup", always, "MAEUP"},
        {"AKakure", when(t6open == 0), "KAKURE"},
        {"AKakureopen", always, "KAKUREOPEN", Ki_Oto},
        {"AKakurepass", always, "KAKUREPASS"},
        {"ATyotinpass", always, "TYOTINPASS"},
        {"AIsi", always, "ISI"},
        {"AIsipass", when(t6open == 0), "ISIPASS"},
        {"AWaisu2", when(key2_In == 0), "WAISU2"},
        {"AGetahiki", when(key2_In == 0), "GETAHIKI"},
        {"AGeta", always, "GETA"},
        {"AGeta1", always, "GETA1"},
        {"AGeta2", always, "GETA2"},
        {"AGeta3", always, "GETA3"},
        {"AGeta4", always, "GETA4"},
        {"AGetapass", when(t7open == 1), "GETAPASSOPEN"},
        {"AGetapass", always, "GETAPASS"},
        {"AGetapassup", always, "GETAPASSUP"},
        {"AZabuton", always, "ZABUTON"},
        {"AZabutonpass", when(key2_In != 0), kStay, kSilent, kNoLayout},
        {"AZabutonpass", when(t8open == 1), "ZABUTONPASSOPEN"},
        {"AZabutonpass", always, "ZABUTONPASS"},
        {"ATen", always, "TEN"},
        {"AAYuka", always, "YUKA"},
        {"AAYukaopen", always, "YUKAOPEN", isi_Oto},
        {"AADenki", always, "DENKI"},
        {"AAKakeziku1", always, "KAKEZIKU1"},
        {"AAKakeziku2", when(key2_In == 0), "KAKEZIKU2", doke_Oto},
        {"AAKakeziku3", when(t9open == 1), "KAKEZIKU3OPEN"},
        {"AAKakeziku3", always, "KAKEZIKU3"},
        {"AAMonaka", always, "MONAKA"},
        {"AAMonakapass", when(t10open == 1), "MONAKAPASSOPEN"},
        {"AAMonakapass", always, "MONAKAPASS"},
        {"AAHurin", when(key2_In == 0), "HURIN"},
        {"AAHurinup", when(t11open == 1), "HURINUP2"},
        {"AAHurinup", always, "HURINUP"},
        {"AAOnsenup", always, "ONSENUP"},
        {"AAOnsenup2", when(item_Flame_Set != 6), "ONSENUP"},
        {"AAOnsenup2", when(kumi_In == 1), "ONSENUP"},
        {"AABentiHiki", always, "BENTIHIKI"},
        {"AABenti", always, "BENTI"},
        {"AAOkehiki", always, "OKEHIKI"},
        {"AAOke", always, "OKE"},
        {"AATourou1", always, "TOUROU1"},
        {"AATourou2", always, "TOUROU2"},
        {"AATourou3", always, "TOUROU3"},
        {"AASandan", always, "SANDAN"},
        {"AASandan1", when(t12open == 1), "SANDAN1OPEN", tana_Oto},
        {"AASandan1", always, "SANDAN1"},
        {"AAYukuti", always, "YUKUTI"},
        {"AASandan2", when(key_In == 1), "SANDAN2OPEN", tana_Oto},
        {"AASandan2", always, "SANDAN2"},
        {"AASandan2Kagi", when(key_In == 1), "SANDAN", kSilent, kDelayed},
        {"AASandan2Kagi", always, kStay, kSilent, kDelayed},
        {"AABatudetoku", when(t13open == 1), "BATUDETOKUOPEN"},
        {"AABatudetoku", always, "BATUDETOKU"},
        {"AAMakimono", always, "MAKIMONO"},
        {"AAMakimonoE", when(item_Flame_Set == 9), kStay, kSilent, kNoLayout, S::BlossomStart},
        {"AAMakimonoE", always, kStay, kSilent, kNoLayout},
        {"AASakazuki", always, "SAKAZUKI"},
        {"AASandan3", when(t14open == 1), "SANDAN3OPEN", tana_Oto},
        {"AASandan3", always, "SANDAN3"},
        {"AANiwayuka", always, "NIWAYUKA"},
        {"AANiwayukaopen", always, "NIWAYUKAOPEN", isi_Oto},
        {"AAAkaruta", always, "KARUTA"},
        {"AAAkarutapass", when(t16open == 1), "KARUTAPASSOPEN"},
        {"AAAkarutapass", always, "KARUTAPASS"},
        {"AAAGenkan", always, "GENKAN"},
        {"AAAOnsen", when(key2_In == 1), kStay, Sraido_Oto, kNoLayout, S::Fade},
        {"AAAOnsen", always, "KAGIANA"},
        {"AAA3x3", when(t6open != 0), kStay, kSilent, kNoLayout},
        {"AAA3x3", when(t2open == 1), "3X3PASSOPEN"},
        {"AAA3x3", always, "3X3PASS"},
        {"AAATyotin1", when(t6open == 0), "TYOTIN1"},
        {"AAATyotin2", when(t6open == 0), "TYOTIN2"},
        {"AAAKakudai1", kZoom, "KAKUDAI1"},
        {"AAAKakudai2", kZoom, "KAKUDAI2"},
        {"AAAOrbpass", when(t17open == 1), "ORBPASSOPEN"},
        {"AAAOrbpass", always, "ORBPASS"},
        {"AAATubo", always, "TUBO"},
        {"AAATuboup", always, "TUBOUP"},
        {"AAAHasigo", always, "HASIGO"},
        {"AAAYaneura", always, kStay, kSilent, kNoLayout, S::Attic},
        {"AAAUe", when(haveItem14 == 0), "UE"},
        {"AAAHint", when(key2_In == 0), "HINT"},
        {"AAAKagiopen", when(key2_In == 1), kStay, kSilent, kNoLayout, S::KeyStart},
        {"AAAKagiopen", always, kStay, kSilent, kNoLayout},
    });
}

}  // namespace hotspot_rows

inline constexpr auto kHotspotRows = hotspot_rows::rows();

// Where a hotspot lies when that is not the Back parent of the views it
// enters, one control in each place: a lid opened in its own close-up, a
// drawer seen open and closed, the doorway and the hatch that are reached
// from two views, and the hotspots whose effect is a step of their own.
struct HotspotPlace {
    std::string_view handler;
    std::string_view view;
};

inline constexpr auto kHotspotPlaces = std::to_array<HotspotPlace>({
    {"AJubako1", "JUBAKO"},
    {"ATyotinpass", "JUBAKO3"},
    {"ATyotinpass", "JUBAKO3OPEN"},
    {"AKakureopen", "KAKURE"},
    {"AAAGenkan", "MAEUP"},
    {"AAAGenkan", "HASIGO"},
    {"AAYukaopen", "YUKA"},
    {"AANiwayukaopen", "NIWAYUKA"},
    {"AASandan2Kagi", "SANDAN2"},
    {"AAMakimonoE", "MAKIMONO"},
    {"AAAYaneura", "GENKAN"},
    {"AAAYaneura", "HASIGO"},
    {"AAAKagiopen", "KAGIANA"},
});

namespace hotspot_rows {

constexpr std::size_t count_handlers() {
    std::size_t handlers = 0;
    for (std::size_t i = 0; i < kHotspotRows.size(); ++i)
        if (i == 0 || kHotspotRows[i].handler != kHotspotRows[i - 1].handler) ++handlers;
    return handlers;
}

}  // namespace hotspot_rows

inline constexpr std::size_t kHotspotHandlers = hotspot_rows::count_handlers();

// kHotspotFirstRows[h] is the first row of hotspot handler h.
inline constexpr auto kHotspotFirstRows = [] {
    std::array<std::size_t, kHotspotHandlers> first{};
    std::size_t h = 0;
    for (std::size_t i = 0; i < kHotspotRows.size(); ++i)
        if (i == 0 || kHotspotRows[i].handler != kHotspotRows[i - 1].handler) first[h++] = i;
    return first;
}();

// The rows of the handler whose first row is `first`.
constexpr std::span<const HotspotRow> hotspot_rows_from(std::size_t first) {
    std::size_t end = first;
    while (end < kHotspotRows.size() && kHotspotRows[end].handler == kHotspotRows[first].handler)
        ++end;
    return std::span<const HotspotRow>(kHotspotRows).subspan(first, end - first);
}

// The view a hotspot handler's control lies in: its first place if it has
// places, else the Back parent of the first view it enters; empty for an
// unknown handler.
constexpr std::string_view hotspot_view(std::string_view handler) {
    for (const HotspotPlace& place : kHotspotPlaces)
        if (place.handler == handler) return place.view;
    for (const HotspotRow& row : kHotspotRows)
        if (row.handler == handler && row.view != kStay)
            for (const ViewRow& view : kViews)
                if (view.name == row.view) return view.back;
    return {};
}

// The first row of `rows` whose guard holds, or nullptr.
const HotspotRow* choose_hotspot_row(std::span<const HotspotRow> rows, const MoveManager& move,
                                     const ItemManager* items);

}  // namespace yashiki
