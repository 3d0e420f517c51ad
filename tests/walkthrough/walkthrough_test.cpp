// The end-to-end walkthroughs on the real title and game scenes: the escape
// from a new game through the ending and back to continue, and the quits and
// continues along the flow. Both play by taps alone, as a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "support/script_fixture.h"

namespace yashiki::testing {
namespace {

struct WalkthroughScript {
    std::string name;
    std::set<std::string> commands;  // the commands it may use
};

void PrintTo(const WalkthroughScript& script, std::ostream* out) {
    *out << script.name;
}

std::filesystem::path path_of(const WalkthroughScript& script) {
    return std::filesystem::path(YASHIKI_TEST_DATA) / "walkthrough" / (script.name + ".script");
}

// The first word of every line that is not blank or a comment.
std::set<std::string> commands_in(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::set<std::string> commands;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first;
        if (words >> first && first[0] != '#') commands.insert(first);
    }
    return commands;
}

class Walkthrough : public ::testing::TestWithParam<WalkthroughScript> {};

TEST_P(Walkthrough, PlaysOnlyAsAPlayerDoes) {
    std::set<std::string> used = commands_in(path_of(GetParam()));
    ASSERT_TRUE(used.contains("press")) << path_of(GetParam());
    for (const std::string& command : used)
        EXPECT_TRUE(GetParam().commands.contains(command)) << command;
}

// In every language: the pictures differ, the game does not.
TEST_P(Walkthrough, PassesOnTheRealScenesInEveryLanguage) {
    for (std::string_view language : kLanguages) {
        SCOPED_TRACE(language);
        ScriptOptions options = script_options(YASHIKI_SOURCE_ASSETS_DIR, "TitleScene");
        options.language = std::string(language);
        ScriptResult result = ScriptRunner(options).run_file(path_of(GetParam()));
        EXPECT_TRUE(result.passed) << result.message;
        EXPECT_TRUE(result.warnings.empty()) << result.warnings.front();
    }
}

INSTANTIATE_TEST_SUITE_P(
    walkthrough, Walkthrough,
    ::testing::Values(WalkthroughScript{"escape", {"press", "tap", "wait", "expect"}},
                      WalkthroughScript{"quit_and_continue",
                                        {"press", "tap", "wait", "expect", "restart"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace yashiki::testing
