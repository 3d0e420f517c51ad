// The hotspot table's look-up, and the checks that keep it in step with the
// view table: every view it names exists, a handler's rows stand together,
// and a handler's views share the Back parent its control lies in.
#include "views/hotspot_table.h"

#include <algorithm>

namespace yashiki {

namespace {

constexpr bool is_view(std::string_view name) {
    return std::any_of(kViews.begin(), kViews.end(),
                       [&](const ViewRow& v) { return v.name == name; });
}

constexpr bool rows_name_views() {
    return std::all_of(kHotspotRows.begin(), kHotspotRows.end(),
                       [](const HotspotRow& r) { return r.view == kStay || is_view(r.view); });
}

constexpr bool rows_of_a_handler_stand_together() {
    for (std::size_t i = 1; i < kHotspotRows.size(); ++i)
        if (kHotspotRows[i].handler != kHotspotRows[i - 1].handler)
            for (std::size_t j = 0; j + 1 < i; ++j)
                if (kHotspotRows[j].handler == kHotspotRows[i].handler) return false;
    return true;
}

constexpr bool has_place(std::string_view handler) {
    return std::any_of(kHotspotPlaces.begin(), kHotspotPlaces.end(),
                       [&](const HotspotPlace& p) { return p.handler == handler; });
}

constexpr std::string_view parent_of(std::string_view name) {
    for (const ViewRow& v : kViews)
        if (v.name == name) return v.back;
    return {};
}

// A hotspot without a place of its own lies in the parent of every view it enters.
constexpr bool views_share_the_hotspot_view() {
    for (const HotspotRow& r : kHotspotRows) {
        if (hotspot_view(r.handler).empty()) return false;
        if (has_place(r.handler) || r.view == kStay) continue;
        if (parent_of(r.view) != hotspot_view(r.handler)) return false;
    }
    return true;
}

constexpr bool places_are_hotspots_in_views() {
    return std::all_of(kHotspotPlaces.begin(), kHotspotPlaces.end(), [](const HotspotPlace& p) {
        return is_view(p.view) &&
               std::any_of(kHotspotRows.begin(), kHotspotRows.end(),
                           [&](const HotspotRow& r) { return r.handler == p.handler; });
    });
}

static_assert(kHotspotHandlers == 77, "the game scene has 77 hotspots");
static_assert(rows_name_views(), "a hotspot enters only views of the view table");
static_assert(rows_of_a_handler_stand_together(), "a handler's rows follow one another");
static_assert(places_are_hotspots_in_views(), "a place names a hotspot and a view");
static_assert(views_share_the_hotspot_view(),
              "a hotspot without a place enters only children of the view it lies in");

}  // namespace

const HotspotRow* choose_hotspot_row(std::span<const HotspotRow> rows, const MoveManager& move,
                                     const ItemManager* items) {
    auto it = std::find_if(rows.begin(), rows.end(),
                           [&](const HotspotRow& r) { return holds(r.guard, move, items); });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace yashiki
