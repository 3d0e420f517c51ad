// The hotspots the design singles out, each with the result it states: the
// blocked and the three-way hotspots, the slot and item guards, the delayed
// layout, the key step, the fades to the bath and the attic, the door after
// it is open, the first step of the cherry-blossom event, and the book.
#include <functional>
#include <string>

#include "views/fade_sequence.h"
#include "views/game_scene_fixture.h"
#include "views/hotspot_table.h"

namespace yashiki::testing {
namespace {

// Runs single hotspot handlers in a chosen state and checks the view, layout, sound and pending
// steps they leave. The stage is first put at this position, which stands for "no layout applied",
// so a handler that frames a view can be told from one that does not. Handlers that act at once
// are covered by one table. Those that go through a delay or a fade have their own tests, which
// advance the clock between checks, and the book's pages are compared by picture.
constexpr Vec3 kAway{1, 2, 3};

using HotspotSteps = GameSceneTest;

// One row: the handler, a change to the state made after its view is entered, and the expected
// outcome. The view and the layout are separate because a hotspot may stay where it is and still
// frame that view again.
struct EdgeCase {
    std::string_view handler;
    std::function<void(MoveManager&, ItemManager&)> state;
    std::string_view view;  // kStay: the view stays
    bool framed;            // the layout is applied at once
    Clip sound;
};

TEST_F(HotspotSteps, TheDesignsEdgeCasesGiveTheirStatedResults) {
    using M = MoveManager;
    using I = ItemManager;
    // Rows for one handler differ in the state that decides its branch. ADangopassup goes to
    // DANGOPASSUP with lock 1 closed, to DANGOPASSOPEN once it is open, and to KUGI when item 2 is
    // held as well.
    const EdgeCase cases[] = {
        {"AAA3x3", [](M& m, I&) { m.t6open = 1; }, kStay, false, kSilent},
        {"AAA3x3", [](M& m, I&) { m.t2open = 1; }, "3X3PASSOPEN", true, kSilent},
        {"AZabutonpass", [](M&, I& i) { i.key2_In = 2; }, kStay, false, kSilent},
        {"AZabutonpass", [](M& m, I&) { m.t8open = 1; }, "ZABUTONPASSOPEN", true, kSilent},
        {"ADangopassup", [](M&, I&) {}, "DANGOPASSUP", true, kSilent},
        {"ADangopassup", [](M& m, I&) { m.t1open = 1; }, "DANGOPASSOPEN", true, &M::Ki_Oto},
        {"ADangopassup", [](M& m, I& i) { m.t1open = i.haveItem2 = 1; }, "KUGI", true, kSilent},
        {"AAOnsenup2", [](M&, I& i) { i.item_Flame_Set = 6; }, kStay, true, kSilent},
        {"AAOnsenup2", [](M&, I& i) { i.item_Flame_Set = 5; }, "ONSENUP", true, kSilent},
        {"AAOnsenup2", [](M&, I& i) { i.item_Flame_Set = i.kumi_In = 1; }, "ONSENUP", true,
         kSilent},
        {"AAOnsenup2",
         [](M&, I& i) {
             // Slot 6 alone blocks this hotspot, as an earlier row shows; with kumi_In at 1 the
             // same slot lets it through.
             i.kumi_In = 1;
             i.item_Flame_Set = 6;
         },
         "ONSENUP", true, kSilent},
        {"AAAKakudai1",
         [](M&, I& i) {
             // Item 18 in slot 8 is not enough without item 15, so the view stays but is framed
             // again.
             i.haveItem18 = 1;
             i.item_Flame_Set = 8;
         },
         kStay, true, kSilent},
        {"AAAKakudai1",
         [](M&, I& i) {
             // The same slot with both items opens the close view.
             i.haveItem18 = i.haveItem15 = 1;
             i.item_Flame_Set = 8;
         },
         "KAKUDAI1", true, kSilent},
        {"AAAKakudai2", [](M&, I& i) { i.haveItem18 = i.haveItem15 = 1; }, kStay, true, kSilent},
        {"AJubako3", [](M&, I&) {}, "JUBAKO3", true, &M::Ki_Oto},
        {"AJubako3", [](M& m, I&) { m.t5open = 1; }, "JUBAKO3OPEN", true, &M::Ki_Oto},
        {"AAKakeziku2", [](M&, I&) {}, "KAKEZIKU2", true, &M::doke_Oto},
        {"AAKakeziku2", [](M&, I& i) { i.key2_In = 1; }, kStay, true, kSilent},
        {"AASandan1", [](M&, I&) {}, "SANDAN1", true, kSilent},
        {"AASandan1", [](M& m, I&) { m.t12open = 1; }, "SANDAN1OPEN", true, &M::tana_Oto},
        {"AASandan2", [](M&, I& i) { i.key_In = 1; }, "SANDAN2OPEN", true, &M::tana_Oto},
        {"AAYukaopen", [](M&, I&) {}, "YUKAOPEN", true, &M::isi_Oto},
        {"AANiwayukaopen", [](M&, I&) {}, "NIWAYUKAOPEN", true, &M::isi_Oto},
        {"AAAUe", [](M&, I& i) { i.haveItem14 = 1; }, kStay, true, kSilent},
        {"AWaisu", [](M& m, I&) { m.t6open = 1; }, kStay, true, kSilent},
        {"AKuro", [](M&, I&) {}, "KURO", true, kSilent},
        {"AAAOnsen", [](M&, I&) {}, "KAGIANA", true, kSilent},
        {"AAMakimonoE", [](M&, I& i) { i.item_Flame_Set = 8; }, kStay, false, kSilent},
        {"AAAKagiopen", [](M&, I&) {}, kStay, false, kSilent},
    };
    for (const EdgeCase& c : cases) {
        // Starts each row in a new session. The loop ticks no frame of its own, so the per-frame
        // save does not carry one row's locks into the next.
        restart();
        enter(hotspot_view(c.handler));
        // Rows marked kStay are compared with the view held before the call.
        std::string before = wall();
        c.state(mm(), items());
        mm().move->set_position(kAway);
        long played = plays();
        // kSilent stands for no clip, so it must not be used to look one up.
        long clip_played = c.sound == kSilent ? 0 : times_played(mm().*c.sound);
        call(c.handler);
        std::string where = std::string(c.handler) + " to " + std::string(c.view);
        EXPECT_EQ(wall(), c.view == kStay ? std::string_view(before) : c.view) << where;
        // For a staying row with a layout, such as AAAUe with item 14, this is the position of the
        // view it was already in.
        EXPECT_EQ(stage(), c.framed ? stage_position(*find_view(wall())) : kAway) << where;
        EXPECT_EQ(plays() - played, c.sound == kSilent ? 0 : 1) << where;
        if (c.sound != kSilent) {
            // Together with the total above, this shows that the one sound played was the expected
            // clip.
            EXPECT_EQ(times_played(mm().*c.sound) - clip_played, 1) << where;
        }
        EXPECT_EQ(pending_steps(), 0u) << where;
    }
}

TEST_F(HotspotSteps, TheShelfKeyFramesTheShelfAFifthOfASecondLaterEvenWithoutTheKey) {
    // Without the key the view stays SANDAN2, yet the delayed layout still comes.
    for (int key : {1, 0}) {
        enter("SANDAN2");
        items().key_In = key;
        mm().move->set_position(kAway);
        double tapped = game().time();
        call("AASandan2Kagi");
        EXPECT_EQ(wall(), key == 1 ? "SANDAN" : "SANDAN2");
        // 0.2 s is eight frames of 0.025 s: after seven the stage must still be away, and the
        // eighth applies the layout.
        run_until(tapped, 0.2 - kFrame);
        EXPECT_EQ(stage(), kAway) << key;
        run_until(tapped, 0.2);
        EXPECT_EQ(stage(), stage_position(*find_view(wall()))) << key;
    }
}

TEST_F(HotspotSteps, TheKeyReturnsToTheEntranceHallASecondLaterWithBackBlocked) {
    enter("KAGIANA");
    items().key2_In = 1;
    double tapped = game().time();
    call("AAAKagiopen");
    // A second call before the first has finished is not swallowed: both steps wait, and the
    // return must still end in GENKAN with Back free.
    call("AAAKagiopen");
    EXPECT_EQ(pending("Kagiopen"), 2u) << "each tap schedules one step";
    EXPECT_EQ(mm().NoBack_In, 1);
    EXPECT_EQ(wall(), "KAGIANA");
    run_until(tapped, 1 - kFrame);
    EXPECT_EQ(wall(), "KAGIANA");
    EXPECT_TRUE(shown("No_Back"));
    run_until(tapped, 1);
    EXPECT_EQ(wall(), "GENKAN");
    EXPECT_EQ(stage(), stage_position(*find_view("GENKAN")));
    EXPECT_EQ(mm().NoBack_In, 0);
    // The step clears the lock field; this further frame lets the blocker object follow it.
    frames();
    EXPECT_FALSE(shown("No_Back"));
}

TEST_F(HotspotSteps, TheBathDoorFadesToTheBathOnlyFromTheEntranceHall) {
    for (bool stay : {true, false}) {
        // Lets the first pass's fade run out, so its remaining steps cannot act on the second.
        settle();
        enter("GENKAN");
        items().key2_In = 1;
        mm().move->set_position(kAway);
        call("AAAOnsen");
        EXPECT_EQ(wall(), "GENKAN");
        EXPECT_EQ(stage(), kAway) << "the fade applies the layout";
        EXPECT_EQ(times_played(mm().Sraido_Oto), stay ? 1 : 2);
        EXPECT_EQ(mm().NoBack2_In, 1);
        // Leaves the hall while the fade is under way. The middle step must then keep HINT and not
        // switch to the bath.
        if (!stay) enter("HINT");
        // A frame is longer than a fade step, so this many frames run exactly up to the step where
        // the view changes.
        frames(kFadeMidStep);
        EXPECT_EQ(wall(), stay ? "ONSEN" : "HINT");
        EXPECT_EQ(stage(), stage_position(*find_view(wall())));
    }
}

TEST_F(HotspotSteps, TheAtticHatchRoutesTheFadeToTheAtticWithTheCreak) {
    enter("GENKAN");
    call("AAAYaneura");
    // This flag sends the shared fade to the attic instead of the bath; the view itself changes
    // later, at the middle step.
    EXPECT_EQ(mm().Back2_In, 1);
    EXPECT_EQ(mm().NoBack2_In, 1);
    EXPECT_EQ(wall(), "GENKAN");
    frames(kFadeMidStep);
    EXPECT_EQ(wall(), "YANEURA");
    EXPECT_EQ(times_played(mm().kisimi_Oto), 1);
}

TEST_F(HotspotSteps, TheOpenDoorHandsOverToTheEndingAndReframesTheRearView) {
    enter("USIRO");
    // With door at 0 the same handler enters KURO, as the table above has it; at 1 it stays in
    // USIRO and schedules the ending.
    mm().door = 1;
    mm().move->set_position(kAway);
    call("AKuro");
    EXPECT_EQ(wall(), "USIRO");
    EXPECT_EQ(stage(), stage_position(*find_view("USIRO")));
    EXPECT_TRUE(shown("Clear_fadeout"));
    EXPECT_EQ(pending("CLEAR_Display"), 1u);
}

TEST_F(HotspotSteps, TheScrollStartsTheBlossomEventWithSlotNineEveryTime) {
    for (int sakura : {0, 1}) {
        // The event's steps from the first pass must be gone, or the count of pending SAKURA1
        // calls could be off.
        settle();
        enter("MAKIMONO");
        mm().sakura_In = sakura;
        // Hidden first, so that seeing it afterwards is the work of this call and not left over
        // from the pass before.
        object("SakuraE_Go").hide();
        items().item_Flame_Set = 9;
        mm().move->set_position(kAway);
        call("AAMakimonoE");
        EXPECT_EQ(mm().NoBack_In, 1) << sakura;
        EXPECT_TRUE(shown("SakuraE_Go")) << sakura;
        EXPECT_EQ(pending("SAKURA1"), 1u) << sakura;
        EXPECT_EQ(wall(), "MAKIMONO") << sakura;
        EXPECT_EQ(stage(), kAway) << "no layout here";
    }
}

// Sets and reads the open page through the picture on the book's image, since the picture shown is
// what tells which page is open.
class Book : public GameSceneTest {
  protected:
    void show_page(std::size_t k) { mm().Book1_Go->image()->picture = mm().Book1_Sp.at(k); }
    const Picture* page() { return mm().Book1_Go->image()->picture; }
};

TEST_F(Book, PagesTurnBothWaysAndWrapAround) {
    ASSERT_EQ(mm().Book1_Sp.size(), 10u);
    EXPECT_EQ(page(), mm().Book1_Sp[0]) << "the scene opens the book at its first page";
    struct Turn {
        std::size_t from;
        std::string_view control;
        std::size_t to;
    };
    // With ten pages, turning on from 9 gives 0 and turning back from 0 gives 9; the other rows
    // are plain single steps.
    const Turn turns[] = {{0, "AAPush_Book1_1", 1}, {8, "AAPush_Book1_1", 9},
                          {9, "AAPush_Book1_1", 0}, {5, "AAPush_Book1_2", 4},
                          {1, "AAPush_Book1_2", 0}, {0, "AAPush_Book1_2", 9}};
    enter("HINT");
    for (const Turn& t : turns) {
        // Puts the page up directly, without turning to it, so the handler has to work out its
        // place from the picture shown.
        show_page(t.from);
        mm().move->set_position(kAway);
        long sounds = times_played(mm().book_Oto);
        call(t.control);
        EXPECT_EQ(page(), mm().Book1_Sp[t.to]) << t.control << ' ' << t.from;
        EXPECT_EQ(times_played(mm().book_Oto), sounds + 1);
        EXPECT_EQ(wall(), "HINT");
        EXPECT_EQ(stage(), kAway) << "the book applies no layout";
    }
}

TEST_F(Book, APictureNotAmongThePagesStaysButTheControlsStillSound) {
    // A picture from the fade's list is none of the book's pages, so there is no position to turn
    // from and it must stay.
    const Picture* other = mm().Fade_Sp[3];
    mm().Book1_Go->image()->picture = other;
    for (std::string_view control : {"AAPush_Book1_1", "AAPush_Book1_2"}) {
        long sounds = times_played(mm().book_Oto);
        call(control);
        EXPECT_EQ(page(), other) << control;
        EXPECT_EQ(times_played(mm().book_Oto), sounds + 1) << control;
    }
}

}  // namespace
}  // namespace yashiki::testing
