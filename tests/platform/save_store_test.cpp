// SaveStore over an in-memory backend: reading with a fallback, writing only
// what changed, wiping, rolling back, and riding out a backend that fails.
#include "platform/save_store.h"

#include <gtest/gtest.h>

#include "store_test_support.h"

namespace yashiki {
namespace {

using test::warnings;

// Forwards to a MemoryStoreBackend that the test keeps looking at, and fails
// every write while `full` is set, like a disk without space.
struct SharedBackend : StoreBackend {
    explicit SharedBackend(MemoryStoreBackend& target, bool& full) : target(target), full(full) {}
    StoreValues load() override { return target.load(); }
    std::optional<WriteError> write(const StoreChanges& changes) override {
        ++attempts;
        if (full) return WriteError{SaveCause::DiskFull, "save.db: database or disk is full"};
        return target.write(changes);
    }
    MemoryStoreBackend& target;
    bool& full;
    int attempts = 0;
};

class SaveStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { warnings().clear(); }

    // A store whose backend already holds `saved`, as after an earlier run.
    SaveStore open(const StoreValues& saved = {}) {
        if (!saved.empty()) disk.write({.wiped = false, .values = saved});
        baseline = disk.writes();
        auto backend = std::make_unique<SharedBackend>(disk, full);
        shared = backend.get();
        return SaveStore(std::move(backend), test::record_status);
    }
    int new_writes() const { return disk.writes() - baseline; }

    MemoryStoreBackend disk;
    SharedBackend* shared = nullptr;
    bool full = false;
    int baseline = 0;
};

TEST_F(SaveStoreTest, MissingKeyReadsAsFallbackAndStoredKeyAsItsValue) {
    SaveStore store = open({{"KEY_T1OPEN", 1}, {"KEY_SAKURA", 0}});
    EXPECT_EQ(store.get("KEY_T2OPEN", 0), 0);
    EXPECT_EQ(store.get("KEY_T2OPEN", -7), -7);
    EXPECT_EQ(store.get("KEY_T1OPEN", 0), 1);
    EXPECT_EQ(store.get("KEY_SAKURA", 5), 0);
}

TEST_F(SaveStoreTest, SetValueIsReadBackAndReachesBackendOnlyAtCommit) {
    SaveStore store = open();
    store.set("KEY_HAVEITEM3", 1);
    EXPECT_EQ(store.get("KEY_HAVEITEM3", 0), 1);
    EXPECT_TRUE(store.has_uncommitted());
    EXPECT_TRUE(disk.values().empty());

    store.commit();
    EXPECT_EQ(disk.values(), (StoreValues{{"KEY_HAVEITEM3", 1}}));
    EXPECT_FALSE(store.has_uncommitted());
}

// Managers set every key on every frame; a frame that changes nothing must
// not reach the disk, while a first write of 0 must (get's fallback may differ).
TEST_F(SaveStoreTest, OnlyChangedValuesAreWritten) {
    struct Case {
        const char* name;
        std::int32_t value;
        int writes;
    };
    const Case cases[] = {
        {"KEY_T1OPEN", 1, 0},   // same as saved
        {"KEY_T1OPEN", 0, 1},   // changed
        {"KEY_T2OPEN", 0, 1},   // missing before: now present
        {"KEY_T3OPEN", -1, 0},  // same as saved, negative
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + std::to_string(c.value));
        disk = MemoryStoreBackend();
        SaveStore store = open({{"KEY_T1OPEN", 1}, {"KEY_T3OPEN", -1}});
        store.set(c.name, c.value);
        store.commit();
        EXPECT_EQ(new_writes(), c.writes);
        EXPECT_EQ(disk.values().at(c.name), c.value);
    }
}

TEST_F(SaveStoreTest, EveryFrameSettingSameValuesWritesOnce) {
    SaveStore store = open();
    for (int frame = 0; frame < 5; ++frame) {
        for (int n = 1; n <= 25; ++n)
            store.set("KEY_T" + std::to_string(n) + "OPEN", n % 2);
        store.commit();
    }
    EXPECT_EQ(new_writes(), 1);
    EXPECT_EQ(disk.values().size(), 25U);
}

TEST_F(SaveStoreTest, DeleteAllThenSetsOfTheSameFrameGoOutInOneWrite) {
    SaveStore store = open({{"KEY_T1OPEN", 1}, {"KEY_HAVEITEM1", 1}, {"KEY_DATE2", 1}});
    store.set("KEY_T2OPEN", 1);  // dropped by the wipe that follows
    store.delete_all();
    EXPECT_EQ(store.get("KEY_T1OPEN", 0), 0);
    store.set("KEY_DATE2", 1);
    store.commit();

    EXPECT_EQ(new_writes(), 1);
    EXPECT_EQ(disk.values(), (StoreValues{{"KEY_DATE2", 1}}));
    EXPECT_EQ(store.values(), disk.values());
}

TEST_F(SaveStoreTest, DiscardUncommittedLeavesWhatAKillWould) {
    SaveStore store = open({{"KEY_T1OPEN", 1}});
    store.set("KEY_T1OPEN", 0);
    store.set("KEY_KAKURE", 1);
    store.discard_uncommitted();
    EXPECT_EQ(store.values(), (StoreValues{{"KEY_T1OPEN", 1}}));
    EXPECT_FALSE(store.has_uncommitted());

    store.delete_all();
    store.discard_uncommitted();
    EXPECT_EQ(store.get("KEY_T1OPEN", 0), 1);
    store.commit();
    EXPECT_EQ(new_writes(), 0);
}

std::vector<SaveEvent> events() {
    std::vector<SaveEvent> seen;
    for (const SaveStatus& status : test::statuses())
        seen.push_back(status.event);
    return seen;
}

TEST_F(SaveStoreTest, FailedWritesReportOncePerOutageAndAreRetriedLater) {
    SaveStore store = open({{"KEY_T1OPEN", 1}});
    full = true;
    store.set("KEY_HAVEITEM1", 1);
    store.commit();
    store.set("KEY_HAVEITEM2", 1);
    store.commit();
    store.commit();
    ASSERT_EQ(events(), std::vector{SaveEvent::Failing});
    EXPECT_EQ(test::statuses()[0].cause, SaveCause::DiskFull);
    EXPECT_NE(warnings()[0].find("disk is full"), std::string::npos);
    EXPECT_EQ(store.get("KEY_HAVEITEM1", 0), 1);  // play goes on from memory
    EXPECT_TRUE(store.has_uncommitted());

    full = false;
    store.commit();
    EXPECT_EQ(new_writes(), 1);
    EXPECT_EQ(disk.values(),
              (StoreValues{{"KEY_HAVEITEM1", 1}, {"KEY_HAVEITEM2", 1}, {"KEY_T1OPEN", 1}}));
    EXPECT_EQ(events(), (std::vector{SaveEvent::Failing, SaveEvent::Resumed}));

    full = true;
    store.set("KEY_HAVEITEM3", 1);
    store.commit();
    EXPECT_EQ(events(), (std::vector{SaveEvent::Failing, SaveEvent::Resumed, SaveEvent::Failing}));
}

// A frame's commit asks a refusing disk again only once the retry delay has
// passed, doubling it up to the longest, and catches up at the first retry
// that works.
TEST_F(SaveStoreTest, FrameCommitsBackOffWhileWritesFailAndCatchUpAfter) {
    SaveStore store = open();
    full = true;
    constexpr int kFrames = 600;  // ten seconds at 60 frames a second
    double now = 0;
    for (int frame = 0; frame < kFrames; ++frame, now += 1.0 / 60) {
        store.set("KEY_T1OPEN", frame % 2);
        store.commit(now);
    }
    // At least one try per longest delay, and far fewer than one per frame.
    const int fewest = static_cast<int>(now / SaveStore::kLongestRetrySeconds);
    EXPECT_GE(shared->attempts, fewest);
    EXPECT_LE(shared->attempts, fewest + 6);
    EXPECT_TRUE(store.has_uncommitted());
    full = false;
    store.set("KEY_HAVEITEM1", 1);
    store.commit(now);
    store.commit(now + SaveStore::kLongestRetrySeconds);
    EXPECT_FALSE(store.has_uncommitted());
    EXPECT_EQ(disk.values(), store.values());
}

TEST_F(SaveStoreTest, WipeDuringAnOutageStillReachesTheDiskAfterIt) {
    SaveStore store = open({{"KEY_T1OPEN", 1}, {"KEY_T2OPEN", 1}});
    full = true;
    store.delete_all();
    store.set("KEY_DATE2", 1);
    store.commit();
    full = false;
    store.commit();
    EXPECT_EQ(disk.values(), (StoreValues{{"KEY_DATE2", 1}}));
}

TEST_F(SaveStoreTest, MissingBackendKeepsValuesInMemory) {
    SaveStore store(nullptr);
    store.set("KEY_DATE2", 1);
    store.commit();
    EXPECT_EQ(store.get("KEY_DATE2", 0), 1);
    EXPECT_FALSE(store.has_uncommitted());
}

}  // namespace
}  // namespace yashiki
