// The scene's print: what play can change changes it, and nothing else does.
#include <functional>

#include "shell/code_scene.h"
#include "shell/tap_feedback.h"

namespace yashiki::testing {
namespace {

// Takes a print of a small built scene, applies one change, and checks whether a second print
// differs. The scene holds a TapResponse on "Control" and a picture on "Lamp", and each case gets
// the lamp, the response and a spare picture to alter. The cases share that scene and run in order
// without being undone.
class ScenePrintTest : public CodeScene {
  protected:
    void SetUp() override {
        start([this](Scene& scene, Runtime& runtime) {
            add<TapResponse>(scene, runtime, "Control");
            scene.create_object("Lamp")->image() = ImageElement{&lit_, Color{}};
        });
    }
    TapResponse& response() { return *object("Control").component<TapResponse>(); }

    // The lamp's image holds a pointer to this picture, so it is a member and not a local of the
    // build callback.
    Picture lit_{"lit", {}, "", Color{}};
    Picture dark_{"dark", {}, "", Color{}};
};

TEST_F(ScenePrintTest, EveryKindOfChangeShowsAndNoChangeDoesNot) {
    using Change = std::function<void(SceneObject & lamp, TapResponse&, const Picture* dark)>;
    struct Case {
        const char* what;
        Change change;
        bool changes;
    };
    const Case cases[] = {
        {"nothing", [](SceneObject&, TapResponse&, const Picture*) {}, false},
        {"hidden", [](SceneObject& lamp, TapResponse&, const Picture*) { lamp.hide(); }, true},
        {"moved",
         [](SceneObject& lamp, TapResponse&, const Picture*) {
             lamp.set_position({0, 1, 0});
         },
         true},
        {"another picture",
         [](SceneObject& lamp, TapResponse&, const Picture* dark) { lamp.image()->picture = dark; },
         true},
        {"dimmed",
         [](SceneObject& lamp, TapResponse&, const Picture*) { lamp.image()->color.a = 0.5f; },
         true},
        {"an object field",
         [](SceneObject& lamp, TapResponse& r, const Picture*) { r.Shake_Go = &lamp; }, true},
    };
    // Once the second case has hidden the lamp, nothing shows it again, so the later changes must
    // alter the print of a hidden object.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint64_t before = scene_print(game_->scene());
        c.change(object("Lamp"), response(), &dark_);
        // One comparison checks both directions: for "nothing" the prints must be equal, since
        // false is expected.
        EXPECT_EQ(scene_print(game_->scene()) != before, c.changes);
    }
}

}  // namespace
}  // namespace yashiki::testing
