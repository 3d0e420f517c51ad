// IgnoreTouch: a tap on its control reaches the control beneath.
#include "shell/ignore_touch.h"

#include <gtest/gtest.h>

#include "shell/code_scene.h"
#include "support/probe_component.h"

namespace yashiki {
namespace {

using testing::CodeScene;
using testing::Probe;

// Stacks two controls of equal size and counts which one a tap presses, with and without an
// IgnoreTouch on the upper one. start_with() builds the scene, tap_centre() taps and runs a frame,
// and presses() then reads a probe's count, so the tests call them in that order.
class IgnoreTouchControl : public CodeScene {
  protected:
    // Two controls of the same rectangle; "Over" is drawn last, so on top.
    void start_with(bool ignore_touch) {
        start([ignore_touch](Scene& scene, Runtime& runtime) {
            for (const char* name : {"Under", "Over"}) {
                Probe& probe = add<Probe>(scene, runtime, name);
                SceneObject& object = probe.object();
                object.set_size({200, 100});
                object.button() = Button{{{&probe, Probe::type_info().handler("Press")}}};
            }
            // Done after the loop, because find("Over") needs that object to be in the scene
            // already.
            if (ignore_touch)
                scene.find("Over")->add_component(std::make_unique<IgnoreTouch>(), runtime);
        });
    }

    int presses(std::string_view name) { return object(name).component<Probe>()->presses; }

    void tap_centre() {
        // The point lies inside both rectangles, so only their order and IgnoreTouch decide which
        // probe counts the tap.
        game_->tap({10, 10});
        game_->tick(kFrame);
    }
};

TEST_F(IgnoreTouchControl, WithoutItTheTopControlTakesTheTap) {
    start_with(false);
    tap_centre();
    EXPECT_EQ(presses("Over"), 1);
    EXPECT_EQ(presses("Under"), 0);
}

TEST_F(IgnoreTouchControl, WithItTheTapReachesTheControlBeneath) {
    start_with(true);
    tap_centre();
    EXPECT_EQ(presses("Over"), 0);
    EXPECT_EQ(presses("Under"), 1);
}

}  // namespace
}  // namespace yashiki
