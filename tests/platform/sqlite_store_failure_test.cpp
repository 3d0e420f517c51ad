// The save store when the disk refuses: a read-only file or folder, and a
// disk that fills up and frees again. Each case runs in a child process, so
// that root can drop its privileges and file size limits stay contained.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/sqlite_store.h"
#include "store_test_support.h"

namespace yashiki {
namespace {

namespace fs = std::filesystem;
using test::As;
using test::warnings;

// Takes away write access or disk space, then opens the store, sets values and commits in a forked
// child, and afterwards checks from the parent what is on disk. The child has its own copy of
// memory, so its warnings and failed checks are invisible to the parent; each body therefore
// returns a text that is empty on success and otherwise says what failed. Permissions are set
// before the fork, and where the parent must change or remove files afterwards it restores them
// first. Across the cases, play must go on with the values set, whether or not they can be saved.
bool mentions(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class SqliteStoreFailureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty()) << "no temporary folder";
        // The list is a static shared by all tests in the process, so entries from an earlier test
        // would spoil the counts.
        warnings().clear();
    }

    // Opens the file anew in the parent, so it sees only what reached the disk and nothing a child
    // held in memory.
    StoreValues saved() { return SqliteStoreBackend::open(file).backend->load(); }

    test::TempDir dir;
    // Built from `dir`, so it has to stay declared after it.
    fs::path file = dir.path() / "save.db";
};

// Passes when every check in the child held; skips where root cannot become
// an ordinary user, since then file permissions would not bind it.
#define EXPECT_CHILD_OK(result)                                            \
    do {                                                                   \
        const std::string outcome = (result);                              \
        if (outcome == test::kNoUnprivilegedUser) GTEST_SKIP() << outcome; \
        EXPECT_EQ(outcome, "");                                            \
    } while (false)

// The save loads, so Continue works; the player hears at once that progress
// will not be kept, and play goes on from memory without a failure a frame.
TEST_F(SqliteStoreFailureTest, ReadOnlyFileLoadsAndSaysAtOnceThatProgressWillNotBeKept) {
    test::save(file, {{"KEY_T1OPEN", 1}});
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir.path(), fs::perms::all);
    EXPECT_CHILD_OK(test::run_in_child(
        [&]() -> std::string {
            auto opened = SqliteStoreBackend::open(file);
            if (!opened.status || opened.status->event != SaveEvent::NotKept ||
                opened.status->cause != SaveCause::ReadOnly ||
                !mentions(opened.status->message, file.string()))
                return "unclear: " + (opened.status ? opened.status->message : "no status");
            SaveStore store(std::move(opened.backend), test::record_status);
            if (store.get("KEY_T1OPEN", 0) != 1) return "saved value not loaded";
            store.set("KEY_T1OPEN", 0);
            store.commit();
            store.set("KEY_T2OPEN", 1);
            store.commit();
            if (!warnings().empty()) return "a write failed: " + warnings()[0];
            if (store.get("KEY_T1OPEN", 1) != 0) return "play lost the value set";
            return "";
        },
        As::unprivileged));
    EXPECT_EQ(saved(), (StoreValues{{"KEY_T1OPEN", 1}}));
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_FALSE(mentions(entry.path().filename().string(), ".damaged-")) << entry.path();
    }
}

// When no file can be made at all, the game still runs, from memory.
TEST_F(SqliteStoreFailureTest, ReadOnlyFolderFallsBackToMemoryWithAWarning) {
    const fs::path places[] = {file, dir.path() / "yashiki" / "save.db"};
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    for (const fs::path& place : places) {
        SCOPED_TRACE(place.string());
        EXPECT_CHILD_OK(test::run_in_child(
            [&]() -> std::string {
                auto opened = SqliteStoreBackend::open(place);
                if (!opened.status) return "no warning";
                if (!mentions(opened.status->message, place.string()))
                    return "unclear: " + opened.status->message;
                SaveStore store(std::move(opened.backend), test::record_status);
                store.set("KEY_DATE2", 1);
                store.commit();
                if (store.get("KEY_DATE2", 0) != 1 || !warnings().empty()) return "play stopped";
                return "";
            },
            As::unprivileged));
    }
}

// A file that cannot be set aside, or that cannot even be read (which says
// nothing against the save in it), stays as it is for a later run.
TEST_F(SqliteStoreFailureTest, FileThatCannotBeUsedOrMovedIsLeftUntouched) {
    constexpr auto read_only = fs::perms::owner_read | fs::perms::owner_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    struct Case {
        const char* name;
        bool valid_store;
        fs::perms folder;
        fs::perms file;
        const char* told;
    };
    const Case cases[] = {
        {"damaged, in a read-only folder", false, read_only, fs::perms::all, "could not be read"},
        {"valid, but not readable", true, fs::perms::all, fs::perms::none, "cannot be used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.valid_store) test::save(file, {{"KEY_T1OPEN", 1}});
        if (!c.valid_store) test::write_bytes(file, std::string(4096, 'X'));
        const std::string original = test::read_bytes(file);
        fs::permissions(file, c.file);
        fs::permissions(dir.path(), c.folder);
        EXPECT_CHILD_OK(test::run_in_child(
            [&]() -> std::string {
                auto opened = SqliteStoreBackend::open(file);
                if (!opened.status || !mentions(opened.status->message, c.told) ||
                    !mentions(opened.status->message, "only until the game closes")) {
                    return "unclear warning: " + (opened.status ? opened.status->message : "none");
                }
                SaveStore store(std::move(opened.backend), test::record_status);
                store.set("KEY_DATE2", 1);
                store.commit();
                if (store.get("KEY_DATE2", 0) != 1 || !warnings().empty()) return "play stopped";
                return "";
            },
            As::unprivileged));
        fs::permissions(dir.path(), fs::perms::owner_all);
        fs::permissions(file, fs::perms::owner_all);
        EXPECT_TRUE(test::read_bytes(file) == original) << "the file was changed";
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            EXPECT_FALSE(mentions(entry.path().filename().string(), ".damaged-")) << entry.path();
        }
        fs::remove(file);
    }
}

// A file size limit stands in for a full disk: SQLite cannot grow its log.
TEST_F(SqliteStoreFailureTest, FullDiskKeepsChangesAndWritesThemOnceThereIsRoom) {
    test::save(file, {{"KEY_T1OPEN", 1}});
    EXPECT_CHILD_OK(test::run_in_child([&]() -> std::string {
        std::signal(SIGXFSZ, SIG_IGN);
        auto opened = SqliteStoreBackend::open(file);
        SaveStore store(std::move(opened.backend), test::record_status);
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        rlimit full = room;
        full.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &full);
        store.set("KEY_T1OPEN", 0);
        store.commit();
        store.set("KEY_HAVEITEM5", 1);
        store.commit();
        if (test::statuses().size() != 1 || test::statuses()[0].event != SaveEvent::Failing)
            return std::to_string(warnings().size()) + " warnings";
        if (!store.has_uncommitted()) return "changes dropped while the disk was full";
        setrlimit(RLIMIT_FSIZE, &room);
        store.commit();
        if (store.has_uncommitted()) return "not written after";
        if (test::statuses().size() != 2 || test::statuses()[1].event != SaveEvent::Resumed)
            return "resuming was not reported";
        return "";
    }));
    EXPECT_EQ(saved(), (StoreValues{{"KEY_HAVEITEM5", 1}, {"KEY_T1OPEN", 0}}));
}

}  // namespace
}  // namespace yashiki
