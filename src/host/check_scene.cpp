// Loading a scene file into a throwaway game with a store in memory.
#include "host/check_scene.h"

#include "game/components.h"
#include "platform/game.h"
#include "platform/picture_header.h"
#include "platform/scene_loader.h"

namespace yashiki {

std::optional<std::filesystem::path> assets_of_scene_file(const std::filesystem::path& file) {
    std::filesystem::path folder = std::filesystem::absolute(file).lexically_normal().parent_path();
    if (folder.filename() != "scenes") return std::nullopt;
    return folder.parent_path();
}

namespace {

// The scene's pictures that the game would not decode, one a line.
std::optional<std::string> refused_pictures(const std::filesystem::path& file,
                                            const AssetLibrary& library) {
    std::string report;
    for (const Picture* picture : library.pictures()) {
        if (picture->placeholder()) continue;
        if (auto refusal = picture_refusal(picture->file))
            report += (report.empty() ? "" : "\n") + file.string() + ": picture \"" + picture->key +
                      "\" " + *refusal;
    }
    if (report.empty()) return std::nullopt;
    return report;
}

}  // namespace

std::optional<std::string> check_scene_file(const std::filesystem::path& file,
                                            const std::filesystem::path& assets) {
    ComponentRegistry registry;
    register_game_components(registry);
    AssetLibrary library(assets);
    SceneLibrary scenes(registry, library);
    SaveStore store(std::make_unique<MemoryStoreBackend>());
    SilentSound sound;
    RecordingBrowser browser;
    RecordingAds ads;
    SceneFactory none = [](std::string_view name, Runtime&) -> Expected<std::unique_ptr<Scene>> {
        return Error{"scene \"" + std::string(name) + "\" is not loaded while checking a file"};
    };
    Game game(none, Services{store, sound, browser, ads, Settings{}, nullptr});
    auto scene = scenes.load_file(file, game);
    if (!scene) return scene.error();
    return refused_pictures(file, library);
}

}  // namespace yashiki
