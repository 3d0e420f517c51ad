// SqliteStoreBackend::open, the recovery around opening the save file: a file
// that cannot be a store is kept aside under a new name, never deleted, and a
// fresh store takes its place; when even that fails, play goes on in memory.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

// Why a file that is fine cannot be written, for a problem that does not say.
SaveCause cause_at(const fs::path& file, SaveCause given) {
    if (given != SaveCause::Unusable) return given;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const auto refused = [](const fs::path& path) {
        return access(path.c_str(), W_OK) != 0 &&
               (errno == EACCES || errno == EROFS || errno == EPERM);
    };
    const bool read_only = refused(folder) || (taken(file) && refused(file));
    return read_only ? SaveCause::ReadOnly : given;
}

const char* what_to_do(SaveCause cause) {
    switch (cause) {
        case SaveCause::ReadOnly:
            return "make the file and its folder writable, then start the game again";
        case SaveCause::DiskFull:
            return "free some space on its disk, then start the game again";
        case SaveCause::Locked:
            return "close the program that holds it, then start the game again";
        default:
            return "start the game with --save FILE to save elsewhere";
    }
}

// Play from memory, starting from what the file holds when it can be read, so
// that a save that cannot be written still continues where it was left.
SqliteStoreBackend::OpenResult from_memory(const fs::path& file, SaveEvent event, SaveCause cause,
                                           const std::string& why) {
    auto read = SqliteStoreBackend::open_file(file, SqliteStoreBackend::Access::Read);
    StoreValues values = read.store ? read.store->load() : StoreValues{};
    std::string message = why + ". Progress made here will be kept only until the game closes";
    if (!read.store && taken(file)) message += " (the save in it could not be read either)";
    if (event == SaveEvent::NotKept) message += std::string("; ") + what_to_do(cause);
    if (event == SaveEvent::InUse) message += "; play in that window, or close it and start again";
    return {std::make_unique<MemoryStoreBackend>(std::move(values)),
            SaveStatus{event, cause, message + "."}};
}

// A save that cannot be opened to write for now, on a full disk or under
// another program's lock: play goes on from what could be read, and every
// write tries the file again, so saving starts once the disk lets it.
class ReopeningBackend final : public StoreBackend {
  public:
    ReopeningBackend(fs::path file, SaveLock lock, StoreValues values, WriteError why)
        : file_(std::move(file)),
          lock_(std::move(lock)),
          values_(std::move(values)),
          why_(std::move(why)) {}

    StoreValues load() override { return values_; }
    bool refusing() const override { return true; }
    std::optional<WriteError> write(const StoreChanges& changes) override {
        if (!store_) {
            auto opened = SqliteStoreBackend::open_file(file_);
            if (!opened.store || opened.store->read_only()) return why_;
            opened.store->keep_lock(std::move(lock_));
            store_ = std::move(opened.store);
        }
        return store_->write(changes);
    }

  private:
    fs::path file_;
    SaveLock lock_;
    StoreValues values_;
    WriteError why_;
    std::unique_ptr<SqliteStoreBackend> store_;
};

SqliteStoreBackend::OpenResult reopening(const fs::path& file, SaveLock lock, SaveCause cause,
                                         const std::string& why) {
    auto read = SqliteStoreBackend::open_file(file, SqliteStoreBackend::Access::Read);
    StoreValues values = read.store ? read.store->load() : StoreValues{};
    const std::string message = why + ". Progress is kept in memory and saved once it can be";
    return {std::make_unique<ReopeningBackend>(file, std::move(lock), std::move(values),
                                               WriteError{cause, why}),
            SaveStatus{SaveEvent::Failing, cause, message + "."}};
}

SqliteStoreBackend::OpenResult in_memory(const std::string& why, SaveCause cause) {
    return {std::make_unique<MemoryStoreBackend>(),
            SaveStatus{SaveEvent::NotKept, cause,
                       why + ". Progress will be kept only until the game closes."}};
}

}  // namespace

SqliteStoreBackend::OpenResult SqliteStoreBackend::open(const fs::path& file) {
    const std::string where = "The save file " + file.string();
    std::error_code no_folder;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), no_folder);
    SaveLock lock = SaveLock::take(file);
    if (lock.state() == SaveLock::State::HeldElsewhere) {
        return from_memory(file, SaveEvent::InUse, SaveCause::None,
                           where + ": this save is open in another Yashiki window");
    }
    if (lock.state() == SaveLock::State::Unavailable) {
        const SaveCause cause = cause_at(file, SaveCause::Unusable);
        return from_memory(
            file, SaveEvent::NotKept, cause,
            where + " cannot be used: its lock cannot be taken (" + lock.problem() + ")");
    }
    FileResult first = open_file(file);
    if (first.store && first.store->read_only()) {
        return from_memory(file, SaveEvent::NotKept, SaveCause::ReadOnly, where + " is read-only");
    }
    if (first.store) {
        first.store->keep_lock(std::move(lock));
        OpenResult result{std::move(first.store), std::nullopt};
        if (first.warning) {
            result.status = SaveStatus{SaveEvent::PartlyRead, SaveCause::None,
                                       where + ": " + *first.warning + "."};
        }
        return result;
    }
    const std::string& what = first.problem.what;
    const SaveCause passing = first.problem.cause;
    if (!first.problem.damaged && (passing == SaveCause::DiskFull || passing == SaveCause::Locked))
        return reopening(file, std::move(lock), passing, where + " cannot be opened: " + what);
    if (!first.problem.damaged || !taken(file)) {
        const SaveCause cause = cause_at(file, first.problem.cause);
        return from_memory(file, SaveEvent::NotKept, cause, where + " cannot be used: " + what);
    }
    const Aside aside = keep_aside(file);
    if (!aside.error.empty()) {
        return in_memory(where + " is not a valid save (" + what + "), and " + aside.error,
                         cause_at(file, SaveCause::Unusable));
    }
    const std::string kept = where + " is not a valid save (" + what + "). It was kept as " +
                             aside.path.string() + " and a new save was started";
    FileResult fresh = open_file(file);
    if (!fresh.store) {
        return in_memory(kept + ", but a new one could not be created: " + fresh.problem.what,
                         cause_at(file, fresh.problem.cause));
    }
    fresh.store->keep_lock(std::move(lock));
    return {std::move(fresh.store), SaveStatus{SaveEvent::KeptAside, SaveCause::None, kept + "."}};
}

}  // namespace yashiki
