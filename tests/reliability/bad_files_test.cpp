// Damaged files given to the real game: saves that are broken, unusable or
// missing, and broken copies of the real scenes. A save never stops the game
// from starting and nothing of it is deleted; a scene's problem is told with
// its file, by the game and by --check-scene.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>

#include "host/session.h"
#include "platform/render_model.h"
#include "platform/store_test_support.h"
#include "shell/title_manager.h"

namespace yashiki {
namespace {

namespace fs = std::filesystem;
using test::read_bytes;
using test::write_bytes;

const fs::path kAssets = YASHIKI_SOURCE_ASSETS_DIR;
constexpr double kFrame = 1.0 / 60;

// Counts the damaged files the suite tried, and says so once it is done.
class BadFileCount : public ::testing::Environment {
  public:
    static int& tried() {
        static int count = 0;
        return count;
    }
    void TearDown() override {
        if (tried() > 0) std::printf("bad files tried: %d\n", tried());
    }
};
const auto* const kCount = ::testing::AddGlobalTestEnvironment(new BadFileCount);

bool mentions(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The game on the real assets, recording its warnings.
struct Play {
    explicit Play(SessionOptions options)
        : session(std::move(options), Backends{sound, browser, ads, [this](std::string_view m) {
                                                   warnings.append(m).append("\n");
                                               }}) {}

    Game& game() { return session.game(); }
    void run(double seconds) {
        for (long i = std::lround(seconds / kFrame); i > 0; --i)
            game().tick(kFrame);
    }
    // Taps the middle of an object of the current scene, then runs a frame.
    void tap(std::string_view name) {
        const SceneObject* object = game().find_object(name);
        if (object == nullptr) return;
        if (auto placed = placement_of(*object, game().scene().canvas()))
            game().tap(placed->visible().centre());
        run(kFrame);
    }
    // New game from the title, past the question whether to start again.
    void new_game() {
        run(TitleManager::kFadeinDelay + 0.5);
        tap("NewGame");
        const SceneObject* check = game().find_object("NewGameCheck");
        if (check != nullptr && check->shown_in_hierarchy()) tap("NewGameCheckYes");
        run(TitleManager::kStartDelay + 0.5);
    }

    SilentSound sound;
    RecordingBrowser browser;
    RecordingAds ads;
    std::string warnings;
    Session session;
};

// --- Saves -----------------------------------------------------------------

void run_sql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

void truncated_store(const fs::path& save) {
    std::string sql = "BEGIN;";
    for (int n = 0; n < 1000; ++n)
        sql += "INSERT INTO progress VALUES ('KEY_FILLER_" + std::to_string(n) + "', 1);";
    test::save(save, {{"KEY_DATE2", 1}});
    run_sql(save, sql + "COMMIT;");
    fs::resize_file(save, fs::file_size(save) / 2);
}
void zero_bytes(const fs::path& save) {
    write_bytes(save, "");
}
void random_bytes(const fs::path& save) {
    std::mt19937 random(1414);
    std::string bytes(6000, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    write_bytes(save, bytes);
}
void wrong_tables(const fs::path& save) {
    run_sql(save,
            "CREATE TABLE players (name TEXT, level INTEGER); INSERT INTO players "
            "VALUES ('a', 3);");
}
void read_only_store(const fs::path& save) {
    test::save(save, {{"KEY_DATE2", 1}, {"KEY_T1OPEN", 1}});
    fs::permissions(save, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(save.parent_path(), fs::perms::all);
}
void nothing(const fs::path&) {}
void file_in_the_folders_place(const fs::path& save) {
    write_bytes(save.parent_path(), "not a folder");
}
void folder_in_the_files_place(const fs::path& save) {
    fs::create_directories(save);
    write_bytes(save / "inside", "kept");
}

// What becomes of the bytes that were at the save's path.
enum class Fate {
    kept_aside,  // moved to a .damaged- name next to it, and a new save started
    in_place,    // left as they were; the game plays from memory
    reused,      // nothing worth keeping: the file becomes the store
};

struct BadSave {
    const char* name;
    const char* save;  // under the test's folder
    void (*make)(const fs::path& save);
    Fate fate;
    const char* warning;  // a part of the warning besides the file's name; none when null
    bool on_disk;         // whether progress reaches the file
    test::As as = test::As::self;
};

const BadSave kBadSaves[] = {
    {"truncated store", "save.db", truncated_store, Fate::kept_aside, "is not a valid save", true},
    {"zero bytes", "save.db", zero_bytes, Fate::reused, nullptr, true},
    {"random bytes", "save.db", random_bytes, Fate::kept_aside, "is not a valid save", true},
    {"SQLite with the wrong tables", "save.db", wrong_tables, Fate::kept_aside,
     "holds other tables", true},
    {"read-only file", "save.db", read_only_store, Fate::in_place, "is read-only", false,
     test::As::unprivileged},
    {"missing folder", "saves/yashiki/save.db", nothing, Fate::reused, nullptr, true},
    {"a file where the folder should be", "saves/save.db", file_in_the_folders_place,
     Fate::in_place, "cannot be used", false},
    {"a folder where the file should be", "save.db", folder_in_the_files_place, Fate::in_place,
     "cannot be used", false},
};

std::map<fs::path, std::string> files_under(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path()] = read_bytes(entry.path());
    return files;
}

std::vector<fs::path> kept_aside(const fs::path& save) {
    std::vector<fs::path> found;
    std::error_code no_folder;
    for (const auto& entry : fs::directory_iterator(save.parent_path(), no_folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(save.filename().string() + ".damaged-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm"))
            found.push_back(entry.path());
    }
    return found;
}

// Starts the game on the save and plays a new game to the game scene; empty
// when everything held, else the first thing that did not.
std::string start_and_play(const BadSave& c, const fs::path& save) {
    SessionOptions options;
    options.assets = kAssets;
    options.save = save;
    Play play(options);
    if (auto error = play.session.start()) return "did not start: " + *error;
    if (play.game().scene().name() != "TitleScene")
        return "started at " + play.game().scene().name();
    play.new_game();
    play.session.quit();
    if (play.game().scene().name() != "GameScene") return "play stopped: " + play.warnings;
    if (play.session.store().get("KEY_DATE2", 0) != 1) return "the new game was not kept";
    if (c.warning == nullptr) return play.warnings.empty() ? "" : "warned: " + play.warnings;
    if (!mentions(play.warnings, c.warning) || !mentions(play.warnings, save.string()))
        return "unclear warning: " + play.warnings;
    return "";
}

TEST(BadFiles, ADamagedSaveNeverStopsTheGameAndNothingIsDeleted) {
    for (const BadSave& c : kBadSaves) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const fs::path save = dir.path() / c.save;
        c.make(save);
        const auto before = files_under(dir.path());
        const std::string original = fs::is_regular_file(save) ? read_bytes(save) : "";

        const std::string outcome =
            test::run_in_child([&] { return start_and_play(c, save); }, c.as);
        if (outcome == test::kNoUnprivilegedUser) {
            std::printf("skipped %s: %s\n", c.name, outcome.c_str());
            continue;
        }
        ++BadFileCount::tried();
        EXPECT_EQ(outcome, "");

        const auto after = files_under(dir.path());
        for (const auto& [path, bytes] : before) {
            if (path == save && c.fate != Fate::in_place) continue;
            EXPECT_TRUE(after.contains(path) && after.at(path) == bytes) << path << " changed";
        }
        const std::vector<fs::path> aside = kept_aside(save);
        EXPECT_EQ(aside.size(), c.fate == Fate::kept_aside ? 1u : 0u);
        if (c.fate == Fate::kept_aside && aside.size() == 1) {
            EXPECT_TRUE(read_bytes(aside[0]) == original) << "the kept bytes differ";
        }
        if (!c.on_disk) continue;
        auto reopened = SqliteStoreBackend::open(save);
        EXPECT_EQ(reopened.status, std::nullopt);
        const StoreValues saved = reopened.backend->load();
        EXPECT_TRUE(saved.contains("KEY_DATE2") && saved.at("KEY_DATE2") == 1) << "progress lost";
    }
}

// --- Scenes ----------------------------------------------------------------

void replace_once(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = read_bytes(file);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " is not in " << file;
    write_bytes(file, text.replace(at, from.size(), to));
}
void truncate_half(const fs::path& file) {
    write_bytes(file, read_bytes(file).substr(0, fs::file_size(file) / 2));
}

struct BadScene {
    const char* name;
    const char* scene;  // the scene whose files are checked
    const char* file;   // the file the message must name, under the assets folder
    void (*damage)(const fs::path& assets);
    const char* problem;
};

const BadScene kBadScenes[] = {
    {"truncated", "TitleScene", "scenes/TitleScene.json",
     [](const fs::path& a) { truncate_half(a / "scenes/TitleScene.json"); }, "malformed JSON"},
    {"empty", "TitleScene", "scenes/TitleScene.json",
     [](const fs::path& a) { write_bytes(a / "scenes/TitleScene.json", ""); },
     "line 1, column 1: malformed JSON"},
    {"a NUL byte", "TitleScene", "scenes/TitleScene.json",
     [](const fs::path& a) {
         replace_once(a / "scenes/TitleScene.json", "\"objects\"", std::string("\"obj\0", 5));
     },
     "a NUL byte"},
    {"a field renamed", "TitleScene", "scenes/TitleScene.json",
     [](const fs::path& a) {
         replace_once(a / "scenes/TitleScene.json", "\"Fadewall\": ", "\"FadeWall\": ");
     },
     "TitleManager has no field \"FadeWall\"; did you mean \"Fadewall\"?"},
    {"an object key renamed", "TitleScene", "scenes/TitleScene.json",
     [](const fs::path& a) {
         replace_once(a / "scenes/TitleScene.json", "\"position\"", "\"positon\"");
     },
     "unknown key \"positon\"; did you mean \"position\"?"},
    {"a handler renamed", "TitleScene", "scenes/TitleScene.json",
     [](const fs::path& a) {
         replace_once(a / "scenes/TitleScene.json", "TitleManager.PushNewGame",
                      "TitleManager.PushNewgame");
     },
     "TitleManager has no handler \"PushNewgame\""},
    {"a missing asset", "TitleScene", "scenes/TitleScene.json",
     [](const fs::path& a) { fs::remove(a / "sounds/title-tune.ogg"); },
     "asset file \"sounds/title-tune.ogg\" does not exist"},
    {"a truncated part of the game scene", "GameScene", "scenes/GameScene/music.json",
     [](const fs::path& a) { truncate_half(a / "scenes/GameScene/music.json"); }, "malformed JSON"},
};

struct ProcessRun {
    int code;
    std::string output;
};

// The yashiki executable with these arguments, its standard error joined to its output.
ProcessRun run_yashiki(const std::string& args) {
    const std::string command = std::string("'") + YASHIKI_BINARY + "' " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, "cannot run " + command};
    ProcessRun run{0, {}};
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// What the game says of a broken scene: starting fails for the first scene;
// for a later one the game warns when it cannot go there and stays put.
std::string what_the_game_says(const BadScene& c, const fs::path& assets) {
    SessionOptions options;
    options.assets = assets;
    Play play(options);
    if (auto error = play.session.start()) return *error;
    if (std::string(c.scene) == "TitleScene") return "started on a broken title scene";
    play.new_game();
    if (play.game().scene().name() != "TitleScene") return "left the title for a broken scene";
    return play.warnings;
}

TEST(BadFiles, ABrokenSceneIsToldWithItsFileByTheGameAndByCheckScene) {
    for (const BadScene& c : kBadScenes) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const fs::path assets = dir.path() / "assets";
        fs::copy(kAssets, assets, fs::copy_options::recursive);
        c.damage(assets);
        const std::string file = (assets / c.file).string();
        ++BadFileCount::tried();

        const std::string said = what_the_game_says(c, assets);
        EXPECT_TRUE(mentions(said, file + ": ") && mentions(said, c.problem)) << said;

        const fs::path scene = assets / "scenes" / (std::string(c.scene) + ".json");
        const ProcessRun check = run_yashiki("--check-scene '" + scene.string() + "'");
        EXPECT_EQ(check.code, 1) << check.output;
        EXPECT_TRUE(mentions(check.output, file + ": ") && mentions(check.output, c.problem))
            << check.output;
    }
}

}  // namespace
}  // namespace yashiki
