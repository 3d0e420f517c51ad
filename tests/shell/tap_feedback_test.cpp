// Feedback for dead taps on the real game scene: a tap whose handlers change
// nothing answers with its sound, its line or its shake; a tap that does
// something answers with nothing of its own.
#include "shell/tap_feedback.h"

#include <functional>
#include <string>

#include "views/game_scene_fixture.h"

namespace yashiki::testing {
namespace {

using Arrange = std::function<void(MoveManager&, ItemManager&)>;

struct DeadTap {
    const char* what;
    const char* view;
    const char* control;
    Arrange arrange;
    const char* line;    // the picture the line shows, or nullptr for none
    const char* shaken;  // the object that shakes, or nullptr for none
};

const Arrange kNothing = [](MoveManager&, ItemManager&) {};

const DeadTap kDeadTaps[] = {
    {"the cabinet once the doors are open", "MAE", "Hotspot_AWaisu",
     [](MoveManager& m, ItemManager&) { m.t6open = 1; }, "pictures/feedback/done-here.svg",
     nullptr},
    {"the transom orb without the stick", "UE", "Use_AUe_ari", kNothing,
     "pictures/feedback/out-of-reach.svg", nullptr},
    {"the keyhole without the key", "KAGIANA", "Use_AKey2", kNothing,
     "pictures/feedback/locked.svg", nullptr},
    {"an attic chest", "YANEURA", "Decoy_ChestLeft", kNothing, "pictures/feedback/stuck.svg",
     nullptr},
    {"the orb plate's boss with no orb laid", "ORBPASS", "Open_Lock17", kNothing, nullptr,
     "View_ORBPASS"},
    {"the dango peg with a wrong answer", "DANGOPASSUP", "Open_Lock1", kNothing, nullptr,
     "View_DANGOPASSUP"},
    {"an empty orb socket with nothing selected", "ORBPASS", "SetSpot1", kNothing, nullptr,
     nullptr},
    {"the card panel behind the running spout", "YUKUTI", "Decoy_SpoutPanel", kNothing,
     "pictures/feedback/pours-over.svg", nullptr},
    {"the lamp socket before the bulb", "DENKI", "Use_Adenkitama_ari", kNothing,
     "pictures/feedback/fits-here.svg", nullptr},
    // The line would no longer be true: the sound alone.
    {"the lamp socket once the bulb is in", "DENKI", "Use_Adenkitama_ari",
     [](MoveManager&, ItemManager& i) { i.tama3_In = 1; }, nullptr, nullptr},
};

struct LiveTap {
    const char* what;
    const char* view;
    const char* control;
    Arrange arrange;
};

const LiveTap kLiveTaps[] = {
    {"the cabinet before the doors open", "MAE", "Hotspot_AWaisu", kNothing},
    {"an orb socket with an orb selected", "ORBPASS", "SetSpot1",
     [](MoveManager&, ItemManager& i) {
         i.haveItem12 = 1;
         i.item_Flame_Set = 2;
     }},
    {"the boss with the orbs laid right", "ORBPASS", "Open_Lock17",
     [](MoveManager&, ItemManager& i) { i.Set_In = {1, 0, 0, 2, 0, 3}; }},
    // Last: its sequence ends in the item close-up, which covers the views.
    {"the transom orb with the stick", "UE", "Use_AUe_ari",
     [](MoveManager&, ItemManager& i) {
         i.haveItem8 = 1;
         i.item_Flame_Set = 8;
     }},
};

class TapFeedbackTest : public GameSceneTest {
  protected:
    // Frames the view and lets a frame end, as a player's tap always follows one.
    void stand_in(const char* view, const Arrange& arrange) {
        arrange(mm(), items());
        enter(view);
        frames(2);
    }
    void tap(const char* control) {
        Point at = visible(control).centre();
        ASSERT_EQ(game().control_at(at), &object(control)) << control << " is covered";
        game().tap(at);
        frames();
    }
    TapResponse& response(const char* control) { return *object(control).component<TapResponse>(); }
    SceneObject& line() { return object("FeedbackLine"); }
};

// The print must see what every other update of the frame left, so the
// feedback's object must be the scene's last to update (the objects kept
// across loads, the banner, update after it but lie outside the print).
TEST_F(TapFeedbackTest, TheFeedbackManagerUpdatesLastInItsScene) {
    const Component* last = nullptr;
    for (const Component* c : game().components())
        if (&c->object().scene() == &game().scene()) last = c;
    EXPECT_EQ(last, object("FeedbackManager").component<FeedbackManager>());
}

TEST_F(TapFeedbackTest, ATapThatChangesNothingAnswers) {
    for (const DeadTap& c : kDeadTaps) {
        SCOPED_TRACE(c.what);
        stand_in(c.view, c.arrange);
        std::string wall_before = wall();
        Vec3 rest = c.shaken ? object(c.shaken).position() : Vec3{};
        long before = times_played(response(c.control).Oto);
        tap(c.control);
        EXPECT_EQ(wall(), wall_before);
        EXPECT_EQ(times_played(response(c.control).Oto), before + 1);
        if (c.line) {
            EXPECT_TRUE(line().shown_in_hierarchy());
            EXPECT_EQ(line().image()->picture->key, c.line);
        } else {
            EXPECT_FALSE(line().shown());
        }
        if (c.shaken) {
            EXPECT_NE(object(c.shaken).position(), rest) << "shaking";
            settle();
            EXPECT_EQ(object(c.shaken).position(), rest) << "back at rest";
        }
        run_until(game().time(), 2);
        EXPECT_FALSE(line().shown()) << "the line has had its moment";
    }
}

TEST_F(TapFeedbackTest, ATapThatDoesSomethingDoesNotAnswer) {
    for (const LiveTap& c : kLiveTaps) {
        SCOPED_TRACE(c.what);
        stand_in(c.view, c.arrange);
        long before = times_played(response(c.control).Oto);
        tap(c.control);
        EXPECT_EQ(times_played(response(c.control).Oto), before);
        EXPECT_FALSE(line().shown());
        settle();
    }
}

// A second line within the first one's moment is not cut short by it.
TEST_F(TapFeedbackTest, ALineShownAgainStaysItsWholeMoment) {
    stand_in("YANEURA", kNothing);
    tap("Decoy_ChestLeft");
    run_until(game().time(), 1);
    tap("Decoy_Basket");
    double second = game().time();
    run_until(second, 1);
    EXPECT_TRUE(line().shown());
    EXPECT_EQ(line().image()->picture->key, "pictures/feedback/empty.svg");
    run_until(second, 2);
    EXPECT_FALSE(line().shown());
}

// The spring's close-up shows the pool's water too, and it scoops like the pool.
TEST_F(TapFeedbackTest, TheWaterOfTheSpringsCloseUpScoops) {
    for (const char* water : {"Use_AKumi_ari_Left", "Use_AKumi_ari_Right"}) {
        SCOPED_TRACE(water);
        stand_in("ONSENUP", [](MoveManager&, ItemManager& i) {
            i.haveItem16 = 1;
            i.kumi_In = 0;
            i.item_Flame_Set = 6;
        });
        long before = times_played(response(water).Oto);
        tap(water);
        EXPECT_EQ(items().kumi_In, 1);
        EXPECT_EQ(times_played(response(water).Oto), before);
        items().Push_About_Item_End();
        frames();
    }
}

// A line belongs to the view it was said in: stepping out takes it away.
TEST_F(TapFeedbackTest, ALineLeavesWithItsView) {
    stand_in("UE", kNothing);
    tap("Use_AUe_ari");
    ASSERT_TRUE(line().shown());
    call("PushButtonBack");
    frames();
    EXPECT_EQ(wall(), "USIRO");
    EXPECT_FALSE(line().shown());
}

}  // namespace
}  // namespace yashiki::testing
