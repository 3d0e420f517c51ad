// Every state is seen wherever its object is seen: each flag object with a
// twin (the inventory's table) and each StateTwin of the scene lies in the
// frame of a view where the close-up's object stands (a view Back reaches from
// the close-up, or the close-up itself for a twin laid over one of its
// objects), and follows the same flag as that close-up. A PlaceCue, the sign of
// a thing still in its place up close, is held to the same frame and is never
// shown once the thing has left its place.
#include "views/state_twin.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "inventory/flag_objects.h"
#include "puzzles/button_pass_manager.h"
#include "views/game_scene_fixture.h"
#include "views/hotspot_table.h"
#include "views/place_cue.h"

namespace yashiki::testing {
namespace {

// A close-up's state and the object that shows it again in a wider view.
struct TwinPair {
    std::string name;  // for messages
    int* flag;         // nullptr when the table's flag does not resolve
    SceneObject* of;   // the close-up's object, or its opened view's picture
    SceneObject* twin;
    bool state_twin;  // from a StateTwin of the scene, not the inventory's table
    bool follows_of;  // a StateTwin without a Flag: it shows while `of` does
};

class StateTwins : public GameSceneTest {
  protected:
    std::vector<TwinPair> pairs() {
        std::vector<TwinPair> found;
        for (const FlagObjects& row : kFlagObjects) {
            SceneObject* twin = item_refs::resolve(items(), row.second);
            if (twin == nullptr) continue;
            SceneObject* of = item_refs::resolve(items(), row.first);
            found.push_back(
                {twin->name(), item_refs::resolve(items(), row.flag), of, twin, false, false});
        }
        for (const auto& o : game().scene().objects())
            for (const auto& c : o->components())
                if (auto* twins = dynamic_cast<StateTwin*>(c.get()))
                    for (SceneObject* twin : twins->Twin)
                        found.push_back({twin == nullptr ? o->name() : twin->name(), twins->flag(),
                                         twins->Of, twin, true, twins->Flag.empty()});
        return found;
    }

    // Puts the close-up in the state (1) or out of it (0): its flag, or the object itself.
    static void set_state(const TwinPair& pair, int value) {
        if (pair.follows_of)
            pair.of->set_shown(value == 1);
        else
            *pair.flag = value;
    }

    static std::string view_of(const SceneObject* o) {
        for (; o != nullptr; o = o->parent())
            if (o->name().rfind("View_", 0) == 0) return o->name().substr(5);
        return "";
    }

    // The view itself and those a player steps out to from it by Back, nearest first.
    static std::vector<std::string> it_and_wider_views(std::string view) {
        std::vector<std::string> views{view};
        for (const ViewRow* row = find_view(view); row != nullptr && row->back != kBackByFade;
             row = find_view(row->back)) {
            if (std::find(views.begin(), views.end(), row->back) != views.end()) break;
            views.emplace_back(row->back);
        }
        return views;
    }

    // Whether the close-up shows the state: its object is shown, or, for an
    // opened view's picture, a hotspot that leads to the view enters it.
    bool close_up_shows(const SceneObject& of) {
        if (of.name().rfind("View_", 0) != 0) return of.shown();
        std::string view = of.name().substr(5);
        for (std::size_t first : kHotspotFirstRows) {
            const HotspotRow* row = choose_hotspot_row(hotspot_rows_from(first), mm(), &items());
            if (row != nullptr && row->view == view) return true;
        }
        return false;
    }

    std::vector<PlaceCue*> place_cues() {
        std::vector<PlaceCue*> found;
        for (const auto& o : game().scene().objects())
            for (const auto& c : o->components())
                if (auto* cue = dynamic_cast<PlaceCue*>(c.get())) found.push_back(cue);
        return found;
    }
};

TEST_F(StateTwins, EveryTwinLiesInTheFrameOfAWiderViewOfItsCloseUp) {
    std::vector<TwinPair> all = pairs();
    ASSERT_TRUE(std::any_of(all.begin(), all.end(), [](const TwinPair& p) { return p.state_twin; }))
        << "the scene's StateTwins were not found";
    for (const TwinPair& pair : all) {
        ASSERT_NE(pair.twin, nullptr) << pair.name;
        ASSERT_NE(pair.of, nullptr) << pair.name;
        ASSERT_TRUE(pair.follows_of || pair.flag != nullptr) << pair.name;
        std::string view = view_of(pair.twin);
        std::vector<std::string> wider = it_and_wider_views(view_of(pair.of));
        EXPECT_NE(std::find(wider.begin(), wider.end(), view), wider.end())
            << pair.name << " lies in \"" << view << "\", neither in \"" << view_of(pair.of)
            << "\" nor in a view Back reaches from there";
        set_state(pair, 1);
        enter(view);
        frames();
        // A twin laid over another twin shows only with it.
        for (SceneObject* o = pair.twin->parent(); o != nullptr; o = o->parent())
            o->show();
        auto placement = placement_of(*pair.twin, game().scene().canvas());
        ASSERT_TRUE(placement.has_value()) << pair.name << " is not shown in \"" << view << "\"";
        Rect window = visible("ViewWindow");
        EXPECT_FALSE(placement->rect.empty()) << pair.name;
        EXPECT_EQ(placement->rect.intersect(window), placement->rect)
            << pair.name << " reaches out of the frame of \"" << view << "\"";
        set_state(pair, 0);
        frames();
    }
}

TEST_F(StateTwins, EveryTwinFollowsTheFlagOfItsCloseUp) {
    for (const TwinPair& pair : pairs()) {
        ASSERT_TRUE(pair.follows_of || pair.flag != nullptr) << pair.name;
        for (int value : {1, 0, 1}) {
            set_state(pair, value);
            frames();
            EXPECT_EQ(pair.twin->shown(), value == 1) << pair.name << " with its flag " << value;
            EXPECT_EQ(close_up_shows(*pair.of), value == 1)
                << pair.of->name() << ", the close-up of " << pair.name << ", with its flag "
                << value;
        }
        set_state(pair, 0);
        frames();
    }
}

TEST_F(StateTwins, AShutterOpenedOnTheBoardIsOpenInTheWideViewOfTheBox) {
    auto& board = *game().find_object("ButtonPassManager")->component<ButtonPassManager>();
    board.APush_Tentou2_3();
    frames();
    EXPECT_TRUE(object("Tentou2_Lamp3").shown());
    EXPECT_TRUE(object("KakureShutter3Open").shown());
    EXPECT_FALSE(object("KakureShutter4Open").shown());
    board.APush_Tentou2_3();
    frames();
    EXPECT_FALSE(object("KakureShutter3Open").shown());
}

TEST_F(StateTwins, ATwinWithNeitherFlagNorOfWarnsAndStaysHidden) {
    SceneObject& shown_object = object("Tobira_1");
    shown_object.show();
    auto& twin = static_cast<StateTwin&>(
        object("Background").add_component(std::make_unique<StateTwin>(), game()));
    twin.Twin = {&shown_object};
    twin.on_start();
    twin.on_update();
    EXPECT_FALSE(shown_object.shown());
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("neither a Flag nor an Of"), std::string::npos) << warnings_[0];
}

TEST_F(StateTwins, EveryPlaceCueLiesInTheFrameOfAWiderViewOfItsThing) {
    std::vector<PlaceCue*> cues = place_cues();
    ASSERT_FALSE(cues.empty()) << "the scene's PlaceCues were not found";
    for (PlaceCue* cue : cues) {
        const std::string& name = cue->object().name();
        ASSERT_NE(cue->Of, nullptr) << name;
        ASSERT_TRUE(cue->still_there()) << name << " in a new game";
        std::vector<std::string> wider = it_and_wider_views(view_of(cue->Of));
        for (SceneObject* sign : cue->Cue) {
            ASSERT_NE(sign, nullptr) << name;
            std::string view = view_of(sign);
            EXPECT_NE(std::find(wider.begin(), wider.end(), view), wider.end())
                << sign->name() << " lies in \"" << view << "\", neither in \"" << view_of(cue->Of)
                << "\" nor in a view Back reaches from there";
            enter(view);
            frames();
            auto placement = placement_of(*sign, game().scene().canvas());
            ASSERT_TRUE(placement.has_value())
                << sign->name() << " is not shown in \"" << view << "\"";
            EXPECT_EQ(placement->rect.intersect(visible("ViewWindow")), placement->rect)
                << sign->name() << " reaches out of the frame of \"" << view << "\"";
        }
    }
}

TEST_F(StateTwins, APlaceCueShowsOnlyWhileItsThingIsInItsPlace) {
    for (PlaceCue* cue : place_cues()) {
        int* moved = find_manager_flag(game(), cue->Moved);
        int* taken = find_manager_flag(game(), cue->Taken);
        ASSERT_NE(moved, nullptr) << cue->object().name();
        ASSERT_NE(taken, nullptr) << cue->object().name();
        struct Case {
            int moved, taken;
            bool shown;
        };
        for (Case c : {Case{0, 0, true}, Case{1, 0, false}, Case{1, 1, false}, Case{0, 1, false},
                       Case{0, 0, true}}) {
            *moved = c.moved;
            *taken = c.taken;
            frames();
            for (SceneObject* sign : cue->Cue) {
                EXPECT_EQ(sign->shown(), c.shown)
                    << sign->name() << " with moved " << c.moved << ", taken " << c.taken;
                if (sign->shown()) {
                    EXPECT_TRUE(cue->Of->shown())
                        << sign->name() << " shows while " << cue->Of->name() << " does not";
                }
            }
        }
    }
}

TEST_F(StateTwins, APlaceCueWhoseFlagNamesNoIntegerWarnsAndStaysHidden) {
    SceneObject& shown_object = object("Tobira_1");
    auto& cue = static_cast<PlaceCue&>(
        object("Background").add_component(std::make_unique<PlaceCue>(), game()));
    cue.Moved = "ItemManager.bou_In";
    cue.Taken = "ItemManager.item9";
    cue.Cue = {&shown_object};
    shown_object.show();
    cue.on_start();
    cue.on_update();
    EXPECT_FALSE(shown_object.shown());
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("Taken \"ItemManager.item9\""), std::string::npos) << warnings_[0];
}

TEST_F(StateTwins, AFlagIsAManagersIntegerFieldNamedByTypeAndField) {
    EXPECT_EQ(find_manager_flag(game(), "MoveManager.t6open"), &mm().t6open);
    EXPECT_EQ(find_manager_flag(game(), "ItemManager.key_In"), &items().key_In);
    for (const char* bad : {"t6open", "MoveManager.", "MoveManager.wallNo", "MoveManager.t99open",
                            "Nobody.t6open", "Background.t6open", ""})
        EXPECT_EQ(find_manager_flag(game(), bad), nullptr) << bad;
}

TEST_F(StateTwins, AFlagThatNamesNoIntegerWarnsAndLeavesItsTwinHidden) {
    SceneObject& shown_object = object("Tobira_1");
    shown_object.show();
    auto& twin = static_cast<StateTwin&>(
        object("Background").add_component(std::make_unique<StateTwin>(), game()));
    twin.Flag = "MoveManager.wallNo";
    twin.Twin = {&shown_object};
    twin.on_start();
    twin.on_update();
    EXPECT_EQ(twin.flag(), nullptr);
    EXPECT_FALSE(shown_object.shown());
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("\"MoveManager.wallNo\""), std::string::npos) << warnings_[0];
    EXPECT_NE(warnings_[0].find("\"Background\""), std::string::npos) << warnings_[0];
}

}  // namespace
}  // namespace yashiki::testing
