// Reading and writing the player's settings file.
#include "host/player_settings_file.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <tuple>

namespace yashiki {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Finds, reads and writes the player's settings as JSON. Loading is all or nothing: each key goes
// through read_field into a fresh PlayerSettings, and the first bad or unknown one returns a
// problem with the usual settings untouched. Saving goes through to_json, whose keys and shapes
// must stay ones that read_field accepts, or the next load would refuse the file.
bool usable(const char* folder) {
    return folder != nullptr && fs::path(folder).is_absolute();
}

std::optional<int> whole_number(const json& value, int lowest, int highest) {
    // A number written with a fraction is refused, even 50.0, because the JSON library stores it
    // as floating point.
    if (!value.is_number_integer()) return std::nullopt;
    // Compared at full width before narrowing: 4294967297 cast straight to a 32-bit int would
    // become 1 and pass the range check.
    auto n = value.get<long long>();
    if (n < lowest || n > highest) return std::nullopt;
    return static_cast<int>(n);
}

// The problem with one field, or nothing once it is read into `settings`.
std::optional<std::string> read_volume(const json& value, int& volume) {
    auto n = whole_number(value, 0, PlayerSettings::kLoudest);
    if (!n) return "must be a whole number from 0 to " + std::to_string(PlayerSettings::kLoudest);
    volume = *n;
    return std::nullopt;
}

std::optional<std::string> read_flag(const json& value, bool& flag) {
    if (!value.is_boolean()) return "must be true or false";
    flag = value.get<bool>();
    return std::nullopt;
}

std::optional<std::string> read_window(const json& value, std::optional<WindowFrame>& window) {
    constexpr int kFar = 1 << 20;
    // Exactly four members here, and all four names found below, together mean that no unknown
    // member can slip in.
    if (!value.is_object() || value.size() != 4)
        return "must be an object of x, y, width and height in pixels";
    WindowFrame frame;
    for (auto [name, field, lowest] : {std::tuple{"x", &frame.x, -kFar},
                                       {"y", &frame.y, -kFar},
                                       {"width", &frame.width, 1},
                                       {"height", &frame.height, 1}}) {
        // contains() has to come first, because reading a missing key from a const JSON object is
        // undefined.
        auto n = value.contains(name) ? whole_number(value[name], lowest, kFar) : std::nullopt;
        if (!n) return "must be an object of x, y, width and height in pixels";
        *field = *n;
    }
    // Assigned only once all four numbers are good, so a half-read frame never reaches the
    // settings.
    window = frame;
    return std::nullopt;
}

std::optional<std::string> read_field(const std::string& key, const json& value,
                                      PlayerSettings& settings) {
    if (key == "music_volume") return read_volume(value, settings.music_volume);
    if (key == "sound_volume") return read_volume(value, settings.sound_volume);
    if (key == "muted") return read_flag(value, settings.muted);
    if (key == "fullscreen") return read_flag(value, settings.fullscreen);
    if (key == "window") return read_window(value, settings.window);
    return std::string("is not a setting (music_volume, sound_volume, muted, fullscreen, window)");
}

json to_json(const PlayerSettings& settings) {
    json out = {{"music_volume", settings.music_volume},
                {"sound_volume", settings.sound_volume},
                {"muted", settings.muted},
                {"fullscreen", settings.fullscreen}};
    // With no window the key is left out and not written as null, which read_window would refuse.
    if (const auto& w = settings.window)
        out["window"] = {{"x", w->x}, {"y", w->y}, {"width", w->width}, {"height", w->height}};
    return out;
}

}  // namespace

fs::path player_settings_path_for(const char* xdg_config_home, const char* home) {
    if (usable(xdg_config_home)) return fs::path(xdg_config_home) / "yashiki" / "settings.json";
    if (usable(home)) return fs::path(home) / ".config" / "yashiki" / "settings.json";
    return "yashiki-settings.json";
}

fs::path default_player_settings_path() {
    return player_settings_path_for(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

LoadedPlayerSettings load_player_settings(const fs::path& file) {
    LoadedPlayerSettings loaded;
    std::error_code ec;
    // Only a definite "not there" counts as a missing file. If the lookup itself failed, `ec` is
    // set and the code goes on to open the file, so that trouble is reported as a problem.
    if (!fs::exists(file, ec) && !ec) return loaded;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        loaded.problem = file.string() + ": cannot be read";
        return loaded;
    }
    json document = json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        loaded.problem = file.string() + ": is not a JSON object of settings";
        return loaded;
    }
    // Keys absent from the file keep the values PlayerSettings starts with.
    PlayerSettings read;
    for (const auto& [key, value] : document.items()) {
        if (auto problem = read_field(key, value, read)) {
            loaded.problem = file.string() + ": \"" + key + "\" " + *problem;
            return loaded;
        }
    }
    loaded.settings = read;
    return loaded;
}

std::optional<std::string> save_player_settings(const fs::path& file,
                                                const PlayerSettings& settings) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) return file.parent_path().string() + ": cannot be made: " + ec.message();
    // The temporary file sits beside the real one, so the rename stays within one folder.
    fs::path temporary = file;
    temporary += ".new";
    {
        // The inner block closes the stream before the rename. Flushing before the check brings
        // out write errors, such as a full disk, that would otherwise stay hidden in the buffer.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << to_json(settings).dump(2) << '\n';
        out.flush();
        if (!out) {
            fs::remove(temporary, ec);
            return temporary.string() + ": cannot be written";
        }
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        // The message is kept first because the remove below reuses `ec` and would overwrite the
        // reason.
        std::string why = ec.message();
        fs::remove(temporary, ec);
        return file.string() + ": cannot be written: " + why;
    }
    return std::nullopt;
}

}  // namespace yashiki
