// Reading the house adverts' table.
#include "platform/house_ad_table.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

namespace yashiki {

namespace {

using Json = nlohmann::json;

// The top-level keys the table may hold; unknown_key() spells the same three in its message, so a
// new key goes in both.
constexpr std::string_view kKeys[] = {"close", "banners", "interstitials"};

// Reports problems as "FILE: KEY: what is wrong".
struct Reader {
    AssetLibrary& assets;
    std::string file;

    Error error(std::string_view key, std::string_view problem) const {
        return Error{file + ": " + std::string(key) + ": " + std::string(problem)};
    }

    // Takes any JSON value, so a missing key passed in as null is reported like a wrong type.
    Expected<const Picture*> picture(std::string_view key, const Json& value) const {
        if (!value.is_string()) return error(key, "must be a picture path under the assets folder");
        auto picture = assets.picture(value.get<std::string>());
        if (!picture) return error(key, picture.error());
        return *picture;
    }

    std::optional<Error> units(std::string_view key, const Json& json,
                               HouseAdTable::Units& into) const {
        // A missing section is no error: its map stays empty, and every unit asked of it then
        // counts as unlisted.
        if (!json.contains(key)) return std::nullopt;
        const Json& section = json.at(key);
        if (!section.is_object())
            return error(key, "must be an object of unit identifiers and pictures");
        for (auto& [unit, value] : section.items()) {
            // A bad unit is reported by its path, so "home" under banners reads "banners/home" in
            // the message.
            auto picture = this->picture(std::string(key) + "/" + unit, value);
            // The message already names the file and key; passing it through error() again would
            // prefix both twice.
            if (!picture) return Error{picture.error()};
            into.emplace(unit, *picture);
        }
        return std::nullopt;
    }
};

// Without this check a misspelt section such as "banner" would pass silently, since units()
// accepts a missing one.
std::optional<Error> unknown_key(const Reader& reader, const Json& json) {
    for (auto& [key, value] : json.items())
        if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
            return reader.error(key, "unknown key; the keys are close, banners, interstitials");
    return std::nullopt;
}

}  // namespace

Expected<HouseAdTable> load_house_ad_table(AssetLibrary& assets) {
    Reader reader{assets, (assets.root() / HouseAdTable::kFile).string()};
    std::ifstream in(reader.file);
    if (!in) return Error{reader.file + ": cannot be read"};
    // With exceptions turned off, malformed text yields a discarded value, which the next test
    // turns into an error. That test must come before value(), which throws on anything but an
    // object.
    Json json = Json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return Error{reader.file + ": is not a JSON object"};
    if (auto problem = unknown_key(reader, json)) return *problem;
    HouseAdTable table;
    // Unlike the two sections, the close picture is required: a missing key becomes null, which
    // picture() refuses.
    auto close = reader.picture("close", json.value("close", Json()));
    if (!close) return Error{close.error()};
    table.close = *close;
    if (auto problem = reader.units("banners", json, table.banners)) return *problem;
    if (auto problem = reader.units("interstitials", json, table.interstitials)) return *problem;
    return table;
}

}  // namespace yashiki
