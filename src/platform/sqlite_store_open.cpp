// SqliteStoreBackend::open, the recovery around opening the save file: a file
// that cannot be a store is kept aside under a new name, never deleted, and a
// fresh store takes its place; when even that fails, play goes on in memory.
#include <algorithm>
#include <ctime>
#include <iterator>
#include <system_error>

#include "platform/sqlite_store.h"

namespace yashiki {

namespace fs = std::filesystem;

namespace {

// The files SQLite keeps next to a store; they travel with it when it moves.
constexpr const char* kCompanions[] = {"", "-wal", "-shm", "-journal"};
// Names tried for files kept aside within the same second; running out means
// something keeps damaging the store, and the game stops keeping copies.
constexpr int kMaxAsideNames = 100;

fs::path with_suffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

bool taken(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name next to `file` that neither it nor any of its companions uses yet.
std::optional<fs::path> free_aside_name(const fs::path& file) {
    const fs::path base = with_suffix(file, ".damaged-" + timestamp());
    for (int n = 1; n <= kMaxAsideNames; ++n) {
        const fs::path candidate = n == 1 ? base : with_suffix(base, "-" + std::to_string(n));
        const auto used = [&](const char* suffix) { return taken(with_suffix(candidate, suffix)); };
        if (std::none_of(std::begin(kCompanions), std::end(kCompanions), used)) return candidate;
    }
    return std::nullopt;
}

// Moves `from` to `to`, failing rather than replacing anything already at `to`.
std::error_code move_without_replacing(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_hard_link(from, to, error);
    if (!error) {
        fs::remove(from, error);
        return error;
    }
    if (error == std::errc::file_exists) return error;
    // A file system without hard links: the name was free a moment ago, and
    // only this process opens the store.
    if (taken(to)) return std::make_error_code(std::errc::file_exists);
    fs::rename(from, to, error);
    return error;
}

struct Aside {
    fs::path path;
    std::string error;
};

Aside keep_aside(const fs::path& file) {
    const auto target = free_aside_name(file);
    if (!target) return {{}, "no free name was left to keep it under"};
    for (const char* suffix : kCompanions) {
        const fs::path from = with_suffix(file, suffix);
        if (!taken(from)) continue;
        if (auto error = move_without_replacing(from, with_suffix(*target, suffix))) {
            return {{}, "it could not be moved aside (" + error.message() + ")"};
        }
    }
    return {*target, {}};
}

SqliteStoreBackend::OpenResult in_memory(const std::string& why) {
    return {std::make_unique<MemoryStoreBackend>(),
            why + ". Progress will be kept only until the game closes."};
}

}  // namespace

SqliteStoreBackend::OpenResult SqliteStoreBackend::open(const fs::path& file) {
    const std::string where = "The save file " + file.string();
    FileResult first = open_file(file);
    if (first.store) {
        OpenResult result{std::move(first.store), std::nullopt};
        if (first.warning) result.warning = where + ": " + *first.warning + ".";
        return result;
    }
    const std::string& what = first.problem.what;
    if (!first.problem.damaged || !taken(file)) {
        return in_memory(where + " cannot be used: " + what);
    }
    const Aside aside = keep_aside(file);
    if (!aside.error.empty()) {
        return in_memory(where + " is not a valid save (" + what + "), and " + aside.error);
    }
    const std::string kept = where + " is not a valid save (" + what + "). It was kept as " +
                             aside.path.string() + " and a new save was started";
    FileResult fresh = open_file(file);
    if (!fresh.store) {
        return in_memory(kept + ", but a new one could not be created: " + fresh.problem.what);
    }
    return {std::move(fresh.store), kept + "."};
}

}  // namespace yashiki
