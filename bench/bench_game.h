// The game as the benchmarks run it: the real scenes from the source assets,
// silent backends, and the save store in an SQLite file in a temporary
// folder, so a benchmark can count the transactions a frame writes.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/component_registry.h"
#include "platform/game.h"
#include "platform/scene_loader.h"
#include "platform/sqlite_store.h"

namespace yashiki::bench {

// A folder of its own under the system's temporary folder, removed with it.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The save store on an SQLite file in `folder`, and its backend for counting.
struct SqliteSave {
    std::unique_ptr<SaveStore> store;
    const SqliteStoreBackend* backend = nullptr;
};
SqliteSave open_sqlite_save(const std::filesystem::path& folder);

class BenchGame {
  public:
    // Starts at `scene` and runs one frame, so every start hook has run.
    explicit BenchGame(std::string_view scene);
    ~BenchGame();

    Game& game() { return *game_; }
    // SQLite write transactions committed so far.
    int store_writes() const { return save_.backend->transactions(); }
    // A component of the current scene by type name; aborts the run if missing.
    template <class T>
    T& component(std::string_view type) {
        return *static_cast<T*>(require(type));
    }

  private:
    Component* require(std::string_view type) const;

    TempFolder folder_;
    AssetLibrary assets_;
    ComponentRegistry registry_;
    SceneLibrary scenes_;
    SilentSound sound_;
    RecordingBrowser browser_;
    RecordingAds ads_;
    SqliteSave save_;
    std::unique_ptr<Game> game_;
};

}  // namespace yashiki::bench
