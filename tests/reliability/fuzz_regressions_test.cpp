// What fuzzing found, as ordinary tests: every input kept under
// fuzz/regressions/ runs through the fuzz targets' own harness and must end
// as its row says; every seed under fuzz/corpus/ must load or pass, so the
// fuzzer keeps starting from inputs that reach deep into the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <vector>

#include "reliability/fuzz_harness.h"

namespace yashiki::fuzzing {
namespace {

namespace fs = std::filesystem;

const fs::path kFuzzFolder =
    (fs::path(YASHIKI_TEST_DATA) / ".." / ".." / "fuzz").lexically_normal();

std::string read_bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> files_in(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(folder, missing))
        names.insert(entry.path().filename().string());
    return names;
}

// One input kept after a crash, a hang or an unclear message, and how it must end now.
struct Finding {
    const char* file;
    bool passes;
    // Found in the failure message, or in what a passing script printed.
    const char* needle;
};

// The replacement character, where a byte that is not UTF-8 was.
#define REPLACED "\xEF\xBF\xBD"

const Finding kSceneFindings[] = {
    // A newline in a key broke its problem's line in two at the JSON pointer.
    {"key_with_newline.json", false, ": /sc\\u000ae: unknown key \"sc\\ne\""},
    // The same with a newline in a path the message shows as it is.
    {"include_with_newline.json", false, "/scenes/Good/pa\\u000anel.json\" does not exist"},
};

const Finding kScriptFindings[] = {
    // A byte that is not UTF-8 in the text an expect wanted: writing the
    // failure message threw out of the runner and ended the program.
    {"expect_invalid_utf8.script", false, "expected: Probe.label = \"second" REPLACED "\""},
    // The same byte in a string field, through print state.
    {"print_state_invalid_utf8.script", true, "\"Probe:Probe.label\":\"caf" REPLACED "\""},
    // A wait beyond any frame count wrapped around and passed at once.
    {"wait_beyond_any_script.script", false, "expected: at most 1200 frames in the whole script"},
};

const fs::path kSceneFindingsFolder = kFuzzFolder / "regressions" / "scene_loader";
const fs::path kScriptFindingsFolder = kFuzzFolder / "regressions" / "script_runner";

std::string printed(const ScriptResult& result) {
    std::string text;
    for (const std::string& line : result.output)
        text += line + "\n";
    return text;
}

TEST(FuzzRegressions, EverySceneFindingEndsAsItsRowSays) {
    const SceneFuzzer fuzzer;
    for (const Finding& finding : kSceneFindings) {
        SCOPED_TRACE(finding.file);
        const std::string text = read_bytes(kSceneFindingsFolder / finding.file);
        ASSERT_FALSE(text.empty()) << "missing input";
        const auto error = fuzzer.load(text);
        EXPECT_EQ(!error, finding.passes) << error.value_or("");
        if (!error) continue;
        EXPECT_EQ(fuzzer.unclear(*error), std::nullopt);
        EXPECT_NE(error->find(finding.needle), std::string::npos) << *error;
    }
}

TEST(FuzzRegressions, EveryScriptFindingEndsAsItsRowSays) {
    for (const Finding& finding : kScriptFindings) {
        SCOPED_TRACE(finding.file);
        const std::string text = read_bytes(kScriptFindingsFolder / finding.file);
        ASSERT_FALSE(text.empty()) << "missing input";
        const ScriptResult result = run_fuzz_script(text);
        EXPECT_EQ(unclear(result), std::nullopt);
        EXPECT_EQ(result.passed, finding.passes) << result.message;
        const std::string seen = result.passed ? printed(result) : result.message;
        EXPECT_NE(seen.find(finding.needle), std::string::npos) << seen;
    }
}

std::set<std::string> files_of(std::span<const Finding> findings) {
    std::set<std::string> files;
    for (const Finding& finding : findings)
        files.insert(finding.file);
    return files;
}

TEST(FuzzRegressions, EveryKeptInputHasARow) {
    EXPECT_EQ(files_in(kSceneFindingsFolder), files_of(kSceneFindings));
    EXPECT_EQ(files_in(kScriptFindingsFolder), files_of(kScriptFindings));
}

TEST(FuzzSeeds, EverySceneSeedLoads) {
    const SceneFuzzer fuzzer;
    const std::set<std::string> seeds = files_in(kFuzzFolder / "corpus" / "scene_loader");
    EXPECT_GE(seeds.size(), 4u);
    for (const std::string& seed : seeds) {
        const auto error = fuzzer.load(read_bytes(kFuzzFolder / "corpus" / "scene_loader" / seed));
        EXPECT_EQ(error, std::nullopt) << seed;
    }
}

TEST(FuzzSeeds, EveryScriptSeedPasses) {
    const std::set<std::string> seeds = files_in(kFuzzFolder / "corpus" / "script_runner");
    EXPECT_GE(seeds.size(), 3u);
    for (const std::string& seed : seeds) {
        const ScriptResult result =
            run_fuzz_script(read_bytes(kFuzzFolder / "corpus" / "script_runner" / seed));
        EXPECT_TRUE(result.passed) << seed << ": " << result.message;
        EXPECT_GT(result.frames, 0u) << seed;
    }
}

// The fuzz targets count an unclear result as a crash; these checks must bite.
TEST(FuzzChecks, RefuseAMessageWithoutAFileAndAFailureWithoutALine) {
    const SceneFuzzer fuzzer;
    const std::string file = fuzzer.file().string();
    const std::string fine = file + ": /objects/0/positon: unknown key";
    EXPECT_EQ(fuzzer.unclear(fine), std::nullopt);
    const std::string unclear_messages[] = {
        "unknown key",
        fine + "\nunknown key",
        file + ": cannot be loaded: type_error",
        [&] {
            std::string many;
            for (int i = 0; i < 40; ++i)
                many += fine + "\n";
            return many + fine;
        }(),
    };
    for (const std::string& message : unclear_messages)
        EXPECT_NE(fuzzer.unclear(message), std::nullopt) << message;

    ScriptResult unnamed;
    unnamed.line = 3;
    unnamed.message = "script:3: frames 1";
    EXPECT_NE(unclear(unnamed), std::nullopt);
    ScriptResult raw;
    raw.line = 1;
    raw.message = std::string(kScriptName) + ":1: tap 1 \x1b[2J";
    EXPECT_NE(unclear(raw), std::nullopt);
    ScriptResult flood = raw;
    flood.message = std::string(kScriptName) + ":1: " + std::string(kLongestFailure, 'x');
    EXPECT_NE(unclear(flood), std::nullopt);
    ScriptResult endless;
    endless.passed = true;
    endless.frames = kScriptMaxFrames + 1;
    EXPECT_NE(unclear(endless), std::nullopt);
}

}  // namespace
}  // namespace yashiki::fuzzing
