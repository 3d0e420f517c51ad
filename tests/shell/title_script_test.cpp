// A script from the title screen into the game: the scene flow as the
// scripted host, and so every playthrough script, sees it.
#include <gtest/gtest.h>

#include "host/script_runner.h"

namespace yashiki {
namespace {

ScriptResult run(std::string_view text) {
    ScriptOptions options;
    options.assets = YASHIKI_SOURCE_ASSETS_DIR;
    return ScriptRunner(options).run(text, "title.script");
}

TEST(TitleScript, NewGameReachesTheFirstViewAfterThePause) {
    ScriptResult result = run(R"(
        expect TitleManager.Date2 0
        press TitleManager.PushNewGame
        expect played TitleManager.GAME
        expect shown Fadewall
        expect unreachable TitleManager.PushNewGame
        wait 5.5
        expect MoveManager.wallNo MAE
    )");
    EXPECT_TRUE(result.passed) << result.message;
}

TEST(TitleScript, ARestartedTitleOffersContinueAfterANewGame) {
    ScriptResult result = run(R"(
        press TitleManager.PushNewGame
        wait 1
        restart
        expect TitleManager.Date2 1
        press TitleManager.PushLoadGame
        expect played TitleManager.GAME
        wait 5.5
        expect MoveManager.wallNo MAE
    )");
    EXPECT_TRUE(result.passed) << result.message;
}

}  // namespace
}  // namespace yashiki
