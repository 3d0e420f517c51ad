// The player's settings file on a desktop: one JSON object under the XDG
// config folder ($XDG_CONFIG_HOME/yashiki/settings.json, else
// ~/.config/yashiki/settings.json), apart from the save store, whose keys are
// the progress alone. A file that cannot be read as settings is reported,
// naming the file and the field, and left as it is: the game starts with the
// usual settings and does not write over it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/player_settings.h"

namespace yashiki {

// The file for this user, from XDG_CONFIG_HOME or HOME (null when unset); a
// relative or empty value is ignored, as the convention asks.
std::filesystem::path player_settings_path_for(const char* xdg_config_home, const char* home);
std::filesystem::path default_player_settings_path();

struct LoadedPlayerSettings {
    PlayerSettings settings;
    // What is wrong with the file: it is then never written.
    std::optional<std::string> problem;
};

// A missing file gives the usual settings and no problem.
LoadedPlayerSettings load_player_settings(const std::filesystem::path& file);

// Writes the whole file anew (a temporary file renamed over it, so a crash
// leaves the old one or the new one); an error message, or nothing.
std::optional<std::string> save_player_settings(const std::filesystem::path& file,
                                                const PlayerSettings& settings);

}  // namespace yashiki
