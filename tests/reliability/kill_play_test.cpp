// Kills during play: the game binary plays a monkey's script on a real save
// file and is killed with SIGKILL at random moments, from right after it
// starts (while it opens the file and a new game commits its wipe) to most
// of a second into play. After every kill the file must open as it is, with
// no warning and nothing moved aside, and hold one completed frame: flags of
// 0 or 1, every key or none, and no lock flag or item state lost since the
// last kill unless that life began new games. YASHIKI_KILLS asks for more
// kills, YASHIKI_MONKEY_SEED for the scripts and moments of a given seed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>
#include <vector>

#include "platform/sqlite_store.h"
#include "platform/store_test_support.h"
#include "reliability/monkey.h"
#include "reliability/monkey_script.h"
#include "reliability/progress_checks.h"
#include "shell/save_keys.h"

namespace yashiki::reliability {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 60;
// The scripts are made of pieces of monkey play, in a new order for every
// life so that lives differ; together they outlast any life.
constexpr int kPieces = 10;
constexpr std::uint64_t kPieceFrames = 30'000 / kSanitizerSlowdown;
// Lives that start new games over and over, wiping the store and writing
// every key afresh each time; the others continue one game, restarting now
// and then, and must keep its progress.
constexpr double kNewGameLives = 0.3;
constexpr double kRestartBetweenPieces = 0.5;
// Lives that find another game part-way through, as the first one does, so
// that play and its commits go deep into the house after new games too.
constexpr double kOtherSaves = 0.15;
// A fifth of the kills land within 40 ms of the start, the rest up to 0.8 s
// in; 2 s in the sanitizer build, where the game needs 0.6 s to reach play.
constexpr double kEarlyKills = 0.2;
constexpr int kEarlyMs = 40;
constexpr int kLatestMs = kSanitizerSlowdown == 1 ? 800 : 2000;

int kills_wanted() {
    const char* given = std::getenv("YASHIKI_KILLS");
    return given != nullptr ? std::atoi(given) : kKills;
}

std::uint32_t kill_seed() {
    if (const char* given = std::getenv("YASHIKI_MONKEY_SEED"))
        return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
    return std::random_device{}();
}

// Starts the game binary on `script` and `save`; its stderr goes to `errors`.
pid_t start_game(const fs::path& script, const fs::path& save, const fs::path& errors) {
    const std::string script_arg = script.string();
    const std::string save_arg = save.string();
    const std::string errors_file = errors.string();
    const pid_t child = fork();
    if (child != 0) return child;
    const int err = open(errors_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int null = open("/dev/null", O_WRONLY);
    if (err < 0 || null < 0 || dup2(err, STDERR_FILENO) < 0 || dup2(null, STDOUT_FILENO) < 0)
        _exit(126);
    execl(YASHIKI_BINARY, "yashiki", "--script", script_arg.c_str(), "--save", save_arg.c_str(),
          "--assets", YASHIKI_SOURCE_ASSETS_DIR, static_cast<char*>(nullptr));
    _exit(127);
}

std::string how_it_ended(int status, const std::string& errors) {
    if (WIFEXITED(status)) return "it exited with " + std::to_string(WEXITSTATUS(status));
    return "it died of signal " + std::to_string(WTERMSIG(status)) + "\n" + errors;
}

// What the save's folder may hold: the file, SQLite's own companions and
// the file the game locks to be the save's only writer.
std::string strangers_in(const fs::path& folder) {
    constexpr std::array<std::string_view, 5> kExpected = {"save.db", "save.db-wal", "save.db-shm",
                                                           "save.db-journal", "save.db.lock"};
    std::string found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (std::find(kExpected.begin(), kExpected.end(), name) == kExpected.end())
            found += " " + name;
    }
    return found;
}

struct KillFigures {
    int kills = 0;
    int early = 0;
    int new_games = 0;
    int progressed = 0;
    int ran_out = 0;
};

class KillRig {
  public:
    explicit KillRig(std::uint32_t seed) : random_(seed), seed_(seed) {}

    // Writes the part-way save and plays the pieces; empty when all went well.
    std::string prepare() {
        if (dir_.path().empty()) return "no temporary folder";
        fs::create_directory(save_folder_);
        test::save(save_, part_way_save(seed_));
        for (int n = 0; n < kPieces; ++n) {
            const std::uint32_t seed = seed_ + static_cast<std::uint32_t>(n);
            auto piece = monkey_script(seed, kPieceFrames, part_way_save(seed));
            if (!piece) return piece.error();
            pieces_.push_back(std::move(*piece));
        }
        return {};
    }

    // One life of the game, killed at a random moment; empty when what it
    // left passes every check.
    std::string live_and_die() {
        if (chance(kOtherSaves))
            test::save(save_, part_way_save(static_cast<std::uint32_t>(random_())));
        const StoreValues before = read_save();
        const bool game_saved = before.contains(save_keys::kDate2);
        const bool new_games = !game_saved || chance(kNewGameLives);
        const bool early = chance(kEarlyKills);
        const int ms = early ? uniform(0, kEarlyMs) : uniform(kEarlyMs, kLatestMs);
        test::write_bytes(script_, life_script(new_games, game_saved));

        const pid_t child = start_game(script_, save_, errors_);
        if (child < 0) return "fork failed";
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string errors = test::read_bytes(errors_);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        const bool ran_out = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!killed && !ran_out) return how_it_ended(status, errors);
        if (!errors.empty()) return "the game wrote to stderr: " + errors;
        if (auto problem = check_save(before, new_games); !problem.empty()) return problem;
        figures_.ran_out += ran_out ? 1 : 0;
        if (ran_out) return {};
        ++figures_.kills;
        figures_.early += early ? 1 : 0;
        figures_.new_games += new_games ? 1 : 0;
        return {};
    }

    const KillFigures& figures() const { return figures_; }

  private:
    // The pieces in a random order. A life of new games starts one before
    // every piece; a life of one game continues it, restarting the game
    // before some pieces.
    std::string life_script(bool new_games, bool game_saved) {
        std::vector<const std::string*> order;
        for (const std::string& piece : pieces_)
            order.push_back(&piece);
        std::shuffle(order.begin(), order.end(), random_);
        std::string script = into_game(new_games, game_saved);
        for (const std::string* piece : order) {
            if (piece != order.front() && (new_games || chance(kRestartBetweenPieces)))
                script += "restart\n" + into_game(new_games, true);
            script += *piece;
        }
        return script;
    }

    // The way into the game scene. A life that must keep one game never shows
    // the end screen: its control back to the title lies where taps meant for
    // the game scene land, and at the title they could start a new game.
    static std::string into_game(bool new_game, bool game_saved) {
        const std::string lines = title_to_game(new_game, game_saved);
        return new_game ? lines : lines + "set MoveManager.OPENURL_Gamen none\n";
    }

    StoreValues read_save() {
        auto opened = SqliteStoreBackend::open_file(save_);
        return opened.store ? opened.store->load() : StoreValues{};
    }

    std::string check_save(const StoreValues& before, bool new_game) {
        if (auto strangers = strangers_in(save_folder_); !strangers.empty())
            return "the save's folder holds" + strangers;
        auto opened = SqliteStoreBackend::open_file(save_);
        if (!opened.store) return "the save does not open: " + opened.problem.what;
        if (opened.warning) return "the save opens with a warning: " + *opened.warning;
        const StoreValues after = opened.store->load();
        if (auto problem = check_saved_frame(after); !problem.empty()) return problem;
        if (!new_game) {
            const std::string lost = check_kept(stored_progress(before), stored_progress(after));
            if (!lost.empty()) return lost + " across a kill";
        }
        figures_.progressed += after != before ? 1 : 0;
        return {};
    }

    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    std::mt19937 random_;
    std::uint32_t seed_;
    test::TempDir dir_;
    fs::path save_folder_ = dir_.path() / "save";
    fs::path save_ = save_folder_ / "save.db";
    fs::path errors_ = dir_.path() / "stderr.txt";
    fs::path script_ = dir_.path() / "life.script";
    std::vector<std::string> pieces_;
    KillFigures figures_;
};

TEST(KillDuringPlayTest, EveryKillLeavesACompletedFrame) {
    const std::uint32_t seed = kill_seed();
    std::cout << "kill test seed " << seed << " (YASHIKI_MONKEY_SEED sets it)" << std::endl;
    KillRig rig(seed);
    ASSERT_EQ(rig.prepare(), "");
    const int wanted = kills_wanted();
    for (int life = 0; rig.figures().kills < wanted; ++life) {
        ASSERT_LT(life, 2 * wanted) << "most lives ran out of script before their kill";
        ASSERT_EQ(rig.live_and_die(), "") << "seed " << seed << ", life " << life;
    }
    const KillFigures& f = rig.figures();
    std::cout << "kills during play: " << f.kills << " survived (" << f.early
              << " soon after start, " << f.new_games << " in lives of new games), " << f.progressed
              << " lives moved the save on, " << f.ran_out << " ran out of script" << std::endl;
    ::testing::Test::RecordProperty("kills", f.kills);
    EXPECT_GT(f.progressed, 0);
}

}  // namespace
}  // namespace yashiki::reliability
