// The flag objects: each story flag (or one element of a panel array) and the
// objects that follow it, the object where the item was used and, for most, a
// second one in a wider view where the same thing stands. ItemManager's
// per-frame update shows them; the scene checks read the same table.
#pragma once

#include <array>

#include "inventory/item_refs.h"

namespace yashiki {

struct FlagObjects {
    item_refs::IntRef flag;
    item_refs::ObjectRef first;
    item_refs::ObjectRef second;  // the wide view's twin; empty for none
};

namespace flag_object_rows {

constexpr auto rows() {
    using I = ItemManager;
    using item_refs::ref;
    return std::to_array<FlagObjects>({
        {ref(&I::rakugaki_In), ref(&I::Rakugaki_Go), {}},
        {ref(&I::totte_In), ref(&I::Totte_Go), ref(&I::TotteHiki_Go)},
        {ref(&I::totte2_In), ref(&I::Totte2_Go), ref(&I::Totte2Hiki_Go)},
        {ref(&I::wine_In), ref(&I::Wine_Go), ref(&I::WineHiki_Go)},
        {ref(&I::penti_In), ref(&I::Penti_Go), ref(&I::PentiHiki_Go)},
        {ref(&I::fire_In), ref(&I::Fire_Go), ref(&I::FireHiki_Go)},
        {ref(&I::fire2_In), ref(&I::Fire2_Go), ref(&I::Fire2Hiki_Go)},
        {ref(&I::yogore_In), ref(&I::Yogore_Go), ref(&I::YogoreHiki_Go)},
        {ref(&I::tama_In), ref(&I::Tama_Go), ref(&I::TamaHiki_Go)},
        {ref(&I::tama2_In), ref(&I::Tama2_Go), ref(&I::Tama2Hiki_Go)},
        {ref(&I::tama3_In), ref(&I::Tama3_Go), ref(&I::Tama3Hiki_Go)},
        {ref(&I::tama4_In), ref(&I::Tama4_Go), ref(&I::Tama4Hiki_Go)},
        {ref(&I::tama5_In), ref(&I::Tama5_Go), {}},
        {ref(&I::Panel1_In, 0), ref(&I::Panel1_Go, 0), ref(&I::Panel1Hiki_Go, 0)},
        {ref(&I::Panel1_In, 1), ref(&I::Panel1_Go, 1), ref(&I::Panel1Hiki_Go, 1)},
        {ref(&I::Panel1_In, 2), ref(&I::Panel1_Go, 2), ref(&I::Panel1Hiki_Go, 2)},
        {ref(&I::Panel2_In, 0), ref(&I::Panel2_Go, 0), ref(&I::Panel2Hiki_Go, 0)},
        {ref(&I::Panel2_In, 1), ref(&I::Panel2_Go, 1), ref(&I::Panel2Hiki_Go, 1)},
        {ref(&I::Panel2_In, 2), ref(&I::Panel2_Go, 2), ref(&I::Panel2Hiki_Go, 2)},
        {ref(&I::nezi_In), ref(&I::Nezi_Go), ref(&I::NeziHiki_Go)},
        {ref(&I::nezi2_In), ref(&I::Nezi2_Go), ref(&I::Nezi2Hiki_Go)},
        {ref(&I::monaka_In), ref(&I::Monaka_Go), {}},
        {ref(&I::water_In), ref(&I::Water_Go), {}},
        {ref(&I::ita_In), ref(&I::Ita_Go), ref(&I::Itahiki_Go)},
    });
}

}  // namespace flag_object_rows

inline constexpr auto kFlagObjects = flag_object_rows::rows();

}  // namespace yashiki
