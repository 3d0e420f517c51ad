// A Game on a scene built in code by the test, with recording backends: for
// the shell's components on their own, away from the real title scene.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/game.h"

namespace yashiki::testing {

class CodeScene : public ::testing::Test {
  protected:
    using Build = std::function<void(Scene&, Runtime&)>;

    void start(Build build, Settings settings = {}) {
        build_ = std::move(build);
        auto factory = [this](std::string_view name,
                              Runtime& runtime) -> Expected<std::unique_ptr<Scene>> {
            auto scene = std::make_unique<Scene>(std::string(name));
            build_(*scene, runtime);
            return scene;
        };
        auto warn = [this](std::string_view w) { warnings_.emplace_back(w); };
        game_ = std::make_unique<Game>(
            factory, Services{store_, sound_, browser_, ads_, std::move(settings), warn});
        ASSERT_FALSE(game_->start("Fixture").has_value());
    }

    template <class T>
    static T& add(Scene& scene, Runtime& runtime, const std::string& name) {
        SceneObject* object = scene.create_object(name);
        return static_cast<T&>(object->add_component(std::make_unique<T>(), runtime));
    }

    SceneObject& object(std::string_view name) { return *game_->find_object(name); }

    // Frames of 0.05 s: short enough for a fade, long enough to keep sums exact-ish.
    void run_for(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i)
            game_->tick(kFrame);
    }

    static constexpr double kFrame = 0.05;

    SaveStore store_{std::make_unique<MemoryStoreBackend>()};
    double clock_ = 0;
    RecordingSound sound_{clock_};
    RecordingBrowser browser_;
    RecordingAds ads_;
    std::vector<std::string> warnings_;
    Build build_;
    std::unique_ptr<Game> game_;
};

}  // namespace yashiki::testing
