// The controls of the real game scene against the tables: every hotspot and
// open control bound to exactly one control, lying in the view the tables
// expect, big enough for a finger and reachable there while that view is
// framed; and each control of the menu, the hints and the ending bound once.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "views/game_scene_fixture.h"
#include "views/hotspot_table.h"
#include "views/lock_table.h"

namespace yashiki::testing {
namespace {

constexpr float kFinger = 80;

class SceneControls : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // The monaka and the bulb lie over the tiered box's lids until they are taken.
        items().haveItem10 = 1;
        items().haveItem11 = 1;
        frames();
        for (const auto& o : game().scene().objects()) {
            if (!o->button()) continue;
            for (const HandlerBinding& b : o->button()->on_tap)
                if (b.component == &mm()) bound_[std::string(b.handler->name)].push_back(o.get());
        }
    }

    // The view picture an object lies on, or "" if none.
    static std::string view_of(const SceneObject* o) {
        for (; o != nullptr; o = o->parent())
            if (o->name().rfind("View_", 0) == 0) return o->name().substr(5);
        return "";
    }

    // Checks the handler has one control in each of the views, finger-sized
    // and reachable there, with whatever flag object carries it shown.
    void expect_in_views(const std::string& handler, std::vector<std::string_view> views) {
        auto& controls = bound_[handler];
        ASSERT_EQ(controls.size(), views.size()) << handler;
        for (SceneObject* control : controls) {
            std::string view = view_of(control);
            auto place = std::find(views.begin(), views.end(), view);
            ASSERT_NE(place, views.end()) << handler << " lies in " << view;
            views.erase(place);
            EXPECT_GE(control->size().width, kFinger) << handler;
            EXPECT_GE(control->size().height, kFinger) << handler;
            enter(view);
            for (SceneObject* o = control; o != nullptr; o = o->parent())
                o->show();
            Rect seen = visible(control->name());
            EXPECT_FALSE(seen.empty()) << handler;
            EXPECT_EQ(seen.intersect(visible("ViewWindow")), seen) << handler << " in the frame";
            EXPECT_EQ(game().control_at(seen.centre()), control) << handler << " is covered";
            frames();
        }
    }
    void expect_in_view(const std::string& handler, std::string_view view) {
        expect_in_views(handler, {view});
    }

    std::map<std::string, std::vector<SceneObject*>> bound_;
};

// A hotspot's places, or the one view its rows lead to.
std::vector<std::string_view> places_of(std::string_view handler) {
    std::vector<std::string_view> views;
    for (const HotspotPlace& place : kHotspotPlaces)
        if (place.handler == handler) views.push_back(place.view);
    if (views.empty()) views.push_back(hotspot_view(handler));
    return views;
}

TEST_F(SceneControls, EveryHotspotLiesInTheViewsTheTablesExpect) {
    for (std::size_t first : kHotspotFirstRows) {
        std::string_view handler = kHotspotRows[first].handler;
        expect_in_views(std::string(handler), places_of(handler));
    }
}

// The controls in the views a finger cannot be given 80 x 80 units, each for
// what its picture leaves no room for. A name ending in '*' stands for every
// control whose name starts with what comes before it.
struct SmallControl {
    std::string_view name;
    std::string_view reason;
};

constexpr SmallControl kSmallControls[] = {
    {"Tentou2_Switch*", "eight shutters side by side, 76 units apart, in the shutter box"},
    {"Change*", "the drawer's five rows of tiles lie 60 units apart"},
};

bool is_small_control(std::string_view name) {
    return std::any_of(
        std::begin(kSmallControls), std::end(kSmallControls), [&](const SmallControl& c) {
            return c.name.ends_with('*') ? name.starts_with(c.name.substr(0, c.name.size() - 1))
                                         : name == c.name;
        });
}

// The extent of an object on the canvas, from its size and its ancestors' scales.
Size canvas_size(const SceneObject& o) {
    Size size = o.size();
    for (const SceneObject* a = &o; a != nullptr; a = a->parent()) {
        size.width *= a->scale().x;
        size.height *= a->scale().y;
    }
    return size;
}

bool in_a_view(const SceneObject& o) {
    for (const SceneObject* a = o.parent(); a != nullptr; a = a->parent())
        if (a->name() == "move") return true;
    return false;
}

// Every control in the views: hotspots, item uses, pickups, open controls,
// board keys and decoys; the listed exceptions are small indeed.
TEST_F(SceneControls, EveryControlInTheViewsIsAtLeastAFingerWideExceptTheListed) {
    std::size_t controls = 0;
    std::map<std::string_view, int> excepted;
    for (const auto& o : game().scene().objects()) {
        if (!o->button() || !in_a_view(*o)) continue;
        ++controls;
        Size size = canvas_size(*o);
        bool small = size.width < kFinger || size.height < kFinger;
        if (is_small_control(o->name())) {
            EXPECT_TRUE(small) << o->name() << " is listed as small but is not";
            for (const SmallControl& c : kSmallControls)
                if (o->name().starts_with(c.name.substr(0, c.name.size() - 1))) ++excepted[c.name];
            continue;
        }
        EXPECT_FALSE(small) << o->name() << " is " << size.width << " x " << size.height;
    }
    EXPECT_GT(controls, 150u);
    for (const SmallControl& c : kSmallControls)
        EXPECT_GT(excepted[c.name], 0) << c.name << " names no control: " << c.reason;
}

TEST_F(SceneControls, TheFlagObjectsCarryTheHotspotsTheyOpen) {
    const std::pair<const char*, const char*> carried[] = {
        {"Hotspot_AAAGenkan", "Tobira_1"},       {"Hotspot_AAAkarutapass", "YukutiMizunasi_Go"},
        {"Hotspot_AGeta", "Tama3Hiki_Go"},       {"Hotspot_AAHurinup", "Tama4_Go"},
        {"Hotspot_AANiwayuka", "Ita_Go"},        {"Hotspot_AANiwayukaopen", "Tama5_Go"},
        {"Hotspot_AKakureopen", "Tama_Go"},      {"Hotspot_AJubako1", "Tama2_Go"},
        {"Hotspot_AAYukaopen", "Totte_Go"},      {"Hotspot_Climb", "Totte2_Go"},
        {"Hotspot_AAAYaneura", "Totte2Hiki_Go"}, {"Hotspot_AABatudetoku", "Water_Go"},
    };
    for (auto [control, carrier] : carried) {
        EXPECT_EQ(object(control).parent(), &object(carrier)) << control;
        EXPECT_TRUE(visible(control).empty()) << control << " is hidden with its carrier";
    }
}

TEST_F(SceneControls, EveryOpenControlLiesInItsLocksClosedCloseUp) {
    for (const LockPlace& place : kLockPlaces)
        expect_in_view(open_control_name(place.lock), place.closed);
}

TEST_F(SceneControls, TheDoorTheBookAndTheMovingDoorHaveTheirControls) {
    expect_in_view("AAApushButton_Door", "KURO");
    expect_in_view("AAPush_Book1_1", "HINT");
    expect_in_view("AAPush_Book1_2", "HINT");
    expect_in_view("AButton_Move", "GENKAN");
}

TEST_F(SceneControls, TheMenuHintAndEndScreenControlsAreBoundOnce) {
    for (const char* handler :
         {"AAAAMenu_open", "AAAABGM_ONOFF", "AAAAKouryaku_Check", "AAAAKouryaku_Miru",
          "AAAAKouryaku_Minai", "AAAAKouryaku_Close", "AAAAKouryakuPage1", "AAAAKouryakuPage2",
          "AAPush_Review", "AAPush_Another", "PushButtonBack"})
        EXPECT_EQ(bound_[handler].size(), 1u) << handler;
    // The control that shows what can be tapped closes the menu first, to show the view.
    std::vector<std::string> closers;
    for (const SceneObject* control : bound_["AAAAMenu_close"])
        closers.push_back(control->name());
    EXPECT_EQ(closers, (std::vector<std::string>{"MenuClose", "RevealButton"}));
    for (const char* step : {"Display", "Kagiopen", "SAKURA1", "KOURYAKU", "CLEAR_Display",
                             "congratulation", "OPENURL", "T4OPEN_1", "FADE_13", "MOVE_1"})
        EXPECT_EQ(bound_.count(step), 0u) << step << " runs only by delayed call";
}

TEST_F(SceneControls, TheEndScreenControlsAreReachableOnceShown) {
    for (const char* name : {"OPENURL_Gamen", "Clear_fadeout", "Congratulation", "Clear_fadein"})
        object(name).show();
    mm().Title_Clear->set_position({500, 0, 0});
    for (const char* control : {"StorePageButton", "TitleButton"})
        EXPECT_EQ(game().control_at(visible(control).centre()), &object(control)) << control;
}

}  // namespace
}  // namespace yashiki::testing
