// A fixture that runs the real "GameScene" from the source assets, with the
// store in memory and the sounds recorded, and reaches MoveManager's private
// fields and steps through its tables, as the scene and the scripted host do.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/session.h"
#include "inventory/item_manager.h"
#include "platform/render_model.h"
#include "puzzles/button_pass_manager.h"
#include "views/move_manager.h"
#include "views/view_table.h"

namespace yashiki::testing {

// Longer than a fade step (0.02 s), so every frame runs exactly one step.
inline constexpr double kFrame = 0.025;

class GameSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SessionOptions options;
        options.assets = YASHIKI_SOURCE_ASSETS_DIR;
        options.first_scene = "GameScene";
        auto warn = [this](std::string_view w) { warnings_.emplace_back(w); };
        session_ = std::make_unique<Session>(options, Backends{sound_, browser_, ads_, warn});
        auto error = session_->start();
        ASSERT_FALSE(error.has_value()) << *error;
    }

    // Quits as a kill would, keeping what the store committed, and starts again.
    void restart() {
        auto error = session_->restart();
        ASSERT_FALSE(error.has_value()) << *error;
    }

    Game& game() { return session_->game(); }
    SaveStore& store() { return session_->store(); }
    MoveManager& mm() { return *game().find_object("MoveManager")->component<MoveManager>(); }
    ItemManager& items() { return *game().find_object("ItemManager")->component<ItemManager>(); }
    int& buttonNo() {
        return game().find_object("ButtonPassManager")->component<ButtonPassManager>()->buttonNo;
    }

    std::string& wall() { return MoveManager::type_info().field("wallNo")->of<std::string>(mm()); }
    // Runs a handler by name, as a control or a delayed call does.
    void call(std::string_view handler) {
        const HandlerDesc* h = MoveManager::type_info().handler(handler);
        ASSERT_NE(h, nullptr) << handler;
        h->call(mm());
    }
    void enter(std::string_view view) {
        wall() = std::string(view);
        call("Display");
    }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            game().tick(kFrame);
    }
    // Runs frames until `seconds` have passed since `from` on the game clock:
    // what is due by then has run, what is due later has not.
    void run_until(double from, double seconds) {
        while (game().time() < from + seconds)
            frames();
    }
    // Runs frames until no delayed call but the spout blink is pending.
    void settle() {
        for (int i = 0; i < 1000 && pending_steps() > 0; ++i)
            frames();
        ASSERT_EQ(pending_steps(), 0u);
    }
    std::size_t pending_steps() {
        return game().delayed_calls().pending().size() - pending("YUKUTI_1") - pending("YUKUTI_2");
    }

    SceneObject& object(std::string_view name) {
        SceneObject* o = game().find_object(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    bool shown(std::string_view name) { return object(name).shown(); }
    Vec3 stage() { return mm().move->position(); }
    float x_of(SceneObject* o) { return o->position().x; }

    // How often a clip has been played once since the fixture started.
    long times_played(const SoundClip* clip) const {
        auto& events = sound_.events();
        return std::count_if(events.begin(), events.end(), [&](const RecordingSound::Event& e) {
            return e.kind == RecordingSound::Kind::Play && e.clip == clip;
        });
    }
    // How many clips have been played once since the fixture started.
    long plays() const {
        auto& events = sound_.events();
        return std::count_if(events.begin(), events.end(), [](const RecordingSound::Event& e) {
            return e.kind == RecordingSound::Kind::Play;
        });
    }
    std::size_t pending(std::string_view handler) {
        auto& calls = game().delayed_calls().pending();
        return std::count_if(calls.begin(), calls.end(),
                             [&](const auto& c) { return c.handler->name == handler; });
    }
    // Where an object lies on the canvas; empty when hidden or clipped away.
    Rect visible(std::string_view name) {
        auto placement = placement_of(object(name), game().scene().canvas());
        return placement ? placement->visible() : Rect{};
    }

    double clock_ = 0;
    RecordingSound sound_{clock_};
    RecordingBrowser browser_;
    RecordingAds ads_;
    std::vector<std::string> warnings_;
    std::unique_ptr<Session> session_;
};

}  // namespace yashiki::testing
