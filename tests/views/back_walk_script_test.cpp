// The yashiki executable runs a script that starts in the game scene and walks
// Back from the front view to the rear view and back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace yashiki {
namespace {

TEST(BackWalkScript, RunsThroughTheExecutableFromTheGameScene) {
    std::string command = std::string("YASHIKI_ASSETS='") + YASHIKI_SOURCE_ASSETS_DIR + "' '" +
                          YASHIKI_BINARY + "' --script '" + YASHIKI_TEST_DATA +
                          "/views/back_walk.script' --scene GameScene --no-ads";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace
}  // namespace yashiki
