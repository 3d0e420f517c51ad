// A running game with everything it needs: assets, component types, the save
// store, the backends. Front ends and the scripted host each build one.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/assets.h"
#include "platform/component_registry.h"
#include "platform/game.h"
#include "platform/house_ads.h"
#include "platform/notices.h"
#include "platform/save_store.h"
#include "platform/scene_loader.h"

namespace yashiki {

struct SessionOptions {
    std::filesystem::path assets;
    // The save file; none keeps the store in memory (it still survives restart()).
    std::optional<std::filesystem::path> save;
    std::string first_scene = "TitleScene";
    bool ads = true;
    // The language the pictures are drawn in (one of kLanguages).
    std::string language = std::string(kLanguages[0]);
    // Component types beyond the game's, for test fixtures.
    std::function<void(ComponentRegistry&)> extra_components;
    // Shows the game's own house adverts (ads/house-ads.json) in place of the
    // adverts backend passed in, as the desktop game does.
    bool house_ads = false;
    // Scene files read once and kept, for a process that restarts the game
    // many times over files that do not change while it runs.
    bool keep_scene_files = false;
    // Why a game that should save has no save file, told to the player at start.
    std::optional<SaveStatus> no_save_file = std::nullopt;
    // The front end can end the game when a control or a key asks (the menu's Quit).
    bool can_quit = false;
    // The player's settings the game starts with (the desktop's settings file).
    PlayerSettings player = {};
};

struct Backends {
    SoundBackend& sound;
    BrowserBackend& browser;
    AdsBackend& ads;
    std::function<void(std::string_view)> warn;
};

// Where the assets are: $YASHIKI_ASSETS, else "assets" beside the executable's
// folder, the installed "../share/yashiki" beside it, "assets" in the working
// folder, else the source tree's; with none of them, the installed one.
std::filesystem::path default_assets_folder(const char* argv0);

// The game's settings, from settings.json in the assets folder.
Expected<Settings> load_settings(const std::filesystem::path& assets);

class Session {
  public:
    Session(SessionOptions options, Backends backends);
    ~Session();

    // Opens the store and loads the first scene.
    std::optional<std::string> start();
    // Ends the game as a kill would (nothing kept but what the store has
    // committed) and starts it again on the same store, at the first scene.
    std::optional<std::string> restart();
    // Commits what the last frame left, as a clean quit does.
    void quit();

    Game& game() { return *game_; }
    const SessionOptions& options() const { return options_; }
    AssetLibrary& assets() { return assets_; }
    const ComponentRegistry& registry() const { return registry_; }
    SaveStore& store() { return *store_; }
    const Notices& notices() const { return *notices_; }

  private:
    void open_store();
    // Every change in saving goes to the log and onto the screen.
    void report(const SaveStatus& status);
    std::optional<std::string> start_game();
    std::optional<std::string> make_house_ads();

    SessionOptions options_;
    Backends backends_;
    AssetLibrary assets_;
    ComponentRegistry registry_;
    SceneLibrary scenes_;
    Settings settings_;
    // Before store_: the store reports into it as it opens.
    std::unique_ptr<Notices> notices_;
    std::unique_ptr<SaveStore> store_;
    // Without a save file the values live here, so that they outlive a restart as a file would.
    StoreValues memory_values_;
    // Before game_: the game's advert handles point into its overlay.
    std::unique_ptr<HouseAds> house_ads_;
    std::unique_ptr<Game> game_;
};

}  // namespace yashiki
