// The hint pages in three steps, on the real game scene: every page opens on
// its nudge alone, a tap on the paper lays the clue over it and a second the
// answer, and paging either way lands on the next page's nudge.
#include "views/hint_steps.h"

#include <set>
#include <string>

#include "views/game_scene_fixture.h"

namespace yashiki::testing {
namespace {

// Opens the hint viewer before each test. Tests act through taps or the manager's handlers and
// read the result back from the pictures on screen, so both the step counting and its display are
// covered.
class HintStepsTest : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        call("AAAAKouryaku_Open");
        frames();
    }
    HintSteps& steps() { return *object("HintSteps").component<HintSteps>(); }
    // Taps the object's centre through the hit test, as a finger would.
    void tap(std::string_view name, int times = 1) {
        // The point is taken once, before the first tap, because a hidden object has an empty
        // visible rectangle. All the taps land before the single frame that follows, so two taps
        // must count as two steps without a frame between them.
        Point at = visible(name).centre();
        for (int i = 0; i < times; ++i)
            game().tap(at);
        frames();
    }
    bool reachable(std::string_view name) {
        return game().control_at(visible(name).centre()) == &object(name);
    }
    // What the viewer shows of the current page: "nudge", "clue" or "answer".
    std::string showing() {
        int page = mm().KouryakuPage_In;
        // The nudge has to stay underneath at every step, since the clue and the answer are laid
        // over it in a separate object.
        EXPECT_EQ(object("Kouryaku_Go").image()->picture, mm().Kouryaku_Sp[page]);
        if (!object("HintStep_Go").shown_in_hierarchy()) return "nudge";
        const Picture* layer = object("HintStep_Go").image()->picture;
        if (layer == steps().Clue_Sp[page]) return "clue";
        if (layer == steps().Answer_Sp[page]) return "answer";
        // A layer left over from another page ends here, so it fails whichever step the test
        // expects.
        return "another page's step";
    }
};

TEST_F(HintStepsTest, EveryPageStartsWithItsNudgeAndGivesTheClueThenTheAnswerOnTaps) {
    for (int page = 0; page <= MoveManager::kLastHintPage; ++page) {
        ASSERT_EQ(mm().KouryakuPage_In, page);
        EXPECT_EQ(showing(), "nudge") << page;
        EXPECT_TRUE(reachable("HintReveal")) << page;
        tap("HintReveal");
        EXPECT_EQ(showing(), "clue") << page;
        tap("HintReveal");
        EXPECT_EQ(showing(), "answer") << page;
        EXPECT_FALSE(object("HintReveal").shown_in_hierarchy())
            << "nothing is left to tap on page " << page;
        if (page < MoveManager::kLastHintPage) tap("KouryakuPageButton2_Go");
    }
}

TEST_F(HintStepsTest, PagingEitherWayShowsOnlyTheNudgeAndComingBackStartsOver) {
    // Ten steps forward from page 0 reach page 10, which leaves a page on either side to turn to.
    for (int page = 0; page < 10; ++page)
        call("AAAAKouryakuPage2");
    frames();
    tap("HintReveal", 2);
    ASSERT_EQ(showing(), "answer");
    tap("KouryakuPageButton2_Go");
    EXPECT_EQ(mm().KouryakuPage_In, 11);
    EXPECT_EQ(showing(), "nudge") << "a tap too many never shows the next answer";
    tap("HintReveal");
    tap("KouryakuPageButton1_Go");
    EXPECT_EQ(mm().KouryakuPage_In, 10);
    EXPECT_EQ(showing(), "nudge") << "the page revealed before starts over";
    tap("KouryakuPageButton1_Go");
    EXPECT_EQ(showing(), "nudge");
}

TEST_F(HintStepsTest, AStepTakenInTheFrameThatPagesBelongsToTheNewPage) {
    // Both points are measured up front and no frame runs between the taps, so the tap on the
    // paper arrives before the display has caught up with page 1. It must give that page's clue,
    // not be lost or spent on page 0.
    Point forward = visible("KouryakuPageButton2_Go").centre();
    Point paper = visible("HintReveal").centre();
    game().tap(forward);
    game().tap(paper);
    frames();
    EXPECT_EQ(mm().KouryakuPage_In, 1);
    EXPECT_EQ(showing(), "clue");
}

TEST_F(HintStepsTest, EachStepRustlesThePaperAndTheAnswerStaysOnFurtherTaps) {
    long sounds = times_played(steps().Kami_Oto);
    ASSERT_NE(steps().Kami_Oto, nullptr);
    Point paper = visible("HintReveal").centre();
    // The first two taps give the clue and the answer. The third finds nothing left to reveal,
    // hence two rustles for three taps.
    for (int i = 0; i < 3; ++i) {
        game().tap(paper);
        frames();
    }
    EXPECT_EQ(showing(), "answer");
    EXPECT_EQ(times_played(steps().Kami_Oto), sounds + 2);
}

TEST_F(HintStepsTest, TheViewerReopensOnThePageAndStepItWasClosedOn) {
    tap("HintReveal");
    tap("HintClose");
    call("AAAAKouryaku_Open");
    frames();
    EXPECT_EQ(showing(), "clue");
}

TEST_F(HintStepsTest, EveryPageHasItsOwnClueAndAnswerPictures) {
    // One set spans all pages and all three kinds, so a clue shared by two pages fails just as a
    // nudge reused as its own answer does.
    std::set<const Picture*> seen;
    for (int page = 0; page <= MoveManager::kLastHintPage; ++page)
        for (const Picture* picture :
             {mm().Kouryaku_Sp[page], steps().Clue_Sp[page], steps().Answer_Sp[page]}) {
            ASSERT_NE(picture, nullptr) << page;
            EXPECT_TRUE(seen.insert(picture).second) << picture->key << " is used twice";
        }
}

}  // namespace
}  // namespace yashiki::testing
