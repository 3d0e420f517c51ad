// SqliteStoreBackend: opening and checking one store file, reading its rows
// once, and writing each frame's changes in one transaction.
#include "platform/sqlite_store.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

namespace yashiki {

namespace fs = std::filesystem;

namespace {

using Problem = SqliteStoreBackend::Problem;

// Bumped whenever the table layout changes. A file from a newer game is not
// read, since its rows may not mean what this version thinks they mean.
constexpr int kSchemaVersion = 1;
constexpr const char* kCreateTable =
    "CREATE TABLE progress (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID";
// While the file opens, before play: long enough to outwait another
// program's short transaction. Play itself never waits on a lock.
constexpr int kOpenBusyMilliseconds = 250;
// The log's file is cut back to this after a checkpoint that could not empty it.
constexpr const char* kJournalSizeLimit = "PRAGMA journal_size_limit = 32768";

// Errors that speak against the file's contents. Anything else (locked,
// read-only, full, unreadable) says nothing about the save in it, so the file
// is left where it is for a later run.
bool is_damage(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

// What an error means for the player; errno tells a full disk from other
// input/output errors, which SQLite reports alike.
SaveCause cause_of(int code, int system_errno) {
    switch (code & 0xff) {
        case SQLITE_FULL:
            return SaveCause::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return SaveCause::Locked;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return SaveCause::ReadOnly;
        default:
            break;
    }
    if (system_errno == ENOSPC || system_errno == EDQUOT) return SaveCause::DiskFull;
    if (system_errno == EROFS || system_errno == EACCES || system_errno == EPERM)
        return SaveCause::ReadOnly;
    return SaveCause::Unusable;
}

Problem sqlite_problem(sqlite3* db, int code) {
    return Problem{sqlite3_errmsg(db), is_damage(code), cause_of(code, sqlite3_system_errno(db))};
}

std::optional<Problem> exec(sqlite3* db, const char* sql) {
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return sqlite_problem(db, code);
    return std::nullopt;
}

std::optional<Problem> prepare(sqlite3* db, const char* sql, SqliteStatement& out) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    out.reset(raw);
    if (code != SQLITE_OK) return sqlite_problem(db, code);
    return std::nullopt;
}

// The first column of the first row a query yields.
struct Answer {
    sqlite3_int64 number = 0;
    std::string text;
    std::optional<Problem> problem;
};

Answer ask(sqlite3* db, const char* sql) {
    Answer answer;
    SqliteStatement statement;
    if ((answer.problem = prepare(db, sql, statement))) return answer;
    const int code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) {
        answer.number = sqlite3_column_int64(statement.get(), 0);
        const unsigned char* text = sqlite3_column_text(statement.get(), 0);
        if (text) answer.text = reinterpret_cast<const char*>(text);
    } else if (code != SQLITE_DONE) {
        answer.problem = sqlite_problem(db, code);
    }
    return answer;
}

// What a file holds before anything is written to it.
struct Inspection {
    bool fresh = false;  // an empty database, ready for the table
    std::optional<Problem> problem;
};

std::string unreadable_format(sqlite3_int64 version) {
    return "it is in save format " + std::to_string(version) +
           ", which this version of the game cannot read (it reads format " +
           std::to_string(kSchemaVersion) + ")";
}

Inspection inspect_schema(sqlite3* db) {
    Inspection found;
    const Answer version = ask(db, "PRAGMA user_version");
    const Answer tables = ask(db, "SELECT count(*) FROM sqlite_schema");
    const Answer columns = ask(db,
                               "SELECT count(*) FROM pragma_table_info('progress') "
                               "WHERE name IN ('key', 'value')");
    for (const Answer* answer : {&version, &tables, &columns}) {
        if (answer->problem) {
            found.problem = answer->problem;
            return found;
        }
    }
    if (version.number == 0 && tables.number == 0) {
        found.fresh = true;
    } else if (version.number == 0) {
        found.problem = Problem{"it holds other tables, not saved progress", true};
    } else if (version.number != kSchemaVersion) {
        found.problem = Problem{unreadable_format(version.number), true};
    } else if (columns.number != 2) {
        found.problem = Problem{"it has no table of saved progress", true};
    }
    return found;
}

std::optional<Problem> create_schema(sqlite3* db) {
    if (auto problem = exec(db, kCreateTable)) return problem;
    const std::string version = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
    return exec(db, version.c_str());
}

// Runs a statement that yields no rows, leaving it ready for its next use;
// its result code.
int step(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    return code;
}

int count_log_pages(void* pages, sqlite3*, const char*, int count) {
    *static_cast<int*>(pages) = count;
    return SQLITE_OK;
}

// "file:" followed by the path with everything but plain characters escaped.
std::string file_uri(const fs::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}

// Whether the file's log holds any commit.
bool has_log(const fs::path& file) {
    std::error_code error;
    fs::path log = file;
    log += "-wal";
    const auto size = fs::file_size(log, error);
    return !error && size > 0;
}

int open_db(const fs::path& file, SqliteStoreBackend::Access access, bool as_is, sqlite3** db) {
    if (access == SqliteStoreBackend::Access::Write)
        return sqlite3_open_v2(file.c_str(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                               nullptr);
    if (!as_is) return sqlite3_open_v2(file.c_str(), db, SQLITE_OPEN_READONLY, nullptr);
    const std::string uri = file_uri(file) + "?immutable=1";
    return sqlite3_open_v2(uri.c_str(), db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
}

}  // namespace

void SqliteCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void SqliteCloser::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStoreBackend::SqliteStoreBackend(fs::path file, SqliteDb db)
    : file_(std::move(file)), db_(std::move(db)) {}

SqliteStoreBackend::~SqliteStoreBackend() = default;

SqliteStoreBackend::FileResult SqliteStoreBackend::open_file(const fs::path& file, Access access) {
    FileResult result = open_as(file, access, false);
    // A save in a folder that cannot be written, or on a full disk, may lack
    // the shared-memory file SQLite reads its log through. With no log to
    // read, the file alone holds every commit, and is read as it is.
    if (access == Access::Read && !result.store && !result.problem.damaged && !has_log(file))
        return open_as(file, access, true);
    return result;
}

SqliteStoreBackend::FileResult SqliteStoreBackend::open_as(const fs::path& file, Access access,
                                                           bool as_is) {
    FileResult result;
    std::error_code error;
    if (access == Access::Write && file.has_parent_path())
        fs::create_directories(file.parent_path(), error);
    if (error) {
        result.problem = {"cannot create its folder: " + error.message(), false,
                          cause_of(SQLITE_CANTOPEN, error.value())};
        return result;
    }
    sqlite3* raw = nullptr;
    const int code = open_db(file, access, as_is, &raw);
    SqliteDb db(raw);
    if (code != SQLITE_OK) {
        result.problem = raw ? sqlite_problem(raw, code)
                             : Problem{sqlite3_errstr(code), false, SaveCause::Unusable};
        return result;
    }
    std::unique_ptr<SqliteStoreBackend> store(new SqliteStoreBackend(file, std::move(db)));
    if (auto problem = store->start(access)) {
        result.problem = std::move(*problem);
        return result;
    }
    result.warning = store->skipped_warning();
    result.store = std::move(store);
    return result;
}

std::optional<Problem> SqliteStoreBackend::start(Access access) {
    sqlite3* db = db_.get();
    sqlite3_busy_timeout(db, kOpenBusyMilliseconds);
    // Until the file proves to be a store, it and its log stay exactly as
    // found, so that the copy kept aside is the file as it was. A file opened
    // to read stays so.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const Inspection found = inspect_schema(db);
    if (found.problem) return found.problem;
    if (auto problem = check_integrity()) return problem;
    if (access == Access::Read) return read_rows();
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // SQLite falls back to reading only when the file is write-protected; such
    // a store still loads, and its writes fail and are reported then.
    if (sqlite3_db_readonly(db, "main") != 1) {
        if (auto problem = prepare_for_writing(found.fresh)) return problem;
    } else if (found.fresh) {
        return Problem{"it is read-only and holds no save yet", false};
    }
    if (auto problem = read_rows()) return problem;
    if (auto problem = prepare_statements()) return problem;
    sqlite3_busy_timeout(db, 0);
    // Checkpoints run from write(), when the log has grown, without waiting.
    sqlite3_wal_hook(db, count_log_pages, &log_pages_);
    return std::nullopt;
}

bool SqliteStoreBackend::read_only() const {
    return sqlite3_db_readonly(db_.get(), "main") == 1;
}

std::optional<Problem> SqliteStoreBackend::prepare_for_writing(bool fresh) {
    sqlite3* db = db_.get();
    // The write-ahead log makes each commit atomic without syncing the main
    // file; NORMAL keeps every completed commit safe from a killed process.
    if (auto problem = exec(db, "PRAGMA journal_mode = WAL")) return problem;
    if (auto problem = exec(db, "PRAGMA synchronous = NORMAL")) return problem;
    if (auto problem = exec(db, kJournalSizeLimit)) return problem;
    if (!fresh) return std::nullopt;
    // Checked again under the write lock, in case another start got there first.
    if (auto problem = exec(db, "BEGIN IMMEDIATE")) return problem;
    Inspection found = inspect_schema(db);
    if (!found.problem && found.fresh) found.problem = create_schema(db);
    if (found.problem) {
        exec(db, "ROLLBACK");
        return found.problem;
    }
    return exec(db, "COMMIT");
}

std::optional<Problem> SqliteStoreBackend::check_integrity() {
    // The full check, not quick_check: it also finds rows out of key order,
    // which read back fine but hide from lookups, so writes would duplicate
    // them. The store holds about a hundred rows, so it costs next to nothing.
    const Answer check = ask(db_.get(), "PRAGMA integrity_check");
    if (check.problem) return check.problem;
    if (check.text != "ok") return Problem{"its contents are damaged (" + check.text + ")", true};
    return std::nullopt;
}

std::optional<Problem> SqliteStoreBackend::read_rows() {
    SqliteStatement select;
    if (auto problem = prepare(db_.get(), "SELECT key, value FROM progress", select)) {
        return problem;
    }
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        read_row(select.get());
    }
    if (code != SQLITE_DONE) return sqlite_problem(db_.get(), code);
    return std::nullopt;
}

void SqliteStoreBackend::read_row(sqlite3_stmt* select) {
    if (sqlite3_column_type(select, 0) != SQLITE_TEXT) return skip_row("a key that is not text");
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    std::string key(text, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    if (sqlite3_column_type(select, 1) != SQLITE_INTEGER) {
        return skip_row("key \"" + key + "\" holds something other than an integer");
    }
    const sqlite3_int64 value = sqlite3_column_int64(select, 1);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return skip_row("key \"" + key + "\" holds " + std::to_string(value) +
                        ", outside the 32-bit range");
    }
    loaded_.insert_or_assign(std::move(key), static_cast<std::int32_t>(value));
}

void SqliteStoreBackend::skip_row(std::string why) {
    if (skipped_rows_++ == 0) first_skipped_ = std::move(why);
}

std::optional<std::string> SqliteStoreBackend::skipped_warning() const {
    if (skipped_rows_ == 0) return std::nullopt;
    return std::to_string(skipped_rows_) + " saved value(s) could not be read and were ignored (" +
           first_skipped_ + (skipped_rows_ > 1 ? ", among others)" : ")");
}

std::optional<Problem> SqliteStoreBackend::prepare_statements() {
    const std::pair<SqliteStatement*, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&wipe_, "DELETE FROM progress"},
        {&upsert_, "INSERT OR REPLACE INTO progress (key, value) VALUES (?1, ?2)"},
    };
    for (const auto& [statement, sql] : statements) {
        if (auto problem = prepare(db_.get(), sql, *statement)) return problem;
    }
    return std::nullopt;
}

std::optional<WriteError> SqliteStoreBackend::write(const StoreChanges& changes) {
    if (changes.empty()) return std::nullopt;
    // A write that failed for want of space may have left the log long.
    if (last_write_failed_) cut_back_log();
    if (auto error = apply(changes)) {
        if (!sqlite3_get_autocommit(db_.get())) step(rollback_.get());
        last_write_failed_ = true;
        error->message = "could not save progress to " + file_.string() + ": " + error->message;
        return error;
    }
    last_write_failed_ = false;
    ++transactions_;
    if (log_pages_ >= kLogPagesBeforeCheckpoint) cut_back_log();
    return std::nullopt;
}

// Copies the log into the file and empties it. Busy (another program reads
// the file) or short of space, it leaves the log for the next try.
void SqliteStoreBackend::cut_back_log() {
    int log_frames = 0;
    int copied = 0;
    const int code = sqlite3_wal_checkpoint_v2(db_.get(), "main", SQLITE_CHECKPOINT_TRUNCATE,
                                               &log_frames, &copied);
    if (code == SQLITE_OK) log_pages_ = 0;
}

WriteError SqliteStoreBackend::error_of(int code) const {
    return {cause_of(code, sqlite3_system_errno(db_.get())), sqlite3_errmsg(db_.get())};
}

std::optional<WriteError> SqliteStoreBackend::apply(const StoreChanges& changes) {
    if (int code = step(begin_.get()); code != SQLITE_DONE) return error_of(code);
    if (changes.wiped) {
        if (int code = step(wipe_.get()); code != SQLITE_DONE) return error_of(code);
    }
    sqlite3_stmt* upsert = upsert_.get();
    for (const auto& [key, value] : changes.values) {
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(upsert, 2, value);
        if (int code = step(upsert); code != SQLITE_DONE) return error_of(code);
    }
    if (int code = step(commit_.get()); code != SQLITE_DONE) return error_of(code);
    return std::nullopt;
}

}  // namespace yashiki
