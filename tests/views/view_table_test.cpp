// The view table and the fade's tables on their own: the Back graph, the
// cells of the layout grid, the fade pictures and the midpoint rule.
#include "views/view_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "views/fade_sequence.h"

namespace yashiki {
namespace {

// The root each view's chain of Back parents ends at.
std::string_view area_root(const ViewRow& start) {
    // Follows the parents upwards. MAE has to be stopped at by name because its own parent is
    // USIRO, whose parent is MAE again, so that chain has no natural end.
    const ViewRow* view = &start;
    // A chain without repeats visits at most kViews.size() views, so running out of steps means
    // some view came up twice.
    for (std::size_t steps = 0; steps <= kViews.size(); ++steps) {
        if (view->back == kBackByFade || view->name == "MAE") return view->name;
        view = find_view(view->back);
        // The failure texts are returned like root names, so a broken chain turns up as an extra
        // key in the caller's map and is readable in the failed comparison.
        if (view == nullptr) return "a parent that is not a view";
    }
    return "a loop";
}

TEST(ViewTable, EveryViewStepsBackToTheRootOfItsArea) {
    std::map<std::string_view, int> area_sizes;
    for (const ViewRow& view : kViews)
        ++area_sizes[area_root(view)];
    // The whole map is compared, so the sizes also fix the total at 92 views. Adding a view or
    // moving one to another area means changing these numbers.
    EXPECT_EQ(area_sizes,
              (std::map<std::string_view, int>{{"MAE", 65}, {"ONSEN", 26}, {"YANEURA", 1}}));
}

TEST(ViewTable, OnlyTheBathAndTheAtticLeaveByTheFade) {
    std::vector<std::string_view> by_fade;
    for (const ViewRow& view : kViews)
        if (view.back == kBackByFade) by_fade.push_back(view.name);
    // The names are collected in table order, so this also expects ONSEN's row to come before
    // YANEURA's.
    EXPECT_EQ(by_fade, (std::vector<std::string_view>{"ONSEN", "YANEURA"}));
}

struct BackCase {
    std::string_view view;
    std::string_view parent;
};

// The cases include a pair that lead to each other, MAE and USIRO, and a chain climbed one view at
// a time: JUBAKO3, JUBAKO2, JUBAKO1, WAISU.
TEST(ViewTable, BackLeadsWhereTheExamplesSay) {
    const BackCase cases[] = {
        {"MAE", "USIRO"},       {"USIRO", "MAE"},       {"TAKE", "MAE"},
        {"WAISU", "MAE"},       {"JUBAKO3", "JUBAKO2"}, {"JUBAKO2", "JUBAKO1"},
        {"JUBAKO1", "WAISU"},   {"TUBOUP", "TUBO"},     {"TUBO", "KAKEZIKU1"},
        {"KAKUDAI1", "ISI"},    {"GENKAN", "MAEUP"},    {"ONSENUP", "ONSEN"},
        {"TOUROU3", "OKEHIKI"}, {"HURINUP2", "HURIN"},  {"KARUTAPASSOPEN", "YUKUTI"},
    };
    for (const BackCase& c : cases) {
        const ViewRow* view = find_view(c.view);
        // An assertion and not an expectation, because the next line reads through the pointer.
        ASSERT_NE(view, nullptr) << c.view;
        EXPECT_EQ(view->back, c.parent) << c.view;
    }
}

struct CellCase {
    std::string_view view;
    Vec3 stage;
};

// Columns are 700 apart and move the stage left, so HURINUP2 at -14000 is 20 columns along. Rows
// move it up: the first step is 716 and each later one 600, giving 716, 1316, 1916, 2516 and 3116.
TEST(ViewTable, CellsFrameTheStageAtTheGridPositions) {
    const CellCase cases[] = {
        {"MAE", {-700, 0, 0}},           {"USIRO", {-1400, 0, 0}},
        {"TAKEPASS", {-700, 716, 0}},    {"GENKAN", {-7700, 716, 0}},
        {"HURINUP2", {-14000, 1316, 0}}, {"SAKAZUKI", {-13300, 1916, 0}},
        {"KUGI", {-7000, 2516, 0}},      {"YANEURA", {-2800, 3116, 0}},
    };
    for (const CellCase& c : cases) {
        const ViewRow* view = find_view(c.view);
        ASSERT_NE(view, nullptr) << c.view;
        EXPECT_EQ(stage_position(*view), c.stage) << c.view;
    }
}

// The two positions are opposites in x and y: a stage at (-14000, 1316) needs its picture at
// (14000, -1316). The sums are compared exactly, with no tolerance.
TEST(ViewTable, APictureSitsWhereItsStagePositionBringsItToTheOrigin) {
    for (const ViewRow& view : kViews) {
        Vec3 stage = stage_position(view);
        Vec3 picture = picture_position(view);
        EXPECT_EQ(stage.x + picture.x, 0) << view.name;
        EXPECT_EQ(stage.y + picture.y, 0) << view.name;
    }
}

// The lookup neither trims nor folds case, and an unknown or empty name gives null, which callers
// have to check before use.
TEST(ViewTable, NamesAreExactAndCaseSensitive) {
    for (std::string_view name : {"", "mae", "Mae", "MAE ", "NOPE"})
        EXPECT_EQ(find_view(name), nullptr) << '"' << name << '"';
}

// Up to step 13 the picture equals the step; after that it is 26 minus the step, so step 14 shows
// picture 12. The peak is shown once, and the 27 entries fix the last step at 26.
TEST(FadeSequence, PicturesRunUpToTheMidpointAndBackDown) {
    std::vector<std::size_t> shown;
    for (int step = 0; step <= kFadeLastStep; ++step)
        shown.push_back(fade_picture_index(step));
    EXPECT_EQ(shown, (std::vector<std::size_t>{0,  1,  2,  3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
                                               12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2,  1,  0}));
}

struct MidpointCase {
    std::string_view view;
    int back2;
    std::string_view to;  // empty: the view stays
    bool creak;
};

TEST(FadeSequence, MidpointSwitchesTheViewByTheFirstMatchingRule) {
    // The back2 value decides only for GENKAN here: 0 leads to ONSEN, 1 to YANEURA with the creak.
    // ONSEN goes to GENKAN with either value.
    const MidpointCase cases[] = {
        {"GENKAN", 0, "ONSEN", false},
        {"GENKAN", 1, "YANEURA", true},
        {"ONSEN", 0, "GENKAN", false},
        {"ONSEN", 1, "GENKAN", false},
        {"YANEURA", 1, "GENKAN", false},
        {"NIWAYUKAOPEN", 0, "YUKUTI", false},
        {"KAKUREPASS", 1, "TYOTIN1", false},
        {"ISIPASS", 0, "MAEUP", false},
        {"MAE", 0, "", false},
        {"YUKUTI", 1, "", false},
    };
    for (const MidpointCase& c : cases) {
        const FadeSwitch* to = fade_switch_for(c.view, c.back2);
        // A view without a rule gives null, so there is no row to read and the case ends here.
        if (c.to.empty()) {
            EXPECT_EQ(to, nullptr) << c.view;
            continue;
        }
        ASSERT_NE(to, nullptr) << c.view;
        EXPECT_EQ(to->to, c.to) << c.view;
        EXPECT_EQ(to->creak, c.creak) << c.view;
    }
}

}  // namespace
}  // namespace yashiki
