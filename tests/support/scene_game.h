// A game whose only scene is built by the test, over a store in memory and
// recording backends.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads.h"
#include "platform/browser.h"
#include "platform/game.h"
#include "platform/save_store.h"
#include "platform/sound.h"

namespace yashiki::testing {

// Wraps a Game whose scene loader runs the test's own build callback, and starts it at once in the
// constructor. The loader ignores which scene is asked for, apart from naming the result.
class SceneGame {
  public:
    using Build = std::function<void(Scene&, Runtime&)>;

    explicit SceneGame(Build build) : build_(std::move(build)) {
        // The loader captures this, so the object must stay at its address while the game lives.
        game_ = std::make_unique<Game>(
            [this](std::string_view name, Runtime& runtime) -> Expected<std::unique_ptr<Scene>> {
                auto scene = std::make_unique<Scene>(std::string(name));
                build_(*scene, runtime);
                return scene;
            },
            Services{store_, sound_, browser_, ads_, {}, {}});
        // A failed start is kept for problem() to report, so a test should check that first.
        problem_ = game_->start("Test");
    }

    Game& game() { return *game_; }
    const std::optional<std::string>& problem() const { return problem_; }

  private:
    Build build_;
    SaveStore store_{std::make_unique<MemoryStoreBackend>()};
    SilentSound sound_;
    RecordingBrowser browser_;
    RecordingAds ads_;
    // Declared after the store and backends it is given, so it is destroyed before them.
    std::unique_ptr<Game> game_;
    std::optional<std::string> problem_;
};

}  // namespace yashiki::testing
