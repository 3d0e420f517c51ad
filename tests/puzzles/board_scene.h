// The real game scene for the puzzle boards: presses reach a board's controls
// as a player's taps do, in the close-up that holds the board.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "host/script_reach.h"
#include "puzzles/board_tables.h"
#include "views/game_scene_fixture.h"

namespace yashiki::testing {

class BoardTest : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(pass().Candle_Go[0], nullptr) << "GameScene holds no boards: it must include "
                                                   "GameScene/boards.json after views.json";
    }

    ButtonPassManager& pass() {
        return *game().find_object("ButtonPassManager")->component<ButtonPassManager>();
    }

    // The control the scene binds to ButtonPassManager.<handler>.
    SceneObject* control_of(std::string_view handler) {
        for (auto& o : game().scene().objects()) {
            if (!o->button()) continue;
            for (const HandlerBinding& b : o->button()->on_tap)
                if (b.component == &pass() && b.handler->name == handler) return o.get();
        }
        return nullptr;
    }

    // Frames the close-up that holds the control and taps it there, then runs
    // one frame. A control in no view (the boards no lock takes) runs its
    // bindings as a tap would.
    void press(std::string_view handler) {
        SceneObject* control = control_of(handler);
        ASSERT_NE(control, nullptr) << "no control is bound to " << handler;
        const SceneObject* view = view_of(*control);
        if (view == nullptr) {
            for (const HandlerBinding& b : control->button()->on_tap)
                b.handler->call(*b.component);
            frames(1);
            return;
        }
        enter(std::string_view(view->name()).substr(kViewPrefix.size()));
        std::string ref = "ButtonPassManager." + std::string(handler);
        auto reach = script::find_reach({game(), session_->registry()}, ref);
        ASSERT_TRUE(reach && reach->point) << handler << ": " << (reach ? reach->why_not : "");
        game().tap(*reach->point);
        frames(1);
    }

    void wait(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

    // The view picture an object lies on, or nullptr.
    static const SceneObject* view_of(const SceneObject& object) {
        for (const SceneObject* o = &object; o != nullptr; o = o->parent())
            if (o->name().starts_with(kViewPrefix)) return o;
        return nullptr;
    }

    // The entry of `pictures` the object's image shows (the first equal one), or -1.
    static int entry_shown(const SceneObject* object, const PictureList& pictures) {
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (object->image()->picture == pictures[i]) return static_cast<int>(i);
        return -1;
    }

    long plays() const {
        auto& events = sound_.events();
        return std::count_if(events.begin(), events.end(), [](const RecordingSound::Event& e) {
            return e.kind == RecordingSound::Kind::Play;
        });
    }

    static constexpr std::string_view kViewPrefix = "View_";
};

}  // namespace yashiki::testing
