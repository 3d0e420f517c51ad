// The fade components: alpha over time, the first shown frame, a fade time of 0.
#include "shell/fade.h"

#include <gtest/gtest.h>

#include <ostream>

#include "shell/code_scene.h"

namespace yashiki {
namespace {

using testing::CodeScene;

struct FadeCase {
    const char* type;
    float fadetime;
    double seconds;
    float alpha;  // what the component leaves in the image
    float drawn;  // what a renderer shows of it
};

void PrintTo(const FadeCase& c, std::ostream* out) {
    *out << c.type << " of " << c.fadetime << " s after " << c.seconds << " s";
}

class FadeComponent : public CodeScene {
  protected:
    // One overlay with the fade, tinted so that keeping red, green and blue shows.
    void start_with(const FadeCase& c, bool shown = true) {
        start([c, shown](Scene& scene, Runtime& runtime) {
            SceneObject* wall = scene.create_object("Wall");
            wall->image() = ImageElement{nullptr, Color{0.2f, 0.3f, 0.4f, 1}};
            wall->set_shown(shown);
            if (std::string_view(c.type) == "fadein")
                wall->add_component(std::make_unique<FadeIn>(), runtime);
            else
                wall->add_component(std::make_unique<FadeOut>(), runtime);
            auto& fade = *wall->components().front();
            fade.type().field("fadetime")->of<float>(fade) = c.fadetime;
        });
    }

    Color color() { return object("Wall").image()->color; }
};

class FadeComponentAlpha : public FadeComponent, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeComponentAlpha, AlphaFollowsTheFadeAndTheRendererClampsIt) {
    const FadeCase& c = GetParam();
    start_with(c);
    run_for(c.seconds);
    EXPECT_NEAR(color().a, c.alpha, 1e-4);
    EXPECT_NEAR(clamped_alpha(color().a), c.drawn, 1e-4);
    EXPECT_EQ(color().r, 0.2f);
    EXPECT_EQ(color().g, 0.3f);
    EXPECT_EQ(color().b, 0.4f);
}

INSTANTIATE_TEST_SUITE_P(
    OverTime, FadeComponentAlpha,
    ::testing::Values(
        // Time moves before the alpha: the first frame is already one frame in.
        FadeCase{"fadein", 1, 0.05, 0.95f, 0.95f}, FadeCase{"fadeout", 1, 0.05, 0.05f, 0.05f},
        FadeCase{"fadein", 1, 0.5, 0.5f, 0.5f}, FadeCase{"fadeout", 1, 0.5, 0.5f, 0.5f},
        FadeCase{"fadeout", 2, 0.5, 0.25f, 0.25f},
        // Neither stops by itself; what is drawn stays at the end value.
        FadeCase{"fadein", 1, 1.5, -0.5f, 0}, FadeCase{"fadeout", 1, 2, 2, 1},
        // A fade of no length is over at once instead of dividing by zero.
        FadeCase{"fadein", 0, 0.05, 0, 0}, FadeCase{"fadeout", 0, 0.05, 1, 1},
        FadeCase{"fadeout", -1, 0.05, 1, 1}));

TEST_F(FadeComponent, AFadeBeginsOnTheFirstFrameItsObjectIsShown) {
    start_with({"fadeout", 1, 0, 0, 0}, false);
    run_for(1);
    EXPECT_EQ(color().a, 1) << "a hidden fade must not run";
    object("Wall").show();
    run_for(0.5);
    EXPECT_NEAR(color().a, 0.5f, 1e-4);
}

}  // namespace
}  // namespace yashiki
