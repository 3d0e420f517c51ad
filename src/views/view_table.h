// The 92 views of the game scene: where Back leads from each, and its cell on
// the view stage. Back, the layout and the scene checks all read this table.
#pragma once

#include <array>
#include <string_view>

#include "platform/geometry.h"

namespace yashiki {

// Back out of this view runs the fade to "GENKAN" rather than stepping to a parent.
inline constexpr std::string_view kBackByFade = "";

struct ViewRow {
    std::string_view name;
    std::string_view back;  // the parent Back leads to, or kBackByFade
    int column;             // 1 to 20
    int row;                // 0 to 5
};

inline constexpr std::array<ViewRow, 92> kViews = {{
    // The house, rooted at "MAE".
    {"MAE", "USIRO", 1, 0},
    {"USIRO", "MAE", 2, 0},
    {"3X3PASS", "USIRO", 13, 0},
    {"3X3PASSOPEN", "USIRO", 14, 0},
    {"UE", "USIRO", 5, 5},
    {"KURO", "USIRO", 3, 0},
    {"TAKE", "MAE", 4, 0},
    {"DANGOPASS", "TAKE", 10, 0},
    {"DANGOPASSUP", "DANGOPASS", 11, 0},
    {"DANGOPASSOPEN", "DANGOPASS", 12, 0},
    {"KUGI", "DANGOPASS", 10, 4},
    {"WAISU", "MAE", 5, 0},
    {"JUBAKO1", "WAISU", 7, 0},
    {"JUBAKO2", "JUBAKO1", 8, 0},
    {"JUBAKO3OPEN", "JUBAKO2", 8, 1},
    {"JUBAKO3", "JUBAKO2", 9, 0},
    {"TYOTINPASS", "JUBAKO3", 7, 1},
    {"JUBAKO", "WAISU", 6, 0},
    {"TAKEPASS", "WAISU", 1, 1},
    {"TAKEPASSOPEN", "WAISU", 2, 1},
    {"MAEUP", "MAE", 3, 1},
    {"KAKURE", "MAEUP", 4, 1},
    {"KAKUREOPEN", "MAEUP", 5, 1},
    {"KAKUREPASS", "KAKUREOPEN", 6, 1},
    {"ISIPASS", "MAEUP", 10, 1},
    {"GENKAN", "MAEUP", 11, 1},
    {"WAISU2", "GENKAN", 12, 1},
    {"GETAPASS", "WAISU2", 1, 2},
    {"GETAPASSUP", "GETAPASS", 2, 2},
    {"GETAPASSOPEN", "WAISU2", 3, 2},
    {"ZABUTON", "WAISU2", 4, 2},
    {"MONAKA", "WAISU2", 15, 2},
    {"GETAHIKI", "GENKAN", 13, 1},
    {"DENKI", "GETAHIKI", 10, 2},
    {"GETA", "GETAHIKI", 14, 1},
    {"GETA1", "GETA", 15, 1},
    {"GETA2", "GETA", 16, 1},
    {"GETA3", "GETA", 17, 1},
    {"GETA4", "GETA", 18, 1},
    {"ZABUTONPASS", "GENKAN", 5, 2},
    {"TEN", "GENKAN", 7, 2},
    {"ZABUTONPASSOPEN", "GENKAN", 6, 2},
    {"MONAKAPASS", "ZABUTONPASSOPEN", 16, 2},
    {"MONAKAPASSOPEN", "ZABUTONPASSOPEN", 17, 2},
    {"KAKEZIKU1", "GENKAN", 11, 2},
    {"KAKEZIKU2", "KAKEZIKU1", 12, 2},
    {"KAKEZIKU3", "KAKEZIKU1", 13, 2},
    {"KAKEZIKU3OPEN", "KAKEZIKU1", 14, 2},
    {"TUBO", "KAKEZIKU1", 1, 5},
    {"TUBOUP", "TUBO", 2, 5},
    {"KAKUDAI2", "KAKEZIKU1", 12, 4},
    {"HURIN", "GENKAN", 18, 2},
    {"HURINUP", "HURIN", 19, 2},
    {"HURINUP2", "HURIN", 20, 2},
    {"YUKA", "GENKAN", 8, 2},
    {"YUKAOPEN", "GENKAN", 9, 2},
    {"ORBPASSOPEN", "YUKAOPEN", 14, 4},
    {"ORBPASS", "YUKAOPEN", 13, 4},
    {"HASIGO", "GENKAN", 3, 5},
    {"HINT", "GENKAN", 6, 5},
    {"KAGIANA", "GENKAN", 7, 5},
    {"ISI", "MAE", 9, 1},
    {"KAKUDAI1", "ISI", 11, 4},
    {"TYOTIN1", "MAE", 8, 4},
    {"TYOTIN2", "MAE", 9, 4},
    // The bath, rooted at "ONSEN".
    {"ONSEN", kBackByFade, 1, 3},
    {"ONSENUP", "ONSEN", 2, 3},
    {"MAKIMONO", "ONSENUP", 18, 3},
    {"YUKUTI", "ONSENUP", 13, 3},
    {"KARUTAPASS", "YUKUTI", 6, 4},
    {"KARUTAPASSOPEN", "YUKUTI", 7, 4},
    {"SAKAZUKI", "ONSENUP", 19, 3},
    {"TOUROU1", "ONSEN", 7, 3},
    {"BENTIHIKI", "ONSEN", 3, 3},
    {"BENTI", "BENTIHIKI", 4, 3},
    {"BATUDETOKUOPEN", "BENTI", 17, 3},
    {"BATUDETOKU", "BENTI", 16, 3},
    {"NIWAYUKA", "BENTI", 3, 4},
    {"NIWAYUKAOPEN", "BENTI", 4, 4},
    {"KARUTA", "BENTI", 5, 4},
    {"TOUROU2", "BENTIHIKI", 8, 3},
    {"SANDAN", "BENTIHIKI", 10, 3},
    {"SANDAN1", "SANDAN", 11, 3},
    {"SANDAN1OPEN", "SANDAN", 12, 3},
    {"SANDAN2", "SANDAN", 14, 3},
    {"SANDAN2OPEN", "SANDAN", 15, 3},
    {"SANDAN3", "SANDAN", 1, 4},
    {"SANDAN3OPEN", "SANDAN", 2, 4},
    {"OKEHIKI", "ONSEN", 5, 3},
    {"OKE", "OKEHIKI", 6, 3},
    {"TOUROU3", "OKEHIKI", 9, 3},
    // The attic.
    {"YANEURA", kBackByFade, 4, 5},
}};

// The row, or nullptr for a name that is not a view (names are case-sensitive).
const ViewRow* find_view(std::string_view name);

// Where the stage stands to frame the view: (-700 c, y(r), 0).
Vec3 stage_position(const ViewRow& view);
// Where the view's picture lies on the stage, so that stage_position frames it.
Vec3 picture_position(const ViewRow& view);

}  // namespace yashiki
