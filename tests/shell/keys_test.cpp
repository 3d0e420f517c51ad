// The keys on the real game scene, through the scripted host's `key` command,
// which goes where the window's keys go: Escape closes the topmost thing open
// and goes Back only when nothing is; M opens and closes the menu; Ctrl+Q and
// the menu's Quit end the game with its progress kept.
#include "shell/keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/store_test_support.h"
#include "support/script_fixture.h"

namespace yashiki::testing {
namespace {

ScriptOptions game_options() {
    return script_options(YASHIKI_SOURCE_ASSETS_DIR, "TitleScene");
}

constexpr const char* kNewGame = R"(
press TitleManager.PushNewGame
wait 5.5
expect MoveManager.wallNo MAE
)";

// Lock 3 opened, the stone taken and looked at closely: a close-up open over a view with Back.
constexpr const char* kCloseUpOpen = R"(
press MoveManager.AWaisu
press MoveManager.ATakepass
press ButtonPassManager.APush_Tentou1_1
press ButtonPassManager.APush_Tentou1_4
press ButtonPassManager.APush_Tentou1_5
press MoveManager.AButton_Pass_Open3
wait 0.3
press ItemManager.Push_Item4Get
press ItemManager.PushItem4sentaku
press ItemManager.Push_About_Item
expect shown About_Item_Modori
)";

struct EscapeCase {
    const char* what;
    std::string script;  // after a new game; ends with the key presses and what they did
};

const EscapeCase kEscapes[] = {
    {"the menu",
     "press MoveManager.AAAAMenu_open\nkey escape\nexpect hidden Menu_Go\n"
     "expect MoveManager.wallNo MAE\n"},
    {"the hint question over the menu",
     "press MoveManager.AAAAMenu_open\npress MoveManager.AAAAKouryaku_Check\n"
     "key escape\nexpect hidden KouryakuCheck_Go\nexpect shown Menu_Go\n"
     "key escape\nexpect hidden Menu_Go\n"},
    {"a hint page over the menu",
     "press MoveManager.AAAAMenu_open\npress MoveManager.AAAAKouryaku_Check\n"
     "press MoveManager.AAAAKouryaku_Miru\nwait 2.6\nexpect shown Kouryaku_Go\n"
     "key escape\nexpect hidden Kouryaku_Go\nexpect shown Menu_Go\n"
     "key escape\nexpect hidden Menu_Go\nexpect MoveManager.wallNo MAE\n"},
    {"an item's close-up, then Back",
     std::string(kCloseUpOpen) +
         "key escape\nexpect hidden About_Item_Modori\nexpect MoveManager.wallNo TAKEPASSOPEN\n"
         "key escape\nexpect MoveManager.wallNo WAISU\n"},
    {"nothing: Back, as Backspace",
     "press MoveManager.AWaisu\nkey escape\nexpect MoveManager.wallNo MAE\n"
     "press MoveManager.AWaisu\nkey backspace\nexpect MoveManager.wallNo MAE\n"},
};

TEST(Keys, EscapeClosesTheTopmostThingOpenAndOnlyThenGoesBack) {
    for (const EscapeCase& c : kEscapes) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(script_passes(game_options(), kNewGame + c.script));
    }
}

TEST(Keys, TheMenuKeyOpensAndClosesTheMenuAndBackspaceLeavesItOpen) {
    EXPECT_TRUE(script_passes(game_options(), std::string(kNewGame) + R"(
key m
expect shown Menu_Go
expect played MoveManager.Kan_Oto
key backspace
expect shown Menu_Go
key M
expect hidden Menu_Go
)"));
}

// Quit by the key or by the menu: the game ends there, and so does the
// script, with what was picked up kept for the next start on the same save.
TEST(Keys, QuitByKeyOrMenuEndsTheGameWithTheProgressKept) {
    for (const char* quit :
         {"key ctrl+q\n", "press MoveManager.AAAAMenu_open\npress ControlQuit.Quit\n"}) {
        SCOPED_TRACE(quit);
        test::TempDir folder;
        ScriptOptions options = game_options();
        options.save = folder.path() / "save.db";
        const std::string played_script =
            kNewGame + std::string(kCloseUpOpen) + quit + "frames 1\n";
        ScriptResult played = ScriptRunner(options).run(played_script);
        ASSERT_TRUE(played.passed) << played.message;
        // The line after the quit is never run.
        int last_line = int(std::count(played_script.begin(), played_script.end(), '\n'));
        EXPECT_EQ(played.quit_line, last_line - 1);
        EXPECT_NE(played.summary().find("; the game quit at line"), std::string::npos);
        EXPECT_TRUE(script_passes(options, R"(
expect TitleManager.Date2 1
press TitleManager.PushLoadGame
wait 5.5
expect ItemManager.haveItem4 1
)"));
    }
}

TEST(Keys, NamesAreReadInAnyCaseAndAnUnknownOneIsRefused) {
    EXPECT_EQ(key_named("Ctrl+Q"), Key::Quit);
    EXPECT_EQ(key_named("ALT+ENTER"), Key::Fullscreen);
    EXPECT_EQ(key_named("f11"), Key::Fullscreen);
    EXPECT_FALSE(key_named("ctrl").has_value());
    ScriptResult result = ScriptRunner(game_options()).run("key space");
    ASSERT_FALSE(result.passed);
    EXPECT_NE(result.message.find("a key: escape, backspace"), std::string::npos) << result.message;
}

}  // namespace
}  // namespace yashiki::testing
