// Building a game session: assets, component types, settings, store, Game.
#include "host/session.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/components.h"
#include "platform/sqlite_store.h"

namespace yashiki {

namespace {

// A store without a file whose values outlive the SaveStore, as a file's would.
class HeldValuesBackend : public StoreBackend {
  public:
    // Holds a reference to values the session owns, so they must outlive the store built on this
    // backend.
    explicit HeldValuesBackend(StoreValues& values) : values_(values) {}
    StoreValues load() override { return values_; }
    std::optional<WriteError> write(const StoreChanges& changes) override {
        // The wipe comes first, so values set after it survive: with a=1 held, a change that wiped
        // and then set b=2 leaves only b.
        if (changes.wiped) values_.clear();
        for (auto& [key, value] : changes.values)
            values_[key] = value;
        return std::nullopt;
    }

  private:
    StoreValues& values_;
};

}  // namespace

std::filesystem::path default_assets_folder(const char* argv0) {
    // The variable wins without a check for settings.json, so a wrong folder shows up later, as an
    // error from load_settings. An empty value counts as unset.
    if (const char* env = std::getenv("YASHIKI_ASSETS"); env != nullptr && *env != '\0') return env;
    std::error_code ec;
    // The canonical path has its links resolved, so a program started through a link still looks
    // beside its real file. argv[0] is used only when that fails.
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec && argv0 != nullptr) exe = std::filesystem::absolute(argv0, ec);
    // An installed program finds its assets from its own folder, so the tree can be moved;
    // the source tree's comes last, for a developer's build.
    std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "yashiki";
    // The first folder that holds settings.json wins. For /opt/y/bin/yashiki the order is
    // /opt/y/bin/assets, /opt/y/assets, /opt/y/share/yashiki, the working directory's assets, then
    // the source tree's.
    for (auto candidate : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets",
                           installed, std::filesystem::current_path(ec) / "assets",
                           std::filesystem::path(YASHIKI_SOURCE_ASSETS)})
        if (std::filesystem::is_regular_file(candidate / "settings.json", ec)) return candidate;
    // With no match the installed path is returned all the same, so the error that follows names a
    // place where the assets could go.
    return installed;
}

Expected<Settings> load_settings(const std::filesystem::path& assets) {
    std::filesystem::path file = assets / "settings.json";
    std::ifstream in(file);
    if (!in) return Error{file.string() + ": cannot be read"};
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return Error{file.string() + ": is not a JSON object of settings"};
    Settings settings;
    // One setting that is not a string rejects the whole file, and the error names its key.
    for (auto& [key, value] : json.items()) {
        if (!value.is_string())
            return Error{file.string() + ": setting \"" + key + "\" must be a string"};
        settings.values[key] = value.get<std::string>();
    }
    return settings;
}

// The assets are built from options_, not from the parameter, which has been moved from by then.
Session::Session(SessionOptions options, Backends backends)
    : options_(std::move(options)),
      backends_(std::move(backends)),
      assets_(options_.assets, options_.language),
      scenes_(registry_, assets_) {
    register_game_components(registry_);
    if (options_.keep_scene_files) scenes_.keep_files();
    if (options_.extra_components) options_.extra_components(registry_);
}

Session::~Session() {
    // The game goes first, while the store, notices and ads it was given in start_game still
    // exist.
    game_.reset();
}

// A fresh notice layer for every start, as a restarted process would have.
void Session::open_store() {
    // Must come before anything below that can report, since report() uses notices_ without a
    // check.
    notices_ = std::make_unique<Notices>();
    SaveStatusReport report = [this](const SaveStatus& status) { this->report(status); };
    if (!options_.save) {
        // The values stay in the session, so the store made after a restart loads what the
        // previous one wrote.
        store_ = std::make_unique<SaveStore>(std::make_unique<HeldValuesBackend>(memory_values_),
                                             report);
        if (options_.no_save_file) report(*options_.no_save_file);
        return;
    }
    auto opened = SqliteStoreBackend::open(*options_.save);
    // A status here does not stop the start: it is shown as a warning and a notice, and the
    // backend that came with it is used.
    if (opened.status) report(*opened.status);
    store_ = std::make_unique<SaveStore>(std::move(opened.backend), report);
}

void Session::report(const SaveStatus& status) {
    if (backends_.warn) backends_.warn(status.message);
    notices_->show(save_notice(status));
}

std::optional<std::string> Session::start() {
    auto settings = load_settings(options_.assets);
    if (!settings) return settings.error();
    settings_ = *settings;
    // The option overrides what the settings say. restart() does not load the settings again, so
    // this choice holds for later games too.
    settings_.ads_enabled = options_.ads;
    open_store();
    return start_game();
}

std::optional<std::string> Session::start_game() {
    // Comes first because the choice of ads backend below depends on whether house_ads_ was made.
    if (auto problem = make_house_ads()) return problem;
    SceneFactory factory = [this](std::string_view name, Runtime& runtime) {
        return scenes_.load(name, runtime);
    };
    AdsBackend& ads = house_ads_ ? *house_ads_ : backends_.ads;
    // The services refer to objects the session owns, so those must not be replaced while a game
    // is alive; restart() ends the game before it opens a new store.
    Services services{*store_, backends_.sound, backends_.browser, ads, settings_, backends_.warn};
    if (house_ads_) services.overlay = &house_ads_->overlay();
    services.notices = &notices_->layer();
    services.can_quit = options_.can_quit;
    services.player = options_.player;
    game_ = std::make_unique<Game>(factory, std::move(services));
    return game_->start(options_.first_scene);
}

// A fresh backend for every start, as a restarted process would have.
std::optional<std::string> Session::make_house_ads() {
    house_ads_.reset();
    if (!options_.house_ads || !settings_.ads_enabled) return std::nullopt;
    auto table = load_house_ad_table(assets_);
    if (!table) return table.error();
    house_ads_ = std::make_unique<HouseAds>(std::move(*table), backends_.warn);
    return std::nullopt;
}

// Needs a game and a store from an earlier start, as it uses both without a check. The order
// matters: the player's settings are read before the game goes, the game ends before its store,
// and uncommitted changes are discarded before the store closes, so the next game begins from what
// was committed.
std::optional<std::string> Session::restart() {
    // The player's settings belong to the machine, not the run: they outlive it.
    options_.player = game_->player_settings();
    game_.reset();
    store_->discard_uncommitted();
    store_.reset();
    open_store();
    return start_game();
}

void Session::quit() {
    // The check lets quit() be called before a store was opened. The game itself is left alone, so
    // the caller has to stop ticking it.
    if (store_) store_->commit();
}

}  // namespace yashiki
