// The player's settings file: where it lives, what it keeps, and that a file
// it cannot read is named with its field and left as it was.
#include "host/player_settings_file.h"

#include <gtest/gtest.h>

#include "platform/store_test_support.h"

namespace yashiki {
namespace {

namespace fs = std::filesystem;

// The two arguments stand for the XDG config folder and the home folder. A relative config folder
// counts as none, so "relative" and null both give /home/u/.config/yashiki/settings.json. With
// neither folder usable, the result is a bare file name, relative to the working directory.
TEST(PlayerSettingsFile, LivesUnderTheXdgConfigFolder) {
    EXPECT_EQ(player_settings_path_for("/cfg", "/home/u"), fs::path("/cfg/yashiki/settings.json"));
    EXPECT_EQ(player_settings_path_for(nullptr, "/home/u"),
              fs::path("/home/u/.config/yashiki/settings.json"));
    EXPECT_EQ(player_settings_path_for("relative", "/home/u"),
              fs::path("/home/u/.config/yashiki/settings.json"));
    EXPECT_EQ(player_settings_path_for("", nullptr), fs::path("yashiki-settings.json"));
}

TEST(PlayerSettingsFile, KeepsWhatItWasGivenAndAMissingFileIsTheUsualSettings) {
    test::TempDir dir;
    // The folders config and yashiki do not exist yet, so the save below succeeds only if it makes
    // the missing parents itself.
    fs::path file = dir.path() / "config" / "yashiki" / "settings.json";
    LoadedPlayerSettings missing = load_player_settings(file);
    EXPECT_FALSE(missing.problem.has_value());
    EXPECT_EQ(missing.settings, PlayerSettings{});

    PlayerSettings chosen;
    chosen.music_volume = 0;
    chosen.sound_volume = 7;
    chosen.muted = true;
    chosen.fullscreen = true;
    // The negative x must survive the round trip: a window may start left of the screen's origin,
    // while a width of 0 is refused in the cases further down.
    chosen.window = WindowFrame{-20, 40, 400, 710};
    ASSERT_EQ(save_player_settings(file, chosen), std::nullopt);
    LoadedPlayerSettings read = load_player_settings(file);
    // The streamed text is evaluated only when the expectation fails, which is when problem holds
    // a value.
    EXPECT_FALSE(read.problem.has_value()) << *read.problem;
    EXPECT_EQ(read.settings, chosen);
    // A finished save must leave no settings.json.new beside the real file.
    EXPECT_FALSE(fs::exists(file.string() + ".new"));
}

TEST(PlayerSettingsFile, AFileItCannotReadIsNamedWithItsFieldAndLeftAsItWas) {
    struct Case {
        const char* text;
        const char* problem;  // after "FILE: "
    };
    // Each text breaks one rule: cut-off JSON, a list at the top level, a volume one past its
    // limit, a fraction, a wrong type, a missing height, a zero width and an unknown key.
    const Case cases[] = {
        {"{\"music_volume\": 3", "is not a JSON object of settings"},
        {"[1, 2]", "is not a JSON object of settings"},
        {"{\"music_volume\": 11}", "\"music_volume\" must be a whole number from 0 to 10"},
        {"{\"sound_volume\": 2.5}", "\"sound_volume\" must be a whole number from 0 to 10"},
        {"{\"muted\": \"yes\"}", "\"muted\" must be true or false"},
        {"{\"window\": {\"x\": 0, \"y\": 0, \"width\": 400}}",
         "\"window\" must be an object of x, y, width and height in pixels"},
        {"{\"window\": {\"x\": 0, \"y\": 0, \"width\": 0, \"height\": 700}}",
         "\"window\" must be an object of x, y, width and height in pixels"},
        {"{\"volume\": 5}",
         "\"volume\" is not a setting (music_volume, sound_volume, muted, fullscreen, window)"},
    };
    test::TempDir dir;
    fs::path file = dir.path() / "settings.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        test::write_bytes(file, c.text);
        LoadedPlayerSettings loaded = load_player_settings(file);
        // The next check dereferences problem, so an empty one has to end the test here.
        ASSERT_TRUE(loaded.problem.has_value());
        EXPECT_EQ(*loaded.problem, file.string() + ": " + c.problem);
        // A refused file gives the usual settings as a whole.
        EXPECT_EQ(loaded.settings, PlayerSettings{});
        EXPECT_EQ(test::read_bytes(file), c.text);
    }
}

TEST(PlayerSettingsFile, AFolderThatCannotBeMadeIsAnErrorNotACrash) {
    test::TempDir dir;
    // A regular file in the folder's place makes creating the folder fail whatever the user's
    // permissions are.
    test::write_bytes(dir.path() / "taken", "a file where the folder should be");
    auto problem = save_player_settings(dir.path() / "taken" / "settings.json", PlayerSettings{});
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("taken: cannot be made"), std::string::npos) << *problem;
}

}  // namespace
}  // namespace yashiki
