// The monkey soak on the real scenes: with the store in memory (from a game
// part-way through), on a real SQLite file (from a fresh install), the same
// seed twice, and what a failure reports. YASHIKI_MONKEY_SEED replays a run,
// YASHIKI_MONKEY_FRAMES makes it longer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "platform/sqlite_store.h"
#include "platform/store_test_support.h"
#include "reliability/soak.h"
#include "shell/save_keys.h"

namespace yashiki::reliability {
namespace {

// CI runs these lengths in the plain build and an eighth of them in the
// sanitizer build, which plays about 25 times slower.
constexpr std::uint64_t kMemoryFrames = 400'000 / kSanitizerSlowdown;
constexpr std::uint64_t kFileFrames = 200'000 / kSanitizerSlowdown;
constexpr std::uint64_t kReplayFrames = 5'000;

std::uint64_t frames_or(std::uint64_t fallback) {
    const char* given = std::getenv("YASHIKI_MONKEY_FRAMES");
    return given != nullptr ? std::strtoull(given, nullptr, 10) : fallback;
}

std::uint32_t monkey_seed() {
    if (const char* given = std::getenv("YASHIKI_MONKEY_SEED"))
        return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
    return std::random_device{}();
}

SessionOptions real_game() {
    SessionOptions options;
    options.assets = YASHIKI_SOURCE_ASSETS_DIR;
    return options;
}

void report(const std::string& label, const SoakFigures& figures) {
    std::cout << label << ": " << figures.summary() << std::endl;
    ::testing::Test::RecordProperty("frames", static_cast<int>(figures.frames));
    ::testing::Test::RecordProperty("taps", static_cast<int>(figures.taps));
    ::testing::Test::RecordProperty("restarts", figures.restarts);
    ::testing::Test::RecordProperty("views", static_cast<int>(figures.views.size()));
}

// A soak that checked anything reached the game scene, left its first view
// and tapped often; a monkey stuck at a screen would not.
void expect_it_played(const SoakFigures& figures) {
    EXPECT_GT(figures.game_scene_loads, 0);
    EXPECT_GT(figures.views.size(), 1u);
    EXPECT_GT(figures.taps, figures.frames / 50);
}

TEST(MonkeyTest, InvariantsHoldOnEveryFrameWithTheStoreInMemory) {
    const std::uint32_t seed = monkey_seed();
    std::cout << "monkey seed " << seed << " (YASHIKI_MONKEY_SEED replays it)" << std::endl;
    Soak soak(seed, real_game(), part_way_save(seed));
    const std::string problem = soak.run(frames_or(kMemoryFrames));
    ASSERT_EQ(problem, "");
    report("monkey", soak.figures());
    EXPECT_EQ(soak.warnings(), "");
    expect_it_played(soak.figures());
}

TEST(MonkeyTest, InvariantsHoldOnEveryFrameOnASaveFile) {
    const std::uint32_t seed = monkey_seed();
    std::cout << "monkey seed " << seed << " (YASHIKI_MONKEY_SEED replays it)" << std::endl;
    test::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    SessionOptions options = real_game();
    options.save = dir.path() / "save.db";
    Soak soak(seed, options);
    const std::string problem = soak.run(frames_or(kFileFrames));
    ASSERT_EQ(problem, "");
    report("monkey on a save file", soak.figures());
    EXPECT_EQ(soak.warnings(), "");
    expect_it_played(soak.figures());
    // What the file holds, read afresh, is what the last frame committed.
    auto opened = SqliteStoreBackend::open_file(*options.save);
    ASSERT_NE(opened.store, nullptr) << opened.problem.what;
    EXPECT_EQ(opened.store->load(), soak.figures().store);
}

TEST(MonkeyTest, ASeedReplaysTheSameRun) {
    const std::uint32_t seed = monkey_seed();
    Soak first(seed, real_game());
    Soak second(seed, real_game());
    ASSERT_EQ(first.run(kReplayFrames), "");
    ASSERT_EQ(second.run(kReplayFrames), "");
    EXPECT_EQ(first.figures().summary(), second.figures().summary()) << "seed " << seed;
    EXPECT_EQ(first.figures().views, second.figures().views) << "seed " << seed;
    EXPECT_EQ(first.figures().store, second.figures().store) << "seed " << seed;
}

// A game that resumes a flag no play sets breaks an invariant on its first
// frame: the report names the seed, the step and the frame, what broke, how
// to replay it and the steps before.
TEST(MonkeyTest, AFailureSaysHowToReplayIt) {
    SessionOptions options = real_game();
    options.first_scene = "GameScene";
    Soak soak(7, options, {{std::string(save_keys::kDate2), 1}, {"KEY_T20OPEN", 1}});
    const std::string problem = soak.run(kReplayFrames);
    for (std::string_view part :
         {"seed 7, step 0, frame 1: KEY_T20OPEN = 1, though no play sets it",
          "replay with YASHIKI_MONKEY_SEED=7 YASHIKI_MONKEY_FRAMES=1", "the last steps:\n  step 0"})
        EXPECT_NE(problem.find(part), std::string::npos) << part << " not in:\n" << problem;
}

}  // namespace
}  // namespace yashiki::reliability
