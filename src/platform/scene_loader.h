// Scene files: JSON under assets/scenes/, read into a Scene of objects and components.
//
// A scene "Name" is the file scenes/Name.json under the assets folder; it may
// include further files that add objects under a named parent. Every name in
// every file is checked: an unknown component type, field or handler, a wrong
// type, a duplicate name or a missing asset is an error naming the file and
// the JSON path, and no scene is built.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/assets.h"
#include "platform/component_registry.h"
#include "platform/expected.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace yashiki {

namespace scene_loading {
struct FileMemo;
}

class SceneLibrary {
  public:
    SceneLibrary(const ComponentRegistry& registry, AssetLibrary& assets);
    ~SceneLibrary();
    SceneLibrary(const SceneLibrary&) = delete;
    SceneLibrary& operator=(const SceneLibrary&) = delete;

    // Keeps what each load learnt of the files (their parsed text, where
    // they lead) for the next: for a process that restarts one game many
    // times over files that do not change while it runs.
    void keep_files();

    // The scene of this name, from scenes/<name>.json under the assets folder.
    Expected<std::unique_ptr<Scene>> load(std::string_view name, Runtime& runtime) const;
    // The scene in this file (and the files it includes).
    Expected<std::unique_ptr<Scene>> load_file(const std::filesystem::path& file,
                                               Runtime& runtime) const;

    AssetLibrary& assets() const { return assets_; }

  private:
    const ComponentRegistry& registry_;
    AssetLibrary& assets_;
    std::unique_ptr<scene_loading::FileMemo> memo_;
};

}  // namespace yashiki
