// default_save_path: the per-user save file location.
#include "platform/save_location.h"

#include <cstdlib>

namespace yashiki {

namespace fs = std::filesystem;

namespace {

// Null is tested first, since a path cannot be built from it; an empty value fails as not
// absolute.
bool usable(const char* folder) {
    return folder && fs::path(folder).is_absolute();
}

}  // namespace

fs::path save_path_for(const char* xdg_data_home, const char* home) {
    // A usable XDG_DATA_HOME wins over HOME: "/data" gives /data/yashiki/save.db.
    if (usable(xdg_data_home)) return fs::path(xdg_data_home) / "yashiki" / "save.db";
    if (usable(home)) return fs::path(home) / ".local" / "share" / "yashiki" / "save.db";
    return "yashiki-save.db";
}

fs::path default_save_path() {
    return save_path_for(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace yashiki
