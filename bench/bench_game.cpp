// Building the benchmarks' game: assets, component types, store, Game.
#include "bench_game.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "game/components.h"
#include "host/session.h"

namespace yashiki::bench {

namespace {

// Builds a running game for the benchmarks. A BenchGame opens a store in its own temporary folder,
// registers the component types, loads the settings, then starts the scene and ticks it once.
// Failures found on the way end the process with status 1, so callers have no error to handle.
[[noreturn]] void fail(const std::string& why) {
    std::cerr << "yashiki_bench: " << why << '\n';
    std::exit(1);
}

}  // namespace

// The process id separates concurrent runs, and the object's address separates folders alive at
// once within a run.
TempFolder::TempFolder()
    : path_(std::filesystem::temp_directory_path() /
            ("yashiki-bench-" + std::to_string(::getpid()) + "-" +
             std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

SqliteSave open_sqlite_save(const std::filesystem::path& folder) {
    auto opened = SqliteStoreBackend::open_file(folder / "save.sqlite");
    if (!opened.store) fail("no save store: " + opened.problem.what);
    SqliteSave save;
    // Read before the next line's move, which leaves opened.store null.
    save.backend = opened.store.get();
    save.store = std::make_unique<SaveStore>(std::move(opened.store));
    return save;
}

BenchGame::BenchGame(std::string_view scene)
    : assets_(YASHIKI_SOURCE_ASSETS),
      scenes_(registry_, assets_),
      save_(open_sqlite_save(folder_.path())) {
    register_game_components(registry_);
    auto settings = load_settings(assets_.root());
    if (!settings) fail(settings.error());
    SceneFactory factory = [this](std::string_view name, Runtime& runtime) {
        return scenes_.load(name, runtime);
    };
    auto warn = [](std::string_view message) { std::cerr << "yashiki: " << message << '\n'; };
    game_ = std::make_unique<Game>(factory,
                                   Services{*save_.store, sound_, browser_, ads_, *settings, warn});
    if (auto error = game_->start(scene)) fail(*error);
    game_->tick(1.0 / 60);
}

BenchGame::~BenchGame() {
    // Ends the game while the store and scenes it uses still exist; folder_, declared first, is
    // destroyed last.
    game_.reset();
}

Component* BenchGame::require(std::string_view type) const {
    Component* found = game_->find_component(type);
    if (found == nullptr) fail("the scene has no " + std::string(type));
    return found;
}

}  // namespace yashiki::bench
