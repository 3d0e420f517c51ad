// Look-ups in the view table, the grid geometry, and the table's own checks.
#include "views/view_table.h"

#include <algorithm>

namespace yashiki {

namespace {

constexpr float kColumnWidth = 700;
// The first row lies 716 below row 0; every later row 600 below the one before.
constexpr float kFirstRowStep = 716;
constexpr float kRowStep = 600;

// Row 0 is a special case because its gap to row 1 is larger than the others. Rows 0, 1, 2 and 5
// give 0, 716, 1316 and 3116.
constexpr float row_y(int row) {
    return row == 0 ? 0 : kFirstRowStep + kRowStep * (row - 1);
}

constexpr bool cells_in_grid() {
    return std::all_of(kViews.begin(), kViews.end(), [](const ViewRow& v) {
        return v.column >= 1 && v.column <= 20 && v.row >= 0 && v.row <= 5;
    });
}

// Compares each pair once by starting j after i. The work is quadratic, but it is done during
// compilation only.
constexpr bool names_and_cells_unique() {
    for (std::size_t i = 0; i < kViews.size(); ++i)
        for (std::size_t j = i + 1; j < kViews.size(); ++j) {
            const ViewRow& a = kViews[i];
            const ViewRow& b = kViews[j];
            if (a.name == b.name || (a.column == b.column && a.row == b.row)) return false;
        }
    return true;
}

constexpr bool is_view(std::string_view name) {
    return std::any_of(kViews.begin(), kViews.end(),
                       [&](const ViewRow& v) { return v.name == name; });
}

// The fade marker is accepted before the look-up because it names no row.
constexpr bool parents_are_views() {
    return std::all_of(kViews.begin(), kViews.end(),
                       [](const ViewRow& v) { return v.back == kBackByFade || is_view(v.back); });
}

static_assert(cells_in_grid(), "every view lies in columns 1-20, rows 0-5");
static_assert(names_and_cells_unique(), "no two views share a name or a cell");
static_assert(parents_are_views(), "Back leads to a view of the table or fades");

}  // namespace

// Searches from the front. The pointer refers into kViews itself, so it stays valid for the whole
// run and must not be freed.
const ViewRow* find_view(std::string_view name) {
    auto it = std::find_if(kViews.begin(), kViews.end(),
                           [&](const ViewRow& v) { return v.name == name; });
    return it == kViews.end() ? nullptr : &*it;
}

// The stage moves opposite to the picture, so the two positions cancel. For "ONSEN", column 1 and
// row 3, the stage is at (-700, 1916, 0) and the picture at (700, -1916, 0).
Vec3 stage_position(const ViewRow& view) {
    return {-kColumnWidth * static_cast<float>(view.column), row_y(view.row), 0};
}

Vec3 picture_position(const ViewRow& view) {
    return {kColumnWidth * static_cast<float>(view.column), -row_y(view.row), 0};
}

}  // namespace yashiki
