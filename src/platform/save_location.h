// Where the save file lives on a desktop: the per-user data folder that the
// XDG base-directory convention names.
#pragma once

#include <filesystem>
#include <optional>

namespace yashiki {

// The save file for this user, from XDG_DATA_HOME, HOME, or else the home
// folder the password database gives; none when there is no home at all.
std::optional<std::filesystem::path> default_save_path();

// The same, from given values (null when unset), so it can be tested without
// touching the process environment. A relative or empty value is ignored, as
// the convention asks. The save never falls back to the working folder: a
// file there would follow wherever the game happens to be started.
std::optional<std::filesystem::path> save_path_for(const char* xdg_data_home, const char* home,
                                                   const char* password_home);

// This user's home folder in the password database; none when it has no entry.
std::optional<std::filesystem::path> password_home();

}  // namespace yashiki
