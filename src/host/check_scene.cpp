// Loading a scene file into a throwaway game with a store in memory.
#include "host/check_scene.h"

#include <string_view>
#include <vector>

#include "game/components.h"
#include "platform/game.h"
#include "platform/picture_header.h"
#include "platform/scene_loader.h"

namespace yashiki {

std::optional<std::filesystem::path> assets_of_scene_file(const std::filesystem::path& file) {
    // Made absolute first, so that a bare file name given from inside scenes/ still has a parent
    // folder to look at. For /g/assets/scenes/A.json the parent is /g/assets/scenes and the result
    // is /g/assets.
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

// A picture that carries words must have a copy in every language, and every path must
// resolve in every language; one line per picture and language that fails.
std::string missing_copies(const std::filesystem::path& file, const AssetLibrary& library) {
    std::string report;
    auto add = [&](const std::string& line) {
        report += (report.empty() ? "" : "\n") + file.string() + ": " + line;
    };
    for (const Picture* picture : library.pictures()) {
        if (picture->placeholder()) continue;
        std::vector<std::string_view> with_copy, without_copy;
        std::vector<std::string> unresolved;
        for (std::string_view code : kLanguages) {
            auto found = library.picture_file(picture->key, code);
            if (!found) {
                without_copy.push_back(code);
                unresolved.push_back(found.error());
                continue;
            }
            // When the language resolves to the picture's own file, refused_pictures has already
            // reported it, so only a different file is reported here.
            if (auto refusal = picture_refusal(*found); refusal && *found != picture->file)
                add("picture \"" + picture->key + "\" in " + std::string(code) + " " + *refusal);
            // A copy is recognised by its place under the root: lang/ja/a.png starts with "lang"
            // and counts as one, while ui/a.png does not.
            bool copy = found->lexically_relative(library.root()).begin()->string() == "lang";
            (copy ? with_copy : without_copy).push_back(code);
        }
        // No language has a copy, so the picture is taken to carry no words, and only paths that
        // failed to resolve are worth a line.
        if (with_copy.empty()) {
            for (const std::string& error : unresolved)
                add(error);
            continue;
        }
        // One copy is enough to demand the rest: with a copy in ja and none in en, this adds a
        // line for en that names lang/ja as the place that has one.
        for (std::string_view code : without_copy)
            add("picture \"" + picture->key + "\" has words but no copy in lang/" +
                std::string(code) + " (it has one in lang/" + std::string(with_copy.front()) + ")");
    }
    return report;
}

}  // namespace

std::optional<std::string> check_scene_file(const std::filesystem::path& file,
                                            const std::filesystem::path& assets) {
    // These locals are declared before the Game so that they are destroyed after it.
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
    std::string report = refused_pictures(file, library).value_or("");
    std::string missing = missing_copies(file, library);
    if (!missing.empty()) report += (report.empty() ? "" : "\n") + missing;
    if (report.empty()) return std::nullopt;
    return report;
}

}  // namespace yashiki
