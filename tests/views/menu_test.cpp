// The menu, the music switch and the hint pages of the real game scene: the
// panels and their sounds, the music that follows the switch and the blossom
// event, the confirmation asked once per visit, the 2.5 s wait, and the pages
// kept within 0 to 36 even by two steps in one frame.
#include <string>

#include "views/game_scene_fixture.h"

namespace yashiki::testing {
namespace {

// Seconds between agreeing to watch and the pages opening, checked one frame before the end and at
// the end.
constexpr double kHintWait = 2.5;

// Two ways to act are used: tap goes through the screen position, so panels lying over a control
// count, while call runs the handler directly whatever covers it.
class Menu : public GameSceneTest {
  protected:
    // The picture the hint viewer shows now, to be compared by address with the entries of
    // Kouryaku_Sp.
    const Picture* hint_picture() { return mm().Kouryaku_Go->image()->picture; }
    // Taps the control bound to the handler where a tap reaches it, `times` in one frame.
    void tap(std::string_view object_name, int times = 1) {
        // The position is read once and frames run only after the loop, so several taps meet the
        // scene as it was before the first of them took effect on screen.
        Point at = visible(object_name).centre();
        for (int i = 0; i < times; ++i)
            game().tap(at);
        frames();
    }
};

TEST_F(Menu, OpensAndClosesWithItsSound) {
    tap("MenuButton");
    EXPECT_TRUE(shown("Menu_Go"));
    EXPECT_EQ(times_played(mm().Kan_Oto), 1);
    tap("MenuClose");
    EXPECT_FALSE(shown("Menu_Go"));
    EXPECT_EQ(times_played(mm().Kan_Oto), 2);
}

// The first two checks show that the controls can be reached with the menu closed, so the menu is
// what blocks them later. At a hotspot's place a control of the menu itself may answer, hence only
// "not the hotspot" is required there.
TEST_F(Menu, TheOpenMenuKeepsTapsFromTheViewAndTheBackControl) {
    EXPECT_EQ(game().control_at(visible("Hotspot_AMaeup").centre()), &object("Hotspot_AMaeup"));
    EXPECT_EQ(game().control_at(visible("Back").centre()), &object("Back"));
    tap("MenuButton");
    EXPECT_EQ(game().control_at(visible("Back").centre()), nullptr);
    for (std::string_view hotspot : {"Hotspot_AMaeup", "Hotspot_ATake", "Hotspot_AAATyotin1"}) {
        SceneObject* reached = game().control_at(visible(hotspot).centre());
        EXPECT_NE(reached, &object(hotspot)) << hotspot;
    }
}

TEST_F(Menu, TheMusicSwitchTurnsBothMusicObjectsOffAndBackOnSilently) {
    tap("MenuButton");
    long played = plays();
    // Each round switches off and on again. Off hides both music objects whatever sakura_In says;
    // on shows only BGM for 0 and only BGM3 for 1.
    for (int sakura : {0, 1}) {
        mm().sakura_In = sakura;
        tap("MusicSwitch");
        EXPECT_EQ(mm().BGMOFF_In, 1);
        EXPECT_FALSE(shown("BGMON_Go"));
        EXPECT_TRUE(shown("BGMOFF_Go"));
        EXPECT_FALSE(shown("BGM") || shown("BGM3")) << sakura;
        tap("MusicSwitch");
        EXPECT_EQ(mm().BGMOFF_In, 0);
        EXPECT_TRUE(shown("BGMON_Go"));
        EXPECT_FALSE(shown("BGMOFF_Go"));
        EXPECT_EQ(shown("BGM"), sakura == 0);
        EXPECT_EQ(shown("BGM3"), sakura == 1);
    }
    // The count is compared after all four taps on the switch, so not one of them may play a clip.
    EXPECT_EQ(plays(), played);
}

// Declining leaves Kouryaku_In unset, so the question comes back; agreeing sets it only when the
// wait ends, and from then on the question is skipped.
TEST_F(Menu, TheFirstHintTapAsksAndTheAnswerToWatchOpensThePagesAfterTheWait) {
    tap("MenuButton");
    tap("HintButton");
    EXPECT_TRUE(shown("KouryakuCheck_Go"));
    EXPECT_FALSE(shown("Kouryaku_Go"));
    EXPECT_EQ(times_played(mm().Kami_Oto), 1);
    tap("HintDontWatch");
    EXPECT_FALSE(shown("KouryakuCheck_Go"));
    EXPECT_EQ(times_played(mm().Kami_Oto), 2);
    tap("HintButton");
    EXPECT_TRUE(shown("KouryakuCheck_Go")) << "not agreed yet: asked again";
    long sounds = times_played(mm().Kami_Oto);
    tap("HintWatch");
    // Read after tap has run its frame, so the wait below is counted from there.
    double tapped = game().time();
    // During the wait the blocker is up, the question stays on screen and nothing sounds; the
    // sound belongs to the opening of the pages.
    EXPECT_EQ(mm().NoBack_In, 1);
    EXPECT_TRUE(shown("No_Back"));
    EXPECT_TRUE(shown("KouryakuCheck_Go"));
    EXPECT_EQ(times_played(mm().Kami_Oto), sounds);
    run_until(tapped, kHintWait - kFrame);
    EXPECT_FALSE(shown("Kouryaku_Go"));
    run_until(tapped, kHintWait);
    EXPECT_TRUE(shown("Kouryaku_Go"));
    EXPECT_FALSE(shown("KouryakuCheck_Go"));
    EXPECT_EQ(mm().Kouryaku_In, 1);
    EXPECT_EQ(mm().NoBack_In, 0);
    EXPECT_EQ(times_played(mm().Kami_Oto), sounds + 1);
    tap("HintClose");
    EXPECT_FALSE(shown("Kouryaku_Go"));
    // Counted after the pages have closed, so both plays expected below come from the single tap
    // that reopens them.
    sounds = times_played(mm().Kami_Oto);
    tap("HintButton");
    EXPECT_TRUE(shown("Kouryaku_Go")) << "agreed: the pages open at once";
    EXPECT_FALSE(shown("KouryakuCheck_Go"));
    EXPECT_EQ(times_played(mm().Kami_Oto), sounds + 2);
}

// Both fields are changed by hand and must be back at 0 after a restart, so neither the agreement
// nor the page outlives a visit.
TEST_F(Menu, AnotherVisitAsksAgainFromTheFirstPage) {
    mm().Kouryaku_In = 1;
    mm().KouryakuPage_In = 7;
    frames();
    restart();
    EXPECT_EQ(mm().Kouryaku_In, 0);
    EXPECT_EQ(mm().KouryakuPage_In, 0);
    call("AAAAKouryaku_Check");
    EXPECT_TRUE(shown("KouryakuCheck_Go"));
}

// The three sounds are one for the question and one for each scheduled opening. The handler is
// called directly because the blocker is up after the first call.
TEST_F(Menu, WatchTappedTwiceSchedulesTwoOpeningsTheSecondOnlySounds) {
    call("AAAAKouryaku_Check");
    call("AAAAKouryaku_Miru");
    frames(4);
    call("AAAAKouryaku_Miru");
    EXPECT_EQ(pending("KOURYAKU"), 2u);
    settle();
    EXPECT_TRUE(shown("Kouryaku_Go"));
    EXPECT_EQ(times_played(mm().Kami_Oto), 3);
}

TEST_F(Menu, PagesRunFrom0To36AndTheViewerReopensOnItsPage) {
    call("AAAAKouryaku_Open");
    frames();
    EXPECT_EQ(hint_picture(), mm().Kouryaku_Sp[0]) << "the viewer starts at page 0";
    // Goes forward one page per tap up to the last, with one sound each. The page number is also
    // the index into Kouryaku_Sp, so pages 0 to 36 need 37 pictures.
    for (int page = 1; page <= MoveManager::kLastHintPage; ++page) {
        long sounds = times_played(mm().Kami_Oto);
        tap("KouryakuPageButton2_Go");
        EXPECT_EQ(mm().KouryakuPage_In, page);
        EXPECT_EQ(hint_picture(), mm().Kouryaku_Sp[page]);
        EXPECT_EQ(times_played(mm().Kami_Oto), sounds + 1);
    }
    // At the last page the forward control is hidden, and at page 0 the backward one is.
    EXPECT_FALSE(shown("KouryakuPageButton2_Go"));
    tap("HintClose");
    call("AAAAKouryaku_Open");
    // Closing keeps KouryakuPage_In, so the viewer comes back on page 36 and the way back starts
    // from there.
    EXPECT_EQ(hint_picture(), mm().Kouryaku_Sp[36]);
    for (int page = 35; page >= 0; --page) {
        tap("KouryakuPageButton1_Go");
        EXPECT_EQ(hint_picture(), mm().Kouryaku_Sp[page]);
    }
    EXPECT_EQ(mm().KouryakuPage_In, 0);
    EXPECT_FALSE(shown("KouryakuPageButton1_Go"));
}

// Hiding the control at the end is not enough, since the second tap of the same frame still
// reaches it; the handler has to check the range itself.
TEST_F(Menu, TwoStepsInOneFrameStopAtTheEndsOfThePages) {
    call("AAAAKouryaku_Open");
    mm().KouryakuPage_In = 35;
    frames();
    long sounds = times_played(mm().Kami_Oto);
    // From 35 the first tap gives 36 and the second changes nothing, so only one sound is added.
    // Downwards, 1 becomes 0 and stays there.
    tap("KouryakuPageButton2_Go", 2);
    EXPECT_EQ(mm().KouryakuPage_In, 36);
    EXPECT_EQ(hint_picture(), mm().Kouryaku_Sp[36]);
    EXPECT_EQ(times_played(mm().Kami_Oto), sounds + 1) << "the step past the end does nothing";
    mm().KouryakuPage_In = 1;
    frames();
    tap("KouryakuPageButton1_Go", 2);
    EXPECT_EQ(mm().KouryakuPage_In, 0);
    EXPECT_EQ(hint_picture(), mm().Kouryaku_Sp[0]);
}

}  // namespace
}  // namespace yashiki::testing
