// The save store on disk: SqliteStoreBackend keeps one row per key in an
// SQLite file and writes each frame's changes in one transaction, so a kill
// at any moment leaves the file as the last completed commit left it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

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
        // Never null; keeps values in memory only when no file could be used.
        std::unique_ptr<StoreBackend> backend;
        // One line for the player when something went wrong.
        std::optional<std::string> warning;
    };

    // Why a file cannot serve as the store.
    struct Problem {
        std::string what;
        // The contents are at fault (not a store, corrupt, from a newer game),
        // so the file is kept aside and a fresh store started. Otherwise (busy,
        // read-only, unreadable, disk full) the save in it may be fine, and the
        // file is left alone for a later run.
        bool damaged = false;
    };

    // What open_file() gives: the store, or why this file cannot be one.
    struct FileResult {
        std::unique_ptr<SqliteStoreBackend> store;  // null when the file is unusable
        Problem problem;                            // why store is null
        std::optional<std::string> warning;         // rows that were skipped as unreadable
    };

    // Opens the store at `file`, creating it and its folder when missing. A file
    // that is not a valid store is kept aside under a new name, never deleted,
    // and a fresh store takes its place; failing that, values live in memory.
    static OpenResult open(const std::filesystem::path& file);

    // Opens or creates the store at exactly `file`, with no recovery.
    static FileResult open_file(const std::filesystem::path& file);

    ~SqliteStoreBackend() override;
    SqliteStoreBackend(const SqliteStoreBackend&) = delete;
    SqliteStoreBackend& operator=(const SqliteStoreBackend&) = delete;

    StoreValues load() override { return loaded_; }
    std::optional<std::string> write(const StoreChanges& changes) override;

    // Write transactions committed so far; an unchanged frame must add none.
    int transactions() const { return transactions_; }

  private:
    SqliteStoreBackend(std::filesystem::path file, SqliteDb db);

    std::optional<Problem> start();
    std::optional<Problem> prepare_for_writing(bool fresh);
    std::optional<Problem> check_integrity();
    std::optional<Problem> read_rows();
    void read_row(sqlite3_stmt* select);
    void skip_row(std::string why);
    std::optional<Problem> prepare_statements();
    std::optional<std::string> skipped_warning() const;
    std::optional<std::string> apply(const StoreChanges& changes);

    std::filesystem::path file_;
    SqliteDb db_;
    // Declared after db_ so they are finalized before it closes.
    SqliteStatement begin_, commit_, rollback_, wipe_, upsert_;
    StoreValues loaded_;
    int skipped_rows_ = 0;
    std::string first_skipped_;
    int transactions_ = 0;
};

}  // namespace yashiki
