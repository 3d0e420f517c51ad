// A process killed at a random moment while it commits frame after frame must
// leave the save file holding one whole completed frame, never a mix.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

#include "platform/sqlite_store.h"
#include "store_test_support.h"

namespace yashiki {
namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 24;
constexpr int kKills = 100;
// Every few frames begin with a wipe, as a new game does, so that a torn
// wipe would show as missing keys.
constexpr int kWipeEvery = 4;

std::string key(int n) {
    return "KEY_FRAME_" + std::to_string(n);
}

// Runs in the child until it is killed: every frame writes every key to the
// frame's number, continuing from the last frame the file holds. After the
// first commit it tells the parent through `committed`.
[[noreturn]] void commit_frames_forever(const fs::path& file, int committed) {
    auto opened = SqliteStoreBackend::open(file);
    if (opened.status) _exit(3);
    SaveStore store(std::move(opened.backend));
    for (std::int32_t frame = store.get(key(0), 0) + 1;; ++frame) {
        if (frame % kWipeEvery == 0) store.delete_all();
        for (int n = 0; n < kKeys; ++n)
            store.set(key(n), frame);
        store.commit();
        if (committed >= 0 && write(committed, "c", 1) == 1) close(committed);
        committed = -1;
    }
}

// The frame the file holds, or what is wrong with it.
std::string check_one_frame(const fs::path& file, std::int32_t& frame) {
    auto opened = SqliteStoreBackend::open(file);
    if (opened.status) return "reopening warned: " + opened.status->message;
    const StoreValues values = opened.backend->load();
    if (values.size() != kKeys) return std::to_string(values.size()) + " keys, a torn wipe";
    frame = values.at(key(0));
    for (const auto& [name, value] : values) {
        if (value != frame)
            return name + " is at frame " + std::to_string(value) + ", not " +
                   std::to_string(frame);
    }
    return "";
}

std::uint32_t kill_test_seed() {
    if (const char* given = std::getenv("YASHIKI_TEST_SEED")) {
        return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
    }
    return std::random_device{}();
}

TEST(SqliteStoreKillTest, KillDuringCommitsLeavesOneCompletedFrame) {
    test::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const fs::path file = dir.path() / "save.db";
    {
        SaveStore store(SqliteStoreBackend::open(file).backend);
        for (int n = 0; n < kKeys; ++n)
            store.set(key(n), 0);
        store.commit();
    }
    const std::uint32_t seed = kill_test_seed();
    std::cout << "kill test seed " << seed << " (set YASHIKI_TEST_SEED to repeat)\n";
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay_us(0, 4000);

    // Half the kills wait for the child's first commit, so that frames surely
    // advance; the others may land while it is still opening the file.
    std::bernoulli_distribution wait_for_commit(0.5);
    std::int32_t last = 0;
    int waited = 0;
    for (int kill_no = 0; kill_no < kKills; ++kill_no) {
        int signal_fds[2];
        ASSERT_EQ(pipe(signal_fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0) {
            close(signal_fds[0]);
            commit_frames_forever(file, signal_fds[1]);
        }
        close(signal_fds[1]);
        const bool waits = wait_for_commit(random);
        char byte = 0;
        const bool committed = !waits || read(signal_fds[0], &byte, 1) == 1;
        waited += waits ? 1 : 0;
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        kill(child, SIGKILL);
        close(signal_fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(committed) << "the child died before committing, at kill " << kill_no;
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself at kill " << kill_no;

        std::int32_t frame = -1;
        ASSERT_EQ(check_one_frame(file, frame), "") << "after kill " << kill_no;
        ASSERT_GE(frame, last) << "a completed frame was lost at kill " << kill_no;
        last = frame;
    }
    EXPECT_GE(last, waited) << "each life that committed must have moved the frame on";
}

}  // namespace
}  // namespace yashiki
