// What the scene loader tests share: a game over recording backends whose
// scenes come from a SceneLibrary, and a scratch assets folder to write
// scene files into.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/game.h"
#include "platform/scene_loader.h"
#include "support/probe_component.h"

namespace yashiki::testing {

inline const std::filesystem::path kLoaderAssets =
    std::filesystem::path(YASHIKI_TEST_DATA) / "loader" / "assets";

// A game with the Probe component whose scene factory is a SceneLibrary over `root`.
struct LoaderHarness {
    explicit LoaderHarness(const std::filesystem::path& root) : assets(root) {
        register_probe(registry);
    }

    Expected<std::unique_ptr<Scene>> load(std::string_view name) {
        return library.load(name, game);
    }

    ComponentRegistry registry;
    AssetLibrary assets;
    SceneLibrary library{registry, assets};
    double clock = 0;
    RecordingSound sound{clock};
    RecordingBrowser browser;
    RecordingAds ads;
    SaveStore store{std::make_unique<MemoryStoreBackend>()};
    Game game{
        [this](std::string_view name, Runtime& runtime) { return library.load(name, runtime); },
        Services{store, sound, browser, ads, {}, {}}};
};

// A fresh assets folder holding the fixture's pictures and sounds and an empty scenes/ folder.
class ScratchAssets {
  public:
    ScratchAssets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "yashiki-loader-XXXXXX");
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder under " + pattern);
        root_ = pattern;
        std::filesystem::create_directories(root_ / "scenes");
        for (const char* folder : {"pictures", "sounds"})
            std::filesystem::copy(kLoaderAssets / folder, root_ / folder,
                                  std::filesystem::copy_options::recursive);
    }
    ~ScratchAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // Writes `text` to `relative` under the root, creating folders on the way.
    void write(const std::filesystem::path& relative, const std::string& text) const {
        std::filesystem::path file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

  private:
    std::filesystem::path root_;
};

}  // namespace yashiki::testing
