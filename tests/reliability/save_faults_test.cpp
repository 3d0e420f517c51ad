// The save faults a player meets on a desktop, each played on the real game:
// a disk that fills during play or is full at the start, space freed again,
// two windows on one save (one starting a new game), a save another program
// locks, a read-only folder or file, a damaged save and no $HOME. Each case
// checks what the player is told and that nothing is lost: the progress the
// game had against what a fresh run loads on Continue. One line per case
// says so, as "save fault: <case>: progress lost: <keys>", for the CI log.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "host/session.h"
#include "platform/save_location.h"
#include "platform/small_disk.h"
#include "platform/store_test_support.h"
#include "reliability/progress_checks.h"
#include "shell/save_keys.h"

namespace yashiki::reliability {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = YASHIKI_SOURCE_ASSETS_DIR;
constexpr double kFrame = 1.0 / 60;
// The lock flags that play sets, then the item states: what play() flips.
constexpr int kPlayedLocks = 17;
constexpr int kItems = 30;

bool mentions(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// One window of the game on a save file, as the desktop runs it.
class Window {
  public:
    explicit Window(const fs::path& save)
        : session_(options(save), Backends{sound_, browser_, ads_, [this](std::string_view m) {
                                               log_.append(m).append("\n");
                                           }}) {
        start_error_ = session_.start().value_or("");
    }

    const std::string& start_error() const { return start_error_; }
    const std::string& log() const { return log_; }
    const Notices& notices() const { return session_.notices(); }
    Game& game() { return session_.game(); }

    void run(double seconds) {
        for (long i = std::lround(seconds / kFrame); i > 0; --i)
            game().tick(kFrame);
    }
    // From the title into the game scene, by Continue or by a new game.
    void enter(bool new_game) {
        run(3);
        const bool saved = session_.store().get(save_keys::kDate2, 0) == 1;
        press(new_game ? "PushNewGame" : "PushLoadGame");
        if (new_game && saved) press("NewGameCheck_Yes");
        run(5.5);
    }
    // Changes the game's progress in each of `frames` frames, as play would:
    // a lock flag or an item state flips every frame.
    void play(int frames) {
        for (int n = 0; n < frames; ++n, ++moves_) {
            flip(moves_ % (kPlayedLocks + kItems));
            game().tick(kFrame);
        }
    }
    Progress progress() {
        auto reader = ProgressReader::bind(game());
        return reader ? reader->read().fields : Progress{};
    }
    void quit() { session_.quit(); }

  private:
    static SessionOptions options(const fs::path& save) {
        SessionOptions options;
        options.assets = kAssets;
        options.save = save;
        options.keep_scene_files = true;
        return options;
    }
    void press(std::string_view handler) {
        Component* title = game().find_component("TitleManager");
        if (title == nullptr) return;
        if (const HandlerDesc* h = title->type().handler(handler)) h->call(*title);
        game().tick(kFrame);
    }
    // Flips the index-th of the played lock flags and item states in the
    // managers' fields, which they save every frame.
    void flip(int index) {
        const bool lock = index < kPlayedLocks;
        const std::string name = lock ? "t" + std::to_string(index + 1) + "open"
                                      : "haveItem" + std::to_string(index - kPlayedLocks + 1);
        Component* owner = game().find_component(lock ? "MoveManager" : "ItemManager");
        const FieldDesc* field = owner ? owner->type().field(name) : nullptr;
        if (field == nullptr) return;
        int& value = field->of<int>(*owner);
        value = 1 - value;
    }

    SilentSound sound_;
    RecordingBrowser browser_;
    RecordingAds ads_;
    std::string log_;
    std::string start_error_;
    Session session_;
    int moves_ = 0;
};

int keys_differing(const Progress& a, const Progress& b) {
    int differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        differing += a[i] != b[i] ? 1 : 0;
    return differing;
}

// What a fresh run finds on Continue.
Progress loaded_by_a_fresh_run(const fs::path& save) {
    Window fresh(save);
    fresh.enter(false);
    return fresh.progress();
}

// What one case found: progress keys lost, and anything else that went wrong.
struct Outcome {
    int lost = 0;
    std::string problem;
};

Outcome failed(std::string problem) {
    return {-1, std::move(problem)};
}

// Empty when the notice on screen mentions `words`, else what it says.
std::string told(const Window& window, std::string_view words) {
    if (window.notices().showing() && mentions(window.notices().text(), words)) return "";
    return "the notice does not say \"" + std::string(words) + "\": \"" + window.notices().text() +
           "\"; the log: " + window.log();
}

struct Rig {
    test::TempDir dir;
    fs::path folder = dir.path() / "save";
    fs::path save = folder / "save.db";
    Rig() { fs::create_directories(folder); }
};

// A game part-way through, saved by an earlier run.
Progress saved_part_way(const Rig& rig) {
    test::save(rig.save, part_way_save(2027));
    return stored_progress(part_way_save(2027));
}

// --- The cases --------------------------------------------------------------

// A disk with 64 KB free keeps an 8 KB save however long play goes on: the
// log is cut back instead of growing to megabytes.
Outcome disk_full_mid_play(Rig& rig) {
    saved_part_way(rig);
    test::SmallDisk disk(64 * 1024);
    Progress had;
    {
        Window window(rig.save);
        window.enter(false);
        window.play(3000);
        window.quit();
        had = window.progress();
        if (!window.log().empty()) return failed("saving failed: " + window.log());
    }
    if (disk.refusals() > 0) return failed("the disk refused a write");
    return {keys_differing(had, loaded_by_a_fresh_run(rig.save)), ""};
}

// Play goes on while the disk is full; once space is freed, saving resumes,
// writes everything and keeps working for the rest of play.
Outcome space_freed(Rig& rig) {
    test::SmallDisk disk(1 << 20);
    Progress had;
    {
        Window window(rig.save);
        window.enter(true);
        window.play(20);
        disk.set_free_bytes(0);
        window.play(300);
        if (auto problem = told(window, "disk is full"); !problem.empty()) return failed(problem);
        disk.set_free_bytes(1 << 20);
        window.run(SaveStore::kLongestRetrySeconds + 0.5);
        if (auto problem = told(window, "saved again"); !problem.empty()) return failed(problem);
        window.play(2000);
        window.quit();
        had = window.progress();
    }
    return {keys_differing(had, loaded_by_a_fresh_run(rig.save)), ""};
}

// A second window continues from the save but never writes it, even when it
// starts a new game; the first window's progress is what stays.
Outcome two_instances(Rig& rig) {
    auto first = std::make_unique<Window>(rig.save);
    first->enter(true);
    first->play(50);
    const Progress before_second = first->progress();
    {
        Window second(rig.save);
        if (auto problem = told(second, "open in another Yashiki window"); !problem.empty())
            return failed(problem);
        if (!mentions(second.log(), "this save is open in another Yashiki window"))
            return failed("stderr does not say so: " + second.log());
        second.enter(false);
        if (second.progress() != before_second)
            return failed("the second window did not continue the saved game");
        second.enter(true);
        second.play(50);
        second.quit();
    }
    first->play(50);
    first->quit();
    const Progress had = first->progress();
    first.reset();
    return {keys_differing(had, loaded_by_a_fresh_run(rig.save)), ""};
}

// Another program holds the save's write lock: frames go on without waiting
// for it, the player is told, and saving catches up once it lets go.
Outcome locked_save(Rig& rig) {
    Progress had;
    {
        Window window(rig.save);
        window.enter(true);
        window.play(20);
        sqlite3* other = nullptr;
        sqlite3_open(rig.save.c_str(), &other);
        const bool holding =
            sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        window.play(600);
        std::string problem = holding ? told(window, "another program") : "could not lock";
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        if (!problem.empty()) return failed(problem);
        window.run(SaveStore::kLongestRetrySeconds + 0.5);
        if (auto resumed = told(window, "saved again"); !resumed.empty()) return failed(resumed);
        window.quit();
        had = window.progress();
    }
    return {keys_differing(had, loaded_by_a_fresh_run(rig.save)), ""};
}

// The save cannot be written: it still loads, so Continue works, the player
// is told why progress will not be kept, and the file stays as it was.
Outcome unwritable(Rig& rig, fs::perms folder, fs::perms file, std::string_view why) {
    const Progress before = saved_part_way(rig);
    const std::string bytes = test::read_bytes(rig.save);
    fs::permissions(rig.dir.path(), fs::perms::all);
    fs::permissions(rig.save, file);
    fs::permissions(rig.folder, folder);
    const std::string child = test::run_in_child(
        [&]() -> std::string {
            Window window(rig.save);
            if (auto problem = told(window, why); !problem.empty()) return problem;
            window.enter(false);
            const int lost = keys_differing(before, window.progress());
            window.play(100);
            window.quit();
            return lost == 0 ? "" : "Continue lost " + std::to_string(lost) + " keys";
        },
        test::As::unprivileged);
    fs::permissions(rig.folder, fs::perms::owner_all);
    fs::permissions(rig.save, fs::perms::owner_read | fs::perms::owner_write);
    if (child == test::kNoUnprivilegedUser) return failed(child);
    if (!child.empty()) return failed(child);
    if (test::read_bytes(rig.save) != bytes) return failed("the save file was changed");
    return {keys_differing(before, loaded_by_a_fresh_run(rig.save)), ""};
}

constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;

Outcome read_only_folder(Rig& rig) {
    return unwritable(rig, kReadOnly, fs::perms::all, "cannot be written to");
}

Outcome read_only_file(Rig& rig) {
    return unwritable(rig, fs::perms::all,
                      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                      "cannot be written to");
}

// A disk without a byte free at the start, not even for the file SQLite
// shares its log through: the save loads and Continue works; saving starts
// once there is room.
Outcome nearly_full_at_start(Rig& rig) {
    const Progress before = saved_part_way(rig);
    test::SmallDisk disk(0);
    Progress had;
    {
        Window window(rig.save);
        window.enter(false);
        if (window.progress() != before) return failed("Continue did not load the save");
        window.play(100);
        if (auto problem = told(window, "disk is full"); !problem.empty()) return failed(problem);
        disk.set_free_bytes(1 << 20);
        window.run(SaveStore::kLongestRetrySeconds + 0.5);
        if (auto problem = told(window, "saved again"); !problem.empty()) return failed(problem);
        window.play(100);
        window.quit();
        had = window.progress();
    }
    return {keys_differing(had, loaded_by_a_fresh_run(rig.save)), ""};
}

// A damaged save is kept aside untouched, the player hears of it, and the
// new game that follows is saved.
Outcome damaged_save(Rig& rig) {
    const std::string damage(6000, 'X');
    test::write_bytes(rig.save, damage);
    Progress had;
    {
        Window window(rig.save);
        if (auto problem = told(window, "damaged"); !problem.empty()) return failed(problem);
        window.enter(true);
        window.play(200);
        window.quit();
        had = window.progress();
    }
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(rig.folder))
        kept += mentions(entry.path().filename().string(), ".damaged-") &&
                test::read_bytes(entry.path()) == damage;
    if (kept != 1) return failed("the damaged file was not kept as it was");
    return {keys_differing(had, loaded_by_a_fresh_run(rig.save)), ""};
}

// Without $HOME the save goes where the password database says home is,
// never into the folder the game was started from.
Outcome home_unset(Rig& rig) {
    const fs::path started_in = rig.dir.path() / "started-in";
    fs::create_directories(started_in);
    const std::string child = test::run_in_child([&]() -> std::string {
        unsetenv("HOME");
        unsetenv("XDG_DATA_HOME");
        if (chdir(started_in.c_str()) != 0) return "cannot enter the start folder";
        const auto home = password_home();
        const auto chosen = default_save_path();
        if (!home || !chosen || *chosen != *home / ".local/share/yashiki/save.db")
            return "the save is not under the password database's home";
        return "";
    });
    if (!child.empty()) return failed(child);
    // Played with the same rule, a stand-in folder as the home it names.
    const auto save = save_path_for(nullptr, nullptr, rig.folder.c_str());
    if (!save) return failed("no save path");
    Progress had;
    {
        Window window(*save);
        window.enter(true);
        window.play(200);
        window.quit();
        had = window.progress();
    }
    if (!fs::is_empty(started_in)) return failed("a file landed in the start folder");
    return {keys_differing(had, loaded_by_a_fresh_run(*save)), ""};
}

struct Case {
    const char* name;
    Outcome (*play)(Rig& rig);
};

const Case kCases[] = {
    {"disk full mid-play", disk_full_mid_play},
    {"space freed", space_freed},
    {"two instances, one starting a new game", two_instances},
    {"locked save", locked_save},
    {"read-only folder", read_only_folder},
    {"read-only file", read_only_file},
    {"nearly full disk at start", nearly_full_at_start},
    {"damaged save", damaged_save},
    {"$HOME unset", home_unset},
};

TEST(SaveFaults, NoFaultLosesProgressAndThePlayerIsToldOfEach) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        const Outcome outcome = c.play(rig);
        if (outcome.problem == test::kNoUnprivilegedUser) {
            std::printf("save fault: %s: skipped (%s)\n", c.name, outcome.problem.c_str());
            continue;
        }
        EXPECT_EQ(outcome.problem, "");
        EXPECT_EQ(outcome.lost, 0);
        if (outcome.problem.empty())
            std::printf("save fault: %s: progress lost: %d\n", c.name, outcome.lost);
    }
}

}  // namespace
}  // namespace yashiki::reliability
