// Where the save file lives on a desktop: the per-user data folder that the
// XDG base-directory convention names.
#pragma once

#include <filesystem>

namespace yashiki {

// The save file for this user, from XDG_DATA_HOME or HOME.
std::filesystem::path default_save_path();

// The same, from given variable values (null when unset), so it can be tested
// without touching the process environment. A relative or empty value is
// ignored, as the convention asks; with neither, the file sits in the
// working folder.
std::filesystem::path save_path_for(const char* xdg_data_home, const char* home);

}  // namespace yashiki
