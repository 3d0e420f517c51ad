// SqliteStoreBackend on real files: round trips, one transaction per frame,
// damaged files kept aside, and files or folders that cannot be written.
#include "platform/sqlite_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <random>

#include "store_test_support.h"

namespace yashiki {
namespace {

namespace fs = std::filesystem;
using test::read_bytes;
using test::warnings;
using test::write_bytes;

// Works through its own plain SQLite connection and not the store, so tests can build files that
// the store itself would not write. A failing statement fails the calling test with SQLite's
// message, and the connection is closed either way.
void run_sql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // SQLite allocated the message, so SQLite must free it; after success it is still null and
    // this does nothing.
    sqlite3_free(error);
    sqlite3_close(db);
}

// The damaged files kept in `folder`, without their SQLite companions.
std::vector<fs::path> kept_aside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // A damaged file's log is moved along with it under the same kept name, so without this
        // filter one kept save could count as two.
        if (name.starts_with("save.db.damaged-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm")) {
            found.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting by name lets callers rely on index 0 being the file
    // kept first.
    std::sort(found.begin(), found.end());
    return found;
}

class SqliteStoreTest : public ::testing::Test {
  protected:
    // A failed TempDir has an empty path, which would make `file` a relative save.db in the
    // working folder, so the test stops here. The warning list is static and shared by the whole
    // process, hence the clearing.
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty()) << "no temporary folder";
        warnings().clear();
    }

    // Reads through a fresh backend, so the result is what the file holds and not what an open
    // store remembers. The message is evaluated only when the check fails, so an absent status is
    // never dereferenced.
    StoreValues reopen() {
        auto opened = SqliteStoreBackend::open(file);
        EXPECT_FALSE(opened.status) << opened.status->message;
        return opened.backend->load();
    }

    test::TempDir dir;
    // Must stay declared after `dir`, because members are initialized in order and this one uses
    // its path.
    fs::path file = dir.path() / "save.db";
};

TEST_F(SqliteStoreTest, MissingFileAndFoldersAreCreatedEmpty) {
    // Neither folder exists yet, so opening has to make two levels before the file.
    file = dir.path() / "data" / "yashiki" / "save.db";
    auto opened = SqliteStoreBackend::open(file);
    EXPECT_FALSE(opened.status);
    EXPECT_TRUE(opened.backend->load().empty());
    EXPECT_TRUE(fs::is_regular_file(file));
}

TEST_F(SqliteStoreTest, ReopeningReturnsCommittedValuesOnly) {
    {
        auto opened = SqliteStoreBackend::open(file);
        SaveStore store(std::move(opened.backend));
        store.set("KEY_T1OPEN", 1);
        store.set("KEY_LOW", std::numeric_limits<std::int32_t>::min());
        store.set("KEY_HIGH", std::numeric_limits<std::int32_t>::max());
        store.commit();
        // These two changes are never committed, and the store is destroyed with them pending:
        // KEY_T1OPEN must stay 1 and KEY_T2OPEN must not appear.
        store.set("KEY_T1OPEN", 0);
        store.set("KEY_T2OPEN", 1);
    }
    EXPECT_EQ(reopen(), (StoreValues{{"KEY_HIGH", std::numeric_limits<std::int32_t>::max()},
                                     {"KEY_LOW", std::numeric_limits<std::int32_t>::min()},
                                     {"KEY_T1OPEN", 1}}));
}

TEST_F(SqliteStoreTest, UnchangedFrameMakesNoTransactionAndWipeShareOne) {
    test::save(file, {{"KEY_T1OPEN", 1}, {"KEY_HAVEITEM1", 1}});
    auto opened = SqliteStoreBackend::open_file(file);
    ASSERT_TRUE(opened.store) << opened.problem.what;
    // Taken before the move below, which passes on ownership but leaves the object in place; valid
    // only while `store` lives.
    SqliteStoreBackend& backend = *opened.store;
    SaveStore store(std::move(opened.store));

    // Both values equal the loaded ones, so this commit has nothing to write and the count stays
    // 0.
    store.set("KEY_T1OPEN", 1);
    store.set("KEY_HAVEITEM1", 1);
    store.commit();
    EXPECT_EQ(backend.transactions(), 0);

    // The wipe and the new value must land in one transaction, or a crash between them could leave
    // an empty save.
    store.delete_all();
    store.set("KEY_DATE2", 1);
    store.commit();
    EXPECT_EQ(backend.transactions(), 1);
    EXPECT_EQ(reopen(), (StoreValues{{"KEY_DATE2", 1}}));
}

// A crash right after SQLite made the file leaves it empty; it holds nothing
// worth keeping, so it simply becomes the store.
TEST_F(SqliteStoreTest, ZeroByteFileIsAnEmptyStore) {
    write_bytes(file, "");
    // This helper also expects an open without any status, so a warning about the empty file would
    // fail here.
    test::save(file, {{"KEY_DATE2", 1}});
    EXPECT_EQ(reopen(), (StoreValues{{"KEY_DATE2", 1}}));
    EXPECT_TRUE(kept_aside(dir.path()).empty());
}

struct Damage {
    const char* name;
    void (*make)(const fs::path& file);
};

// The fixed seed gives the same 8192 bytes on every run, so a failure can be repeated.
void random_bytes(const fs::path& file) {
    std::mt19937 random(20261222);
    std::string bytes(8192, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    write_bytes(file, bytes);
}

// A store with enough rows to span many pages.
void filled_store(const fs::path& file) {
    std::string sql =
        "CREATE TABLE progress (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT "
        "NULL) WITHOUT ROWID; PRAGMA user_version = 1; BEGIN;";
    for (int n = 0; n < 2000; ++n) {
        sql += "INSERT INTO progress VALUES ('KEY_PADDED_TO_FILL_PAGES_" + std::to_string(n) +
               "', " + std::to_string(n) + ");";
    }
    run_sql(file, (sql + "COMMIT;").c_str());
}

void truncated_store(const fs::path& file) {
    filled_store(file);
    // The front half keeps the SQLite header, so the file still looks like a database while its
    // later pages are gone.
    fs::resize_file(file, fs::file_size(file) / 2);
}

// Every row still reads, but the tree is out of order, so lookups by key
// would miss rows and writes would add duplicates.
void misordered_store(const fs::path& file) {
    filled_store(file);
    std::string bytes = read_bytes(file);
    const std::string key = "KEY_PADDED_TO_FILL_PAGES_1005";
    const std::size_t at = bytes.rfind(key);
    ASSERT_NE(at, std::string::npos);
    // The new key has the same length, so every offset in the page stays right. Only the order
    // breaks: 0005 now sits between 1004 and 1006, though as text it sorts before 1.
    bytes.replace(at, key.size(), "KEY_PADDED_TO_FILL_PAGES_0005");
    write_bytes(file, bytes);
}

void other_tables(const fs::path& file) {
    run_sql(file,
            "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES "
            "('a', 1);");
}

void newer_format(const fs::path& file) {
    run_sql(file,
            "CREATE TABLE progress (key TEXT PRIMARY KEY, value INTEGER, slot INTEGER);"
            "PRAGMA user_version = 2;");
}

// The version is the expected 1 and only the table name is wrong, so checking the version alone
// would not catch it.
void missing_table(const fs::path& file) {
    run_sql(file, "CREATE TABLE progres (key TEXT, value INTEGER); PRAGMA user_version = 1;");
}

TEST_F(SqliteStoreTest, DamagedFileIsKeptAsideAndAFreshStoreOpens) {
    const Damage cases[] = {
        {"random bytes", random_bytes},
        {"a truncated store", truncated_store},
        {"a store with keys out of order", misordered_store},
        {"another program's tables", other_tables},
        {"a newer save format", newer_format},
        {"no progress table", missing_table},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.name);
        // A new folder per case keeps files set aside by earlier cases out of the count below.
        test::TempDir here;
        file = here.path() / "save.db";
        damage.make(file);
        const std::string original = read_bytes(file);

        auto opened = SqliteStoreBackend::open(file);
        ASSERT_TRUE(opened.status);
        EXPECT_NE(opened.status->message.find(file.string()), std::string::npos)
            << opened.status->message;
        EXPECT_NE(opened.status->message.find("kept as"), std::string::npos)
            << opened.status->message;
        EXPECT_TRUE(opened.backend->load().empty());

        const std::vector<fs::path> kept = kept_aside(here.path());
        ASSERT_EQ(kept.size(), 1U);
        EXPECT_NE(opened.status->message.find(kept[0].string()), std::string::npos)
            << opened.status->message;
        EXPECT_TRUE(read_bytes(kept[0]) == original)
            << "the kept file differs from the damaged one";

        {
            // The inner scope destroys the store before reopen() checks that the replacement file
            // is sound.
            SaveStore store(std::move(opened.backend));
            store.set("KEY_DATE2", 1);
            store.commit();
        }
        EXPECT_EQ(reopen(), (StoreValues{{"KEY_DATE2", 1}}));
    }
}

TEST_F(SqliteStoreTest, RepeatedDamageNeverOverwritesAFileKeptBefore) {
    write_bytes(file, std::string(4096, 'A'));
    SqliteStoreBackend::open(file);
    // The result of the open above was discarded, so its store is already closed; this overwrites
    // the fresh file it left.
    write_bytes(file, std::string(4096, 'B'));
    write_bytes(fs::path(file) += "-wal", std::string(100, 'W'));
    SqliteStoreBackend::open(file);

    // Later names sort later: a later second, or a counter after the same one.
    const std::vector<fs::path> kept = kept_aside(dir.path());
    ASSERT_EQ(kept.size(), 2U);
    EXPECT_TRUE(read_bytes(kept[0]) == std::string(4096, 'A'));
    EXPECT_TRUE(read_bytes(kept[1]) == std::string(4096, 'B'));
    EXPECT_TRUE(read_bytes(fs::path(kept[1]) += "-wal") == std::string(100, 'W'));
}

TEST_F(SqliteStoreTest, ValuesOutOfRangeOrNotIntegersAreSkippedWithAWarning) {
    test::save(file, {{"KEY_T1OPEN", 1}});
    // 5000000000 is above the 32-bit maximum of 2147483647, -2147483649 is one below the minimum,
    // and 'one' stays text in an integer column.
    run_sql(file,
            "INSERT INTO progress VALUES ('KEY_BIG', 5000000000), ('KEY_TEXT', 'one'),"
            "('KEY_SMALL', -2147483649)");
    auto opened = SqliteStoreBackend::open(file);
    ASSERT_TRUE(opened.status);
    EXPECT_NE(opened.status->message.find(file.string()), std::string::npos)
        << opened.status->message;
    EXPECT_NE(opened.status->message.find("3 saved value"), std::string::npos)
        << opened.status->message;
    EXPECT_EQ(opened.backend->load(), (StoreValues{{"KEY_T1OPEN", 1}}));
    // Bad rows alone do not condemn the file: it stays in place with its good value.
    EXPECT_TRUE(kept_aside(dir.path()).empty());
}

}  // namespace
}  // namespace yashiki
