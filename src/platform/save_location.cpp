// default_save_path: the per-user save file location.
#include "platform/save_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace yashiki {

namespace fs = std::filesystem;

namespace {

// An empty string is not an absolute path, so this one test turns away unset, empty and relative
// values alike.
bool usable(const char* folder) {
    return folder && fs::path(folder).is_absolute();
}

}  // namespace

std::optional<fs::path> save_path_for(const char* xdg_data_home, const char* home,
                                      const char* password_home) {
    if (usable(xdg_data_home)) return fs::path(xdg_data_home) / "yashiki" / "save.db";
    // HOME is tried first: with HOME "games" and a password entry of "/home/ana", the relative one
    // is passed over and the save is /home/ana/.local/share/yashiki/save.db.
    for (const char* folder : {home, password_home})
        if (usable(folder)) return fs::path(folder) / ".local" / "share" / "yashiki" / "save.db";
    return std::nullopt;
}

std::optional<fs::path> password_home() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no size to suggest, hence the starting guess.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 4096);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    // ERANGE means the entry did not fit. Doubling stops at 1 MiB, and an ERANGE still standing
    // then ends as no home below.
    while ((error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (error != 0 || found == nullptr || found->pw_dir == nullptr) return std::nullopt;
    // pw_dir points into `buffer`, so the path must copy it before returning.
    return fs::path(found->pw_dir);
}

std::optional<fs::path> default_save_path() {
    const std::optional<fs::path> home = password_home();
    const std::string from_passwords = home ? home->string() : std::string();
    return save_path_for(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                         home ? from_passwords.c_str() : nullptr);
}

}  // namespace yashiki
