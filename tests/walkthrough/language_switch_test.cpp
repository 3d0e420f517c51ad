// Switching language while playing: the same pictures, now their copies in the other
// language, and the game's place untouched.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/session.h"
#include "support/script_fixture.h"

namespace yashiki::testing {
namespace {

namespace fs = std::filesystem;

// One session is drawn twice, before and after the switch, and the two draw lists are compared
// index by index, so both must come out in the same order.
TEST(LanguageSwitch, TheTitleShowsTheSamePicturesInTheOtherLanguage) {
    SilentSound sound;
    RecordingBrowser browser;
    RecordingAds ads;
    SessionOptions options;
    options.assets = YASHIKI_SOURCE_ASSETS_DIR;
    Session session(options, Backends{sound, browser, ads, nullptr});
    ASSERT_FALSE(session.start().has_value());
    session.game().tick(1.0 / 60);
    const std::vector<DrawItem> english = session.game().draw_list();
    ASSERT_EQ(session.assets().set_language("ja"), std::nullopt);
    session.game().tick(1.0 / 60);
    const std::vector<DrawItem> japanese = session.game().draw_list();
    // Stops the test here on a mismatch, since the loop below indexes both lists with the same i.
    ASSERT_EQ(japanese.size(), english.size());
    const fs::path lang = fs::path(YASHIKI_SOURCE_ASSETS_DIR) / "lang";
    int in_japanese = 0;
    for (std::size_t i = 0; i < english.size(); ++i) {
        // This compares pointers, so the switch has to keep the same Picture objects and change
        // their file in place.
        EXPECT_EQ(japanese[i].picture, english[i].picture);
        const Picture* picture = japanese[i].picture;
        if (picture == nullptr || picture->placeholder()) continue;
        // A picture with no file of its key under lang/ja is expected to keep the one directly
        // under the assets directory.
        bool localized = fs::exists(lang / "ja" / picture->key);
        EXPECT_EQ(picture->file, localized ? lang / "ja" / picture->key
                                           : fs::path(YASHIKI_SOURCE_ASSETS_DIR) / picture->key);
        in_japanese += localized;
    }
    // Without this the loop would also pass if every picture had fallen back to the shared file.
    EXPECT_GT(in_japanese, 0) << "the title has plaques with words";
}

// The escape, switched to Japanese half-way: every step after it still plays as before.
TEST(LanguageSwitch, TheEscapeGoesOnWhereItWasAfterASwitch) {
    std::ifstream in(fs::path(YASHIKI_TEST_DATA) / "walkthrough" / "escape.script");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // An unopened file gives no lines, and the loop below would then never insert the switch.
    ASSERT_GT(lines.size(), 100u);
    std::ostringstream script;
    // With 101 lines the switch goes in before index 50, as a line of its own, so the lines around
    // it stay whole.
    for (std::size_t i = 0; i < lines.size(); ++i)
        script << (i == lines.size() / 2 ? "language ja\n" : "") << lines[i] << '\n';
    ScriptOptions options = script_options(YASHIKI_SOURCE_ASSETS_DIR, "TitleScene");
    ScriptResult result = ScriptRunner(options).run(script.str(), "escape switched");
    EXPECT_TRUE(result.passed) << result.message;
    // front() is evaluated only when the check fails, and then the list has an element.
    EXPECT_TRUE(result.warnings.empty()) << result.warnings.front();
}

TEST(LanguageSwitch, AScriptNamesALanguageTheGameLacks) {
    ScriptOptions options = script_options(YASHIKI_SOURCE_ASSETS_DIR, "TitleScene");
    ScriptResult result = ScriptRunner(options).run("language fr\n", "bad");
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.message.find("unknown language \"fr\""), std::string::npos) << result.message;
}

}  // namespace
}  // namespace yashiki::testing
