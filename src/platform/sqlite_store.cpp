// SqliteStoreBackend: opening and checking one store file, reading its rows
// once, and writing each frame's changes in one transaction.
#include "platform/sqlite_store.h"

#include <sqlite3.h>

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
// Long enough to outwait a checkpoint, short enough not to stall a frame badly.
constexpr int kBusyMilliseconds = 1000;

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

Problem sqlite_problem(sqlite3* db, int code) {
    return Problem{sqlite3_errmsg(db), is_damage(code)};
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

// Runs a statement that yields no rows, leaving it ready for its next use.
std::optional<std::string> step(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    std::optional<std::string> error;
    if (code != SQLITE_DONE) error = sqlite3_errmsg(sqlite3_db_handle(statement));
    sqlite3_reset(statement);
    return error;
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

SqliteStoreBackend::FileResult SqliteStoreBackend::open_file(const fs::path& file) {
    FileResult result;
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (error) {
        result.problem = {"cannot create its folder: " + error.message(), false};
        return result;
    }
    sqlite3* raw = nullptr;
    const int code =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteDb db(raw);
    if (code != SQLITE_OK) {
        result.problem = raw ? sqlite_problem(raw, code) : Problem{sqlite3_errstr(code), false};
        return result;
    }
    std::unique_ptr<SqliteStoreBackend> store(new SqliteStoreBackend(file, std::move(db)));
    if (auto problem = store->start()) {
        result.problem = std::move(*problem);
        return result;
    }
    result.warning = store->skipped_warning();
    result.store = std::move(store);
    return result;
}

std::optional<Problem> SqliteStoreBackend::start() {
    sqlite3* db = db_.get();
    sqlite3_busy_timeout(db, kBusyMilliseconds);
    // Until the file proves to be a store, it and its log stay exactly as
    // found, so that the copy kept aside is the file as it was.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const Inspection found = inspect_schema(db);
    if (found.problem) return found.problem;
    if (auto problem = check_integrity()) return problem;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // SQLite falls back to reading only when the file is write-protected; such
    // a store still loads, and its writes fail and are reported then.
    if (sqlite3_db_readonly(db, "main") != 1) {
        if (auto problem = prepare_for_writing(found.fresh)) return problem;
    } else if (found.fresh) {
        return Problem{"it is read-only and holds no save yet", false};
    }
    if (auto problem = read_rows()) return problem;
    return prepare_statements();
}

std::optional<Problem> SqliteStoreBackend::prepare_for_writing(bool fresh) {
    sqlite3* db = db_.get();
    // The write-ahead log makes each commit atomic without syncing the main
    // file; NORMAL keeps every completed commit safe from a killed process.
    if (auto problem = exec(db, "PRAGMA journal_mode = WAL")) return problem;
    if (auto problem = exec(db, "PRAGMA synchronous = NORMAL")) return problem;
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

std::optional<std::string> SqliteStoreBackend::write(const StoreChanges& changes) {
    if (changes.empty()) return std::nullopt;
    if (auto error = apply(changes)) {
        if (!sqlite3_get_autocommit(db_.get())) step(rollback_.get());
        return "could not save progress to " + file_.string() + ": " + *error;
    }
    ++transactions_;
    return std::nullopt;
}

std::optional<std::string> SqliteStoreBackend::apply(const StoreChanges& changes) {
    if (auto error = step(begin_.get())) return error;
    if (changes.wiped) {
        if (auto error = step(wipe_.get())) return error;
    }
    sqlite3_stmt* upsert = upsert_.get();
    for (const auto& [key, value] : changes.values) {
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(upsert, 2, value);
        if (auto error = step(upsert)) return error;
    }
    return step(commit_.get());
}

}  // namespace yashiki
