// The yashiki command line: how options parse, and what the program exits
// with when it checks a scene or runs a script.
#include "host/command_line.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/script_fixture_assets.h"
#include "platform/store_test_support.h"

namespace yashiki::testing {
namespace {

// Tests the command line at two levels. The parse tests call the parser in this process and
// inspect the options or the error text it returns. The process tests start the real executable
// through a shell, with its output sent to files in a temporary folder, and compare the exit code
// and both streams. Across them, 0 stands for success, 1 for a scene, script or output that
// failed, and 2 for options that could not be used.
Expected<CommandLine> parse(std::vector<std::string_view> args) {
    return parse_command_line(args);
}

TEST(CommandLineParse, ReadsEveryOption) {
    // Mixes the two ways to give a value, as the next argument and after an equals sign, with
    // flags that take none.
    auto line = parse({"--script", "run.script", "--save=s.db", "--scene", "GameScene", "--assets",
                       "a", "--fullscreen", "--window-scale", "3", "--no-ads", "--language", "ja"});
    ASSERT_TRUE(line) << line.error();
    EXPECT_EQ(line->mode, CommandLine::Mode::Script);
    EXPECT_EQ(line->script, "run.script");
    EXPECT_EQ(line->save, std::filesystem::path("s.db"));
    EXPECT_EQ(line->first_scene, "GameScene");
    EXPECT_EQ(line->assets, std::filesystem::path("a"));
    EXPECT_TRUE(line->fullscreen);
    EXPECT_EQ(line->window_scale, 3);
    EXPECT_FALSE(line->ads);
    EXPECT_EQ(line->language, "ja");
}

TEST(CommandLineParse, PlaysByDefault) {
    auto line = parse({});
    ASSERT_TRUE(line) << line.error();
    EXPECT_EQ(line->mode, CommandLine::Mode::Play);
    EXPECT_EQ(line->first_scene, "TitleScene");
    // No save path is set by default, which is different from an empty path.
    EXPECT_FALSE(line->save);
    EXPECT_TRUE(line->ads);
}

TEST(CommandLineParse, RefusesWhatItCannotUse) {
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    // An argument that begins like an option is not taken as a value, so "--save" followed by
    // "--no-ads" lacks one. A number must use up its whole text, which rules out "2x", and options
    // that choose a mode exclude one another.
    const Case cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--script"}, "--script needs a value"},
        {{"--save", "--no-ads"}, "--save needs a value"},
        {{"--scene="}, "--scene needs a value"},
        {{"--window-scale", "0"}, "--window-scale needs a whole number from 1 to 16, not \"0\""},
        {{"--window-scale", "2x"}, "--window-scale needs a whole number from 1 to 16, not \"2x\""},
        {{"--fullscreen=yes"}, "--fullscreen takes no value"},
        {{"--language", "fr"}, "--language needs en or ja, not \"fr\""},
        {{"run.script"}, "unexpected argument \"run.script\""},
        {{"--script", "a", "--check-scene", "b"},
         "--check-scene cannot be combined with another of --script, --check-scene, --help, "
         "--version"},
    };
    for (const Case& c : cases) {
        auto line = parse(c.args);
        ASSERT_FALSE(line) << c.error;
        EXPECT_EQ(line.error(), c.error);
    }
}

struct ProcessRun {
    // The exit status, or -1 when the shell did not exit normally.
    int code;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as the empty string, so a test that expects text fails on its
// comparison.
std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the yashiki executable with these arguments (each in single quotes),
// after the shell commands `before`.
ProcessRun run_yashiki(const std::vector<std::string>& args, const std::string& before = "") {
    // The folder is removed when the function returns. Both files are read while the result is
    // being built, before that happens.
    yashiki::test::TempDir dir;
    // Without a display, so that playing never opens a window on a developer's desktop.
    std::string command =
        before + std::string("env -u DISPLAY -u WAYLAND_DISPLAY '") + YASHIKI_BINARY + "'";
    // The single quotes keep spaces and shell characters literal, but an argument that contains a
    // single quote would end its own quoting.
    for (const std::string& a : args)
        command += " '" + a + "'";
    command +=
        " >'" + (dir.path() / "out").string() + "' 2>'" + (dir.path() / "err").string() + "'";
    // The shell runs `before` and the program in turn, so a limit set there is inherited by the
    // program.
    int status = std::system(command.c_str());
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return {code, slurp(dir.path() / "out"), slurp(dir.path() / "err")};
}

// Returns the path so that a test can write and name a script in one statement. The stream is
// closed by then, and the program can read the full text.
std::filesystem::path write_file(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file) << text;
    return file;
}

const std::filesystem::path kPlain = kScriptAssets / "scenes" / "Plain.json";

TEST(CommandLineProcess, CheckSceneFindsTheAssetsAboveTheScenesFolder) {
    // No --assets option is given, so the program has to work out the assets folder from the
    // scene's own path.
    ProcessRun run = run_yashiki({"--check-scene", kPlain.string()});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, kPlain.string() + ": ok\n");
}

TEST(CommandLineProcess, CheckSceneNamesAPictureWithWordsMissingALanguage) {
    const auto words =
        std::filesystem::path(YASHIKI_TEST_DATA) / "languages" / "assets" / "scenes" / "Words.json";
    ProcessRun run = run_yashiki({"--check-scene", words.string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, words.string() +
                           ": picture \"pictures/sign.svg\" has words but no copy in lang/ja (it "
                           "has one in lang/en)\n");
}

TEST(CommandLineProcess, CheckSceneFailsOnABadScene) {
    std::filesystem::path broken =
        std::filesystem::path(YASHIKI_TEST_DATA) / "script" / "bad" / "scenes" / "Broken.json";
    // A failed check writes its reason to standard error and leaves standard output empty, so a
    // caller can rely on "ok" appearing just for a good scene.
    ProcessRun run = run_yashiki({"--check-scene", broken.string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("NoSuchComponent"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST(CommandLineProcess, CheckSceneNamesEachPictureTooLargeToDecode) {
    const auto huge =
        std::filesystem::path(YASHIKI_TEST_DATA) / "pictures" / "assets" / "scenes" / "Huge.json";
    ProcessRun run = run_yashiki({"--check-scene", huge.string()});
    EXPECT_EQ(run.code, 1);
    const std::string refusal =
        " is 20000 x 20000 pixels, which would take 1526 MB; a picture may take at most 64 MB\n";
    // Both pictures are reported in one run, the PNG before the SVG, so the check does not stop at
    // the first problem.
    EXPECT_EQ(run.err, huge.string() + ": picture \"pictures/huge.png\"" + refusal + huge.string() +
                           ": picture \"pictures/huge.svg\"" + refusal);
    EXPECT_EQ(run.out, "");
}

TEST(CommandLineProcess, ScriptExitsZeroWhenItPassesAndOneWhenALineFails) {
    yashiki::test::TempDir dir;
    // The three lines count as three commands, and the middle one runs the three frames: "3
    // commands, 3 frames".
    auto pass = write_file(dir.path() / "pass.script",
                           "expect shown Panel\nframes 3\nexpect hidden Hidden\n");
    auto fail = write_file(dir.path() / "fail.script", "frames 1\nexpect shown Hidden\n");
    // The list ends with --script, so the script's path has to be added last. The second run then
    // replaces just that last element.
    std::vector<std::string> common{"--assets", kScriptAssets.string(), "--scene", "Plain",
                                    "--script"};

    auto args = common;
    args.push_back(pass.string());
    ProcessRun passed = run_yashiki(args);
    EXPECT_EQ(passed.code, 0) << passed.err;
    EXPECT_EQ(passed.out, "script passed: 3 commands, 3 frames\n");

    args.back() = fail.string();
    ProcessRun failed = run_yashiki(args);
    EXPECT_EQ(failed.code, 1);
    // The failing line is the second of its script, hence the 2 after the file name. The report
    // repeats the line and then gives the expected and the found state.
    EXPECT_EQ(failed.err, fail.string() +
                              ":2: expect shown Hidden\n  expected: \"Hidden\" shown\n  found: "
                              "\"Hidden\" hidden\n");
}

TEST(CommandLineProcess, ScriptPrintsToStandardOutput) {
    yashiki::test::TempDir dir;
    auto script = write_file(dir.path() / "print.script", "print state\n");
    ProcessRun run = run_yashiki(
        {"--assets", kScriptAssets.string(), "--scene", "Plain", "--script", script.string()});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "{}\nscript passed: 1 command, 0 frames\n");
}

TEST(CommandLineProcess, OutputLostToAFullDiskFailsTheRun) {
    yashiki::test::TempDir dir;
    auto script = write_file(dir.path() / "print.script", "print state\n");
    // Both modes print their result to standard output, and a result that was lost must not pass
    // for a success.
    for (std::string mode :
         {"--script '" + script.string() + "'", "--check-scene '" + kPlain.string() + "'"}) {
        // The command is put together here because run_yashiki sends standard output to a file.
        // Writes to /dev/full fail as on a full disk, while errors still go to a real file.
        std::string command = std::string("'") + YASHIKI_BINARY + "' --assets '" +
                              kScriptAssets.string() + "' --scene Plain " + mode +
                              " >/dev/full 2>'" + (dir.path() / "err").string() + "'";
        int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << mode;
        EXPECT_EQ(slurp(dir.path() / "err"), "yashiki: cannot write to standard output\n") << mode;
    }
}

TEST(CommandLineProcess, AMissingScriptOrSceneExitsOne) {
    ProcessRun missing =
        run_yashiki({"--assets", kScriptAssets.string(), "--script", "/no/such.script"});
    EXPECT_EQ(missing.code, 1);
    // The exact text shows that the system's reason is passed on together with the path.
    EXPECT_EQ(missing.err, "/no/such.script: cannot be read: No such file or directory\n");
}

TEST(CommandLineProcess, AScriptThatCannotRunExitsOneWithAShortPrintableMessage) {
    yashiki::test::TempDir dir;
    // A 50 MB line that starts with terminal escape codes.
    auto huge = dir.path() / "huge.script";
    // The shift gives 50 * 1,048,576 bytes of text after the escape code, on a single line.
    std::ofstream(huge) << "\x1b[31mred " << std::string(50 << 20, 'x') << '\n';
    // A folder opens but cannot be read as text, /dev/zero has no end, and the last file is huge.
    // Reading until the end of the input would not finish on the second.
    for (const std::filesystem::path& script :
         {dir.path(), std::filesystem::path("/dev/zero"), huge}) {
        ProcessRun run = run_yashiki(
            {"--assets", kScriptAssets.string(), "--scene", "Plain", "--script", script.string()});
        EXPECT_EQ(run.code, 1) << script;
        // The failure message is cut to 200 characters, so a program that echoes the huge line
        // cannot flood the test log.
        EXPECT_TRUE(run.err.starts_with(script.string() + ":")) << run.err.substr(0, 200);
        EXPECT_LT(run.err.size(), 1000u) << script;
        // An escape character copied into the message would reach the user's terminal and could
        // change its colours.
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << script;
        EXPECT_EQ(run.out, "") << script;
    }
}

#ifdef YASHIKI_HAS_DESKTOP
TEST(CommandLineProcess, AScreenshotOntoAFullDiskFailsAndLeavesNoFile) {
    yashiki::test::TempDir dir;
    auto shot = dir.path() / "shot.png";
    auto script = write_file(dir.path() / "shot.script", "screenshot " + shot.string() + "\n");
    // Files of at most 2 KB (4 blocks of 512 bytes), as on a disk with that much free;
    // the screenshot takes several.
    ProcessRun run = run_yashiki(
        {"--assets", kScriptAssets.string(), "--scene", "Plain", "--script", script.string()},
        "ulimit -f 4; ");
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("found: " + shot.string() + ": cannot be written: File too large"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "");
    // run_yashiki keeps the captured output in a temporary folder of its own, so the count here
    // covers just the script and what the screenshot left behind.
    auto files = std::distance(std::filesystem::directory_iterator(dir.path()), {});
    EXPECT_EQ(files, 1) << "only the script: no picture, whole or cut short";
}
#endif

TEST(CommandLineProcess, BadOptionsExitTwo) {
    // The first element spells out its type so that the type of the braced list can be deduced;
    // the second is then converted to it.
    for (std::vector<std::string> args : {std::vector<std::string>{"--bogus"}, {"--script"}}) {
        ProcessRun run = run_yashiki(args);
        EXPECT_EQ(run.code, 2) << args[0];
        EXPECT_TRUE(run.err.starts_with("yashiki: ")) << run.err;
    }
}

TEST(CommandLineProcess, HelpAndVersionExitZero) {
    ProcessRun help = run_yashiki({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--check-scene FILE"), std::string::npos);
    ProcessRun version = run_yashiki({"--version"});
    EXPECT_EQ(version.code, 0);
    // The whole output is compared, so the version must stand alone on its line.
    EXPECT_EQ(version.out, std::string("yashiki ") + YASHIKI_VERSION + "\n");
}

TEST(CommandLineProcess, PlayingWithoutAWindowPointsToScripts) {
    // run_yashiki removes the display variables, so play mode finds no place for a window. It must
    // exit with an error that names --script as the way to run without one.
    ProcessRun run = run_yashiki({"--assets", kScriptAssets.string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("--script"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace yashiki::testing
