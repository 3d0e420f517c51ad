// The notice layer: drawn above everything with its text, tapped before
// anything under it, dismissed by a tap that reaches nothing behind; and the
// words each change in saving puts on it.
#include "platform/notices.h"

#include <gtest/gtest.h>

#include "platform/render_model.h"

namespace yashiki {
namespace {

// Stacks three layers and checks what the top one does to drawing and to taps. The fixture fills
// the canvas twice, with a button in the room and a plain picture in the overlay, so two draw
// items and a reachable room are the state with no notice. Tests then show a notice, rebuild the
// draw list or tap through the same layers, and compare with that state. The last test needs no
// layers and checks only the wording and tone chosen for a save status.
class NoticesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A room control under the whole canvas, and an advert overlay on top.
        room_ = scene_.create_object("Room");
        room_->set_size(Notices::kCanvas);
        room_->image() = ImageElement{};
        room_->button() = Button{};
        advert_ = overlay_.create_object("Banner");
        advert_->set_size(Notices::kCanvas);
        advert_->image() = ImageElement{};
    }
    Layers layers() const { return {&scene_, nullptr, &overlay_, &notices_.layer()}; }
    // The middle of where the notice's panel is, shown or not.
    static Point on_the_notice() {
        // The origin is the middle of the canvas and y grows upward, so this starts at the top
        // edge, goes down by the margin, then by half the panel to reach its centre.
        return {0, Notices::kCanvas.height / 2 - Notices::kTopMargin - Notices::kPanel.height / 2};
    }
    // Taps `point` as a frame would: the handlers of the control it reaches run.
    const SceneObject* tap(Point point) {
        SceneObject* control = control_at(layers(), point);
        // A tap that reaches no control gives null and runs nothing. The control is returned after
        // its handlers have run, so callers can check both who took the tap and what it changed.
        if (control != nullptr)
            for (const HandlerBinding& b : control->button()->on_tap)
                b.handler->call(*b.component);
        return control;
    }

    Scene scene_{"Room"};
    Scene overlay_{"Adverts"};
    Notices notices_;
    SceneObject* room_ = nullptr;
    SceneObject* advert_ = nullptr;
};

TEST_F(NoticesTest, NothingShowsUntilANoticeIsGiven) {
    EXPECT_FALSE(notices_.showing());
    // The two items are the room's picture and the advert's; the notice layer adds none while it
    // is empty.
    EXPECT_EQ(build_draw_list(layers()).size(), 2u);
    EXPECT_EQ(control_at(layers(), on_the_notice()), room_);
}

TEST_F(NoticesTest, ANoticeIsDrawnLastWithItsTextAndReplacesTheOneBefore) {
    notices_.show({"Progress is not being saved.", NoticeTone::Trouble});
    notices_.show({"Progress is being saved again.", NoticeTone::Good});
    const auto items = build_draw_list(layers());
    // Stops the test here if the notice drew nothing, since items[1] and the loop below count on
    // the first two items being the room and the advert.
    ASSERT_GT(items.size(), 2u);
    EXPECT_EQ(items[1].object, advert_);
    std::vector<std::string> texts;
    for (std::size_t i = 2; i < items.size(); ++i) {
        EXPECT_EQ(&items[i].object->scene(), &notices_.layer());
        // Items without text, such as a plain picture, are passed over, so only the words are
        // compared, in drawing order.
        if (items[i].picture != nullptr && items[i].picture->text())
            texts.push_back(items[i].picture->label);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Progress is being saved again.",
                                               "Tap this notice to close it."}));
    EXPECT_EQ(notices_.text(), "Progress is being saved again.");
}

TEST_F(NoticesTest, ATapOnTheNoticeDismissesItAndReachesNothingBehind) {
    notices_.show({"This save is open in another Yashiki window.", NoticeTone::Trouble});
    const Point point = on_the_notice();
    EXPECT_NE(tap(point), room_);
    EXPECT_FALSE(notices_.showing());
    EXPECT_EQ(build_draw_list(layers()).size(), 2u);
    // The same point reaches the room once the notice is gone, which shows that the notice alone
    // had kept the first tap from it.
    EXPECT_EQ(tap(point), room_);
}

TEST(SaveNotice, EachChangeInSavingSaysWhatHappenedAndWhatToDo) {
    struct Case {
        SaveEvent event;
        SaveCause cause;
        const char* says;
        NoticeTone tone;
    };
    const Case cases[] = {
        {SaveEvent::Failing, SaveCause::DiskFull, "free some space", NoticeTone::Trouble},
        {SaveEvent::Failing, SaveCause::Locked, "another program", NoticeTone::Trouble},
        {SaveEvent::Resumed, SaveCause::None, "saved again", NoticeTone::Good},
        {SaveEvent::NotKept, SaveCause::ReadOnly, "Make it writable, then start", NoticeTone::Trouble},
        {SaveEvent::NotKept, SaveCause::NoHome, "--save FILE", NoticeTone::Trouble},
        {SaveEvent::InUse, SaveCause::None, "open in another Yashiki window", NoticeTone::Trouble},
        {SaveEvent::KeptAside, SaveCause::None, "damaged", NoticeTone::Trouble},
        {SaveEvent::PartlyRead, SaveCause::None, "could not be read", NoticeTone::Trouble},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const Notice notice = save_notice({c.event, c.cause, "for the log"});
        // Only a telling part of the sentence is looked for, so the rest of the wording can change
        // without breaking the test.
        EXPECT_NE(notice.text.find(c.says), std::string::npos) << notice.text;
        EXPECT_EQ(notice.tone, c.tone);
    }
}

}  // namespace
}  // namespace yashiki
