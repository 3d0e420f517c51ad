// The save store on disk: SqliteStoreBackend keeps one row per key in an
// SQLite file and writes each frame's changes in one transaction, so a kill
// at any moment leaves the file as the last completed commit left it. A write
// never waits: a locked file fails the write at once, to be retried later.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/save_lock.h"
#include "platform/save_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace yashiki {

// Closes an SQLite handle when its owner drops it.
struct SqliteCloser {
    void operator()(sqlite3* db) const;
    void operator()(sqlite3_stmt* statement) const;
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteCloser>;

class SqliteStoreBackend : public StoreBackend {
  public:
    // What open() gives the game: always a backend to play on.
    struct OpenResult {
        // Never null; keeps values in memory only when the file cannot be
        // written, starting from what it holds when it can still be read.
        std::unique_ptr<StoreBackend> backend;
        // What the player should hear of, when something went wrong.
        std::optional<SaveStatus> status;
    };

    // Why a file cannot serve as the store.
    struct Problem {
        std::string what;
        // The contents are at fault (not a store, corrupt, from a newer game),
        // so the file is kept aside and a fresh store started. Otherwise (busy,
        // read-only, unreadable, disk full) the save in it may be fine, and the
        // file is left alone for a later run.
        bool damaged = false;
        SaveCause cause = SaveCause::Unusable;
    };

    // How open_file() opens: to write, or only to read what is there (for a
    // save that is in use or cannot be written), touching nothing.
    enum class Access { Write, Read };

    // What open_file() gives: the store, or why this file cannot be one.
    struct FileResult {
        std::unique_ptr<SqliteStoreBackend> store;  // null when the file is unusable
        Problem problem;                            // why store is null
        std::optional<std::string> warning;         // rows that were skipped as unreadable
    };

    // Opens the store at `file`, creating it and its folder when missing, and
    // takes its lock (SaveLock) for as long as the backend lives. A file that
    // is not a valid store is kept aside under a new name, never deleted, and
    // a fresh store takes its place. A save that another process writes, or
    // that cannot be written, is read and played from memory.
    static OpenResult open(const std::filesystem::path& file);

    // Opens or creates the store at exactly `file`, with no lock and no recovery.
    static FileResult open_file(const std::filesystem::path& file, Access access = Access::Write);

    ~SqliteStoreBackend() override;
    SqliteStoreBackend(const SqliteStoreBackend&) = delete;
    SqliteStoreBackend& operator=(const SqliteStoreBackend&) = delete;

    // The log is cut back to nothing once it holds this many pages, so that
    // the files of a save of a hundred keys stay within a few tens of KB.
    static constexpr int kLogPagesBeforeCheckpoint = 4;

    StoreValues load() override { return loaded_; }
    std::optional<WriteError> write(const StoreChanges& changes) override;

    // Write transactions committed so far; an unchanged frame must add none.
    int transactions() const { return transactions_; }
    // SQLite opened the file for reading only, as it does a write-protected one.
    bool read_only() const;
    void keep_lock(SaveLock lock) { lock_ = std::move(lock); }

  private:
    SqliteStoreBackend(std::filesystem::path file, SqliteDb db);
    // open_file, with the file taken as it is on disk, its log unread, when `as_is`.
    static FileResult open_as(const std::filesystem::path& file, Access access, bool as_is);

    std::optional<Problem> start(Access access);
    std::optional<Problem> prepare_for_writing(bool fresh);
    void cut_back_log();
    std::optional<Problem> check_integrity();
    std::optional<Problem> read_rows();
    void read_row(sqlite3_stmt* select);
    void skip_row(std::string why);
    std::optional<Problem> prepare_statements();
    std::optional<std::string> skipped_warning() const;
    std::optional<WriteError> apply(const StoreChanges& changes);
    WriteError error_of(int code) const;

    std::filesystem::path file_;
    SqliteDb db_;
    // Declared after db_ so they are finalized before it closes.
    SqliteStatement begin_, commit_, rollback_, wipe_, upsert_;
    StoreValues loaded_;
    int skipped_rows_ = 0;
    std::string first_skipped_;
    int transactions_ = 0;
    int log_pages_ = 0;
    bool last_write_failed_ = false;
    SaveLock lock_;
};

}  // namespace yashiki
