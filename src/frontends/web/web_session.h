// The game as the browser runs it: assets from the virtual file system, the
// game's component types, the settings, the save in local storage, the house
// adverts (a browser has no advertising SDK; the desktop shows the same), the Game.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frontends/web/text_storage.h"
#include "platform/assets.h"
#include "platform/component_registry.h"
#include "platform/game.h"
#include "platform/house_ads.h"
#include "platform/notices.h"
#include "platform/scene_loader.h"

namespace yashiki::web {

// Where the page's files mount the assets in the virtual file system.
inline constexpr const char* kAssetsFolder = "/assets";

struct WebServices {
    SoundBackend& sound;
    BrowserBackend& browser;
    TextStorage& storage;
    std::function<void(std::string_view)> warn;
};

class WebSession {
  public:
    WebSession(std::filesystem::path assets, WebServices services);

    // Reads the settings and the advert table, opens the save and loads the
    // first scene; an error names what is wrong with the files.
    std::optional<std::string> start(std::string_view first_scene = "TitleScene");

    // Draws the pictures in this language (see AssetLibrary::set_language).
    std::optional<std::string> set_language(std::string_view code) {
        return assets_.set_language(code);
    }

    Game& game() { return *game_; }
    AssetLibrary& assets() { return assets_; }
    const Notices& notices() const { return notices_; }
    const Game& game() const { return *game_; }

  private:
    void open_store();
    // Every change in saving goes to the console and onto the canvas.
    void report(const SaveStatus& status);

    WebServices services_;
    AssetLibrary assets_;
    ComponentRegistry registry_;
    SceneLibrary scenes_;
    Notices notices_;
    std::unique_ptr<SaveStore> store_;
    std::unique_ptr<HouseAds> ads_;
    // Last, so it goes first: its components still reach the store and the adverts as they go.
    std::unique_ptr<Game> game_;
};

// The game's settings, from settings.json in the assets folder.
Expected<Settings> read_settings(const std::filesystem::path& assets);

}  // namespace yashiki::web
