// The scripted host's frame limit: a script that asks for more frames than it
// may run fails at that line, without running them, and says how many it had.
#include <gtest/gtest.h>

#include "reliability/fuzz_harness.h"

namespace yashiki::fuzzing {
namespace {

struct Limited {
    const char* script;
    std::uint64_t max_frames;
    int line;              // the failing line, 0 when the script passes
    std::uint64_t frames;  // frames run in all
    const char* found;     // what the failure says was asked for
};

constexpr std::uint64_t kDefault = ScriptOptions::kDefaultMaxFrames;

const Limited kCases[] = {
    {"wait 1e30", kDefault, 1, 0, "18446744073709551615 more after 0 frames"},
    {"wait 3.4e38", kDefault, 1, 0, "18446744073709551615 more after 0 frames"},
    {"frames 2147483647", kDefault, 1, 0, "2147483647 more after 0 frames"},
    {"wait 20\nwait 0.1", 1205, 2, 1200, "6 more after 1200 frames"},
    {"frames 1204\npress Probe.Press\ntap 0 0", 1205, 3, 1205, "1 more after 1205 frames"},
    {"frames 1205", 1205, 0, 1205, ""},
};

TEST(ScriptFrameLimit, ALineBeyondTheLimitFailsWithoutRunningIt) {
    for (const Limited& c : kCases) {
        SCOPED_TRACE(c.script);
        ScriptOptions options = script_fuzz_options();
        options.max_frames = c.max_frames;
        const ScriptResult result = ScriptRunner(options).run(c.script);
        EXPECT_EQ(result.line, c.line) << result.message;
        EXPECT_EQ(result.passed, c.line == 0);
        EXPECT_EQ(result.frames, c.frames);
        if (c.line == 0) continue;
        const std::string expected =
            "expected: at most " + std::to_string(c.max_frames) + " frames in the whole script";
        EXPECT_NE(result.message.find(expected), std::string::npos) << result.message;
        EXPECT_NE(result.message.find(std::string("found: ") + c.found), std::string::npos)
            << result.message;
    }
}

}  // namespace
}  // namespace yashiki::fuzzing
