// --quit-after-first-frame, the option the start-up timing runs the window with.
#include <gtest/gtest.h>

#include "host/command_line.h"

namespace yashiki::testing {
namespace {

// Parses short command lines to check one flag: off by default, on when named, and refused when
// given a value.
Expected<CommandLine> parse(std::vector<std::string_view> args) {
    return parse_command_line(args);
}

TEST(QuitAfterFirstFrame, IsOffUnlessAsked) {
    auto plain = parse({"--no-ads"});
    ASSERT_TRUE(plain) << plain.error();
    EXPECT_FALSE(plain->quit_after_first_frame);
    auto asked = parse({"--quit-after-first-frame", "--scene", "GameScene"});
    ASSERT_TRUE(asked) << asked.error();
    EXPECT_TRUE(asked->quit_after_first_frame);
    // The flag leaves the mode at Play, so it is not one of the options that exclude each other
    // and can be given along with --scene.
    EXPECT_EQ(asked->mode, CommandLine::Mode::Play);
}

TEST(QuitAfterFirstFrame, TakesNoValue) {
    auto line = parse({"--quit-after-first-frame=yes"});
    ASSERT_FALSE(line);
    EXPECT_EQ(line.error(), "--quit-after-first-frame takes no value");
}

}  // namespace
}  // namespace yashiki::testing
