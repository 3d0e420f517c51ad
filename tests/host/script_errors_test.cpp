// What a failing script line says: the line, what was expected, what was found.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "host/script_fixture_assets.h"
#include "host/script_text.h"
#include "platform/store_test_support.h"

namespace yashiki::testing {
namespace {

// One script line that must fail, with the exact texts that follow "expected: " and "found: " in
// its message.
struct BadLine {
    const char* line;
    const char* expected;
    const char* found;
};

// The expected texts rely on the Fixture scene as it stands right after loading: Probe.presses is
// 0, Probe.numbers is [1, 2, 3], Lamp is hidden and Open is shown at (0, 200, 0). Changing the
// scene's starting values means changing the matching rows. The rows cover successive stages of a
// line: the command's name, its argument count, finding the component and field, the type of the
// value, and last the comparison itself.
const BadLine kBadLines[] = {
    {"jump 3", "a command: press, tap, key, wait, frames, expect, set, print, restart, screenshot, language",
     "\"jump\""},
    {"wait soon", "a number of seconds, 0 or more", "\"soon\""},
    {"wait -1", "a number of seconds, 0 or more", "\"-1\""},
    {"frames 2.5", "a whole number of frames, 0 or more", "\"2.5\""},
    {"tap 1", "tap X Y", "1 argument"},
    {"restart now", "restart", "1 argument"},
    {"expect Probe.presses", "expect Component.field VALUE", "0 arguments"},
    {"expect Probe.presses x", "an integer", "\"x\""},
    {"expect Nothing.presses 1", "a component \"Type\" or \"Object:Type\"",
     "no component type \"Nothing\""},
    {"expect Lamp:Probe.presses 1", "a component \"Type\" or \"Object:Type\"",
     "object \"Lamp\" has no Probe component"},
    {"expect Nowhere:Probe.presses 1", "a component \"Type\" or \"Object:Type\"",
     "no object \"Nowhere\" in scene \"Fixture\""},
    {"expect Probe.nothing 1", "a field of Probe", "Probe has no field \"nothing\""},
    {"press Probe.Nothing", "a handler of Probe", "Probe has no handler \"Nothing\""},
    {"press Probe", "Component.Handler", "\"Probe\""},
    {"expect Probe.numbers[3] 0", "an index below 3 (Probe.numbers has 3 entries)", "3"},
    {"expect Probe.presses[0] 0", "a list field to index", "Probe.presses is an integer"},
    {"expect Probe.presses 2", "Probe.presses = 2", "Probe.presses = 0"},
    {"expect Probe.delay 0.4", "Probe.delay = 0.4", "Probe.delay = 0.5"},
    {"expect Probe.label other", "Probe.label = \"other\"", "Probe.label = \"fixture\""},
    {"expect Probe.label \"open", "a closing \" for the quoted text", "the end of the line"},
    {"expect Probe.numbers [1, 2]", "Probe.numbers = [1, 2]", "Probe.numbers = [1, 2, 3]"},
    {"expect Probe.target Open", "Probe.target = \"Open\"", "Probe.target = \"Lamp\""},
    {"expect Probe.targets Lamp", "an entry of the list, such as Probe.targets[0]",
     "Probe.targets"},
    {"expect Probe 1",
     "expect followed by Component.field, shown, hidden, position, picture, "
     "played, silent, opened, advert, reachable, unreachable",
     "\"Probe\""},
    {"expect shown Lamp", "\"Lamp\" shown", "\"Lamp\" hidden"},
    {"expect hidden Probe.targets[1]", "\"Open\" hidden", "\"Open\" shown"},
    {"expect shown Nowhere", "an object name, or an object field such as Manager.field",
     "no object \"Nowhere\" in scene \"Fixture\""},
    {"expect shown Probe.label", "an object field", "Probe.label is a string"},
    {"expect position Open 0 0 0", "\"Open\" at (0, 0, 0)", "\"Open\" at (0, 200, 0)"},
    {"expect position Open 0 200", "expect position REF X Y Z", "3 arguments"},
    {"expect picture Lamp Probe.pictures[1]",
     "\"Lamp\" showing Probe.pictures[1] (\"placeholder:Lamp on\")",
     "\"Lamp\" showing Probe.pictures[0] (\"placeholder:Lamp off\")"},
    {"expect picture Lamp Probe.numbers[0]", "a picture field, or an entry of a picture list",
     "Probe.numbers[0] is an integer"},
    {"expect played Probe.clip", "\"sounds/beep.wav\" played by the previous command",
     "nothing played"},
    {"expect played Probe.label", "a sound clip field", "Probe.label is a string"},
    {"expect opened", "a web address opened by the previous command", "nothing opened"},
    {"expect advert banner-shown", "\"banner-shown\" during the previous command",
     "no advert calls"},
    {"expect advert banner",
     "an advert event: banner-created, banner-loaded, banner-shown, "
     "banner-destroyed, interstitial-created, interstitial-loaded, "
     "interstitial-shown",
     "\"banner\""},
    {"expect reachable Probe.Later", "a tap can reach Probe.Later", "\"Ghost\" is hidden"},
    {"expect unreachable Probe.Beep", "no tap can reach Probe.Beep",
     "a tap at (0, 200) reaches \"Pad\""},
    {"set Probe.picture x",
     "an integer, number, string or object field, or an entry of an "
     "integer or object list",
     "Probe.picture is a picture"},
    {"set Probe.target Nowhere", "an object name, or none",
     "no object \"Nowhere\" in scene \"Fixture\""},
    {"set Probe.presses 1.5", "an integer", "\"1.5\""},
    {"print Probe.x", "a field of Probe", "Probe has no field \"x\""},
    {"screenshot shot.png", "a picture of the screen",
     "screenshot needs the desktop renderer; this build has none"},
};

TEST(ScriptErrors, EachBadLineSaysWhatWasExpectedAndWhatWasFound) {
    for (const BadLine& bad : kBadLines) {
        std::string script =
            std::string("# a comment, then a blank line\n\n") + bad.line + "\nframes 1";
        // A new runner for each row keeps one line's effects out of the next, so the rows may
        // stand in any order.
        ScriptResult result = ScriptRunner(fixture_options()).run(script, "bad.script");
        EXPECT_FALSE(result.passed) << bad.line;
        // Comments and blank lines count towards the line number, so it matches what an editor
        // shows.
        EXPECT_EQ(result.line, 3) << bad.line;
        // For "tap 1" the whole message is "bad.script:3: tap 1", then "  expected: tap X Y", then
        // "  found: 1 argument", each on its own line.
        EXPECT_EQ(result.message, std::string("bad.script:3: ") + bad.line +
                                      "\n  expected: " + bad.expected + "\n  found: " + bad.found);
        EXPECT_EQ(result.frames, 0u) << bad.line;
    }
}

TEST(ScriptErrors, AMissingFileIsNamed) {
    ScriptResult result = ScriptRunner(fixture_options()).run_file("/no/such/file.script");
    EXPECT_FALSE(result.passed);
    EXPECT_EQ(result.line, 0);
    EXPECT_EQ(result.message, "/no/such/file.script: cannot be read: No such file or directory");
}

TEST(ScriptErrors, WhatIsNotARegularFileIsRefusedUnread) {
    yashiki::test::TempDir dir;
    const std::filesystem::path fifo = dir.path() / "pipe.script";
    // Without the pipe its case would meet a missing file and get a different message, so a failed
    // mkfifo ends the test here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::filesystem::path file;
        const char* kind;
    };
    // A named pipe without a writer would block a reader for ever; /dev/zero never ends.
    const Case cases[] = {
        {dir.path(), "a directory"}, {fifo, "a named pipe"}, {"/dev/zero", "a character device"}};
    // The refusal has to come from the kind of file, before any read. If that check were lost, the
    // pipe or the endless device could make this test hang instead of fail.
    for (const Case& c : cases) {
        ScriptResult result = ScriptRunner(fixture_options()).run_file(c.file);
        EXPECT_FALSE(result.passed) << c.file;
        EXPECT_EQ(result.message,
                  c.file.string() + ": is " + c.kind + "; a script must be a regular file");
        EXPECT_EQ(result.commands, 0);
    }
}

TEST(ScriptErrors, ALineBeyondTheLongestEndsTheScriptAndIsQuotedShort) {
    yashiki::test::TempDir dir;
    // What a copy of /dev/zero holds: no line break at all.
    const std::filesystem::path zeros = dir.path() / "zeros.script";
    // 4 << 20 is 4,194,304 bytes, 256 times the longest line of 16384. The temporary stream is
    // closed at the end of this statement, so the file is complete before the runner opens it.
    std::ofstream(zeros, std::ios::binary) << std::string(4 << 20, '\0');
    ScriptResult from_file = ScriptRunner(fixture_options()).run_file(zeros);
    EXPECT_FALSE(from_file.passed);
    EXPECT_EQ(from_file.line, 1);
    std::string nuls;
    // Each zero byte is shown as four characters, a backslash and x00, so the 120 quoted bytes
    // take 480 characters, followed by "..." for the rest.
    for (int i = 0; i < 120; ++i)
        nuls += "\\x00";
    EXPECT_EQ(from_file.message, zeros.string() + ":1: " + nuls +
                                     "...\n  expected: a line of at most 16384 bytes\n  found: a "
                                     "longer line");

    // The 9 makes room for the 8 characters of "frames 1" and the closing "#". With a limit of
    // 16384 that is 8 + 16375 + 1, a line of exactly the greatest length, which must still run.
    const std::string longest(ScriptRunner::kLongestLine - 9, ' ');
    EXPECT_TRUE(ScriptRunner(fixture_options()).run("frames 1" + longest + "#").passed);
    // The extra space after the second "frames 1" makes that line one byte too long, 16385 against
    // 16384. Apart from its length it is a valid command with a comment, so nothing else can be
    // the reason it fails.
    ScriptResult text = ScriptRunner(fixture_options()).run("frames 1\nframes 1 " + longest + "#");
    EXPECT_FALSE(text.passed);
    EXPECT_EQ(text.line, 2);
    EXPECT_EQ(text.frames, 1u) << "the long line runs no frame";
}

TEST(ScriptErrors, AFailureQuotesAShortPrefixWithControlCharactersEscaped) {
    // The word holds terminal sequences that would set a window title and clear the screen if
    // printed raw. At a little over 10,000 bytes the line stays below the longest allowed, so it
    // fails on its argument and not on its length.
    const std::string word = "\x1b]0;owned\x07\x1b[2J" + std::string(10'000, 'x');
    ScriptResult result = ScriptRunner(fixture_options()).run("tap 1 " + word, "escape.script");
    EXPECT_FALSE(result.passed);
    EXPECT_EQ(result.message.find('\x1b'), std::string::npos);
    // The word appears twice in the message, in the quoted line and after "found: ", so both
    // places must be cut short to stay under 1000.
    EXPECT_LT(result.message.size(), 1000u);
    EXPECT_TRUE(result.message.starts_with("escape.script:1: tap 1 \\x1b]0;owned\\x07\\x1b[2Jxxxx"))
        << result.message;
    // A found text that is cut ends in "..." with no closing quote after it.
    EXPECT_TRUE(result.message.ends_with("x...")) << result.message;
    EXPECT_NE(result.message.find("\n  found: \"\\x1b]0;owned\\x07\\x1b[2Jxxx"), std::string::npos)
        << result.message;
}

TEST(ScriptText, PrintableKeepsUtf8AndEscapesTheRest) {
    struct Case {
        std::string text;
        // The limit counts bytes, not characters: the text "ab" plus one Japanese character is 5
        // bytes long, and a limit of 4 would split the character, so the cut moves back to
        // "ab...".
        std::size_t limit;
        const char* shown;
    };
    // Literals such as "\x9b" "31m" are split because a hex escape takes in every hex digit that
    // follows, and would swallow the 3 and the 1. Valid UTF-8 passes through except for control
    // characters; bytes that do not form a valid character are escaped one by one. A text exactly
    // as long as its limit, "abc" with 3, gets no dots.
    const Case cases[] = {
        {"press Probe.Press", 100, "press Probe.Press"},
        {"\xe6\x8a\xbc\xe3\x81\x99", 100, "\xe6\x8a\xbc\xe3\x81\x99"},  // two Japanese characters
        {"a\tb\x7f\r", 100, "a\\x09b\\x7f\\x0d"},
        {"\xc2\x9b"
         "31m",
         100,
         "\\xc2\\x9b"
         "31m"},  // the C1 control CSI, in UTF-8
        {"\x9b"
         "31m",
         100,
         "\\x9b"
         "31m"},                          // and as a bare byte
        {"\xc0\xaf", 100, "\\xc0\\xaf"},  // an overlong slash
        {"\xe6\x8a", 100, "\\xe6\\x8a"},  // a character cut off
        {"abcdef", 3, "abc..."},
        {"ab\xe6\x8a\xbc", 4, "ab..."},  // never half a character
        {"abc", 3, "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(script::printable(c.text, c.limit), c.shown) << c.shown;
}

TEST(ScriptErrors, AMissingFirstSceneStopsBeforeTheFirstLine) {
    ScriptOptions options = fixture_options();
    options.first_scene = "Nowhere";
    ScriptResult result = ScriptRunner(options).run("frames 1", "start.script");
    EXPECT_FALSE(result.passed);
    EXPECT_EQ(result.line, 0);
    // Just the start is compared, which leaves the reason after the colon free to change.
    EXPECT_TRUE(result.message.starts_with("start.script: cannot start at scene \"Nowhere\": "))
        << result.message;
}

TEST(ScriptErrors, CommentsAndBlankLinesAreNotCommands) {
    ScriptResult result =
        ScriptRunner(fixture_options()).run("# setup\n\n   \nframes 2  # two frames\n# end\n");
    EXPECT_TRUE(result.passed) << result.message;
    // The line of three spaces counts as blank, and the "#" after "frames 2" ends that command's
    // arguments. Of the five lines one is a command, though all of them count for line numbers.
    EXPECT_EQ(result.commands, 1);
    EXPECT_EQ(result.frames, 2u);
}

}  // namespace
}  // namespace yashiki::testing
