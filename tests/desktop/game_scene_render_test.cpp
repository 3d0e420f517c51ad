// The real scenes drawn offscreen at two window shapes: the canvas letterboxed,
// the view window showing exactly one view, and a tap at a hotspot's pixel
// mapped back onto the canvas so that it enters the hotspot's view.
#include <gtest/gtest.h>

#include "desktop/desktop_test_support.h"
#include "frontends/desktop/canvas_mapping.h"
#include "frontends/desktop/offscreen.h"
#include "host/session.h"
#include "platform/render_model.h"

namespace yashiki::desktop {
namespace {

using test::pixel;
using test::Rgb;

// Loads the real scenes through a Session with recording backends and checks them at two window
// shapes. start() opens a scene and runs one tick, and draw() then renders the current draw list
// offscreen. The tests compare the result with a CanvasMapping built from the same canvas and
// window size, and the last one sends a tap back through that mapping into the game.
constexpr Rgb kBars{18, 18, 20};

class GameSceneRender : public ::testing::TestWithParam<PixelSize> {
  protected:
    void start(const char* scene) {
        SessionOptions options;
        options.assets = YASHIKI_SOURCE_ASSETS_DIR;
        options.first_scene = scene;
        session_ = std::make_unique<Session>(options, Backends{sound_, browser_, ads_, {}});
        auto error = session_->start();
        ASSERT_FALSE(error.has_value()) << *error;
        session_->game().tick(1.0 / 60);
    }
    const SDL_Surface& draw() {
        auto renderer = OffscreenRenderer::create(GetParam(), {});
        EXPECT_TRUE(renderer.ok()) << renderer.error();
        // Kept in a member because the surface returned below belongs to the renderer and has to
        // outlive this call.
        renderer_ = std::move(*renderer);
        renderer_->draw(session_->game().draw_list(), session_->game().scene().canvas());
        return renderer_->surface();
    }
    Game& game() { return session_->game(); }

    double clock_ = 0;
    RecordingSound sound_{clock_};
    RecordingBrowser browser_;
    RecordingAds ads_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<OffscreenRenderer> renderer_;
};

TEST_P(GameSceneRender, TheTitleIsLetterboxedIntoTheWindow) {
    start("TitleScene");
    const SDL_Surface& s = draw();
    CanvasMapping mapping(game().scene().canvas(), GetParam());
    PixelRect canvas = mapping.viewport();
    // 800x1280 leaves 40 pixels at each side. 540x1200 scales by 0.75 to 540x960 and leaves 120
    // above and below. Without bars the checks below would read the canvas.
    ASSERT_TRUE(canvas.width < s.w || canvas.height < s.h) << "this shape must leave bars";
    // A pixel of each bar, and one of the canvas that is not bar-coloured.
    if (canvas.x > 0) {
        // Samples the middle of each bar: with 40-pixel bars in an 800-pixel window, x is 20 here
        // and 779 on the next line.
        EXPECT_EQ(pixel(s, canvas.x / 2, s.h / 2), kBars);
        EXPECT_EQ(pixel(s, s.w - 1 - canvas.x / 2, s.h / 2), kBars);
    } else {
        EXPECT_EQ(pixel(s, s.w / 2, canvas.y / 2), kBars);
        EXPECT_EQ(pixel(s, s.w / 2, s.h - 1 - canvas.y / 2), kBars);
    }
    EXPECT_NE(pixel(s, s.w / 2, s.h / 2), kBars);
}

TEST_P(GameSceneRender, TheViewWindowShowsOnlyTheCurrentView) {
    start("GameScene");
    draw();
    std::vector<std::string> views;
    for (const DrawItem& item : game().draw_list())
        if (item.object->name().starts_with("View_")) views.push_back(item.object->name());
    // Comparing the whole list also fails when a neighbouring view gets into the draw list, even
    // if its pixels would be clipped away.
    EXPECT_EQ(views, std::vector<std::string>{"View_MAE"});
}

TEST_P(GameSceneRender, ATapAtAHotspotsPixelEntersItsView) {
    start("GameScene");
    draw();
    CanvasMapping mapping(game().scene().canvas(), GetParam());
    auto at = placement_of(*game().find_object("Hotspot_ATake"), game().scene().canvas());
    ASSERT_TRUE(at.has_value());
    // The centre of the visible part, so the tap lands on the hotspot even if a window clips it.
    PixelPoint tapped = mapping.to_pixel_point(at->visible().centre());
    // Going to pixels and back takes the route of a real tap, so an error in either direction
    // would make it miss.
    auto back = mapping.to_canvas(tapped);
    ASSERT_TRUE(back.has_value());
    game().tap(*back);
    game().tick(1.0 / 60);
    auto* mm = game().find_component("MoveManager");
    // The field is looked up by name through the component's type information, so the test needs
    // no MoveManager class. The tick above comes first so that the tap has taken effect.
    EXPECT_EQ(mm->type().field("wallNo")->of<std::string>(*mm), "TAKE");
}

// One shape for each kind of bar: the first leaves them left and right, the second above and
// below.
INSTANTIATE_TEST_SUITE_P(Shapes, GameSceneRender,
                         ::testing::Values(PixelSize{800, 1280}, PixelSize{540, 1200}));

}  // namespace
}  // namespace yashiki::desktop
