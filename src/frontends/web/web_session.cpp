// Assembling the browser's game session.
#include "frontends/web/web_session.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "frontends/web/text_store_backend.h"
#include "game/components.h"

namespace yashiki::web {

// Builds a playable game from an assets folder and the services the page supplies. The constructor
// only registers the component types; start() does the rest in order: settings, advert table, save
// store, then the Game, returning the first error it meets. The Game is wired to the store,
// adverts and notices that the session owns, so they must exist before it is made.
Expected<Settings> read_settings(const std::filesystem::path& assets) {
    std::filesystem::path file = assets / "settings.json";
    std::ifstream in(file);
    if (!in) return Error{file.string() + ": cannot be read"};
    // The false argument makes a syntax error come back as a discarded value instead of an
    // exception, which the next check turns into an error.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return Error{file.string() + ": is not a JSON object of settings"};
    Settings settings;
    for (auto& [key, value] : json.items()) {
        if (!value.is_string())
            return Error{file.string() + ": setting \"" + key + "\" must be a string"};
        settings.values[key] = value.get<std::string>();
    }
    return settings;
}

WebSession::WebSession(std::filesystem::path assets, WebServices services)
    : services_(std::move(services)), assets_(std::move(assets)), scenes_(registry_, assets_) {
    register_game_components(registry_);
}

void WebSession::open_store() {
    auto opened = TextStoreBackend::open(services_.storage);
    // The callback below belongs to a store that does not exist yet, so a status from opening has
    // to be reported by hand.
    if (opened.status) report(*opened.status);
    store_ = std::make_unique<SaveStore>(std::move(opened.backend),
                                         [this](const SaveStatus& status) { report(status); });
}

void WebSession::report(const SaveStatus& status) {
    if (services_.warn) services_.warn(status.message);
    notices_.show(save_notice(status));
}

std::optional<std::string> WebSession::start(std::string_view first_scene) {
    auto settings = read_settings(assets_.root());
    if (!settings) return settings.error();
    auto table = load_house_ad_table(assets_);
    if (!table) return table.error();
    ads_ = std::make_unique<HouseAds>(std::move(*table), services_.warn);
    open_store();
    // The factory keeps a pointer to this session, so the session must stay at the same address
    // while the Game lives.
    SceneFactory factory = [this](std::string_view name, Runtime& runtime) {
        return scenes_.load(name, runtime);
    };
    Services services{*store_, services_.sound, services_.browser,
                      *ads_,   *settings,       services_.warn};
    services.overlay = &ads_->overlay();
    services.notices = &notices_.layer();
    game_ = std::make_unique<Game>(factory, std::move(services));
    return game_->start(first_scene);
}

}  // namespace yashiki::web
