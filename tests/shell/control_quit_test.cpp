// The menu's Quit where the game can be ended (a desktop window) and where it
// cannot (a browser tab): hidden there from the start, with Close moved to the
// middle, so opening the menu shows a whole menu and changes nothing else.
#include <gtest/gtest.h>

#include "host/session.h"

namespace yashiki {
namespace {

struct Menu {
    bool quit_shown;
    float close_x;
};

Menu menu_as_it_starts(bool can_quit) {
    SilentSound sound;
    RecordingBrowser browser;
    RecordingAds ads;
    SessionOptions options;
    options.assets = YASHIKI_SOURCE_ASSETS_DIR;
    options.first_scene = "GameScene";
    options.can_quit = can_quit;
    Session session(options, Backends{sound, browser, ads, nullptr});
    EXPECT_EQ(session.start(), std::nullopt);
    session.game().tick(1.0 / 60);
    const Game& game = session.game();
    return {game.find_object("MenuQuit")->shown(), game.find_object("MenuClose")->position().x};
}

TEST(ControlQuit, IsHiddenFromTheStartWhereTheGameCannotBeEnded) {
    Menu desktop = menu_as_it_starts(true);
    EXPECT_TRUE(desktop.quit_shown);
    EXPECT_EQ(desktop.close_x, -130);
    Menu browser = menu_as_it_starts(false);
    EXPECT_FALSE(browser.quit_shown);
    EXPECT_EQ(browser.close_x, 0);
}

TEST(ControlQuit, AskingToQuitDoesNothingWhereTheGameCannotBeEnded) {
    SilentSound sound;
    RecordingBrowser browser;
    RecordingAds ads;
    SessionOptions options;
    options.assets = YASHIKI_SOURCE_ASSETS_DIR;
    options.first_scene = "GameScene";
    Session session(options, Backends{sound, browser, ads, nullptr});
    ASSERT_EQ(session.start(), std::nullopt);
    session.game().request_quit();
    EXPECT_FALSE(session.game().quit_requested());
}

}  // namespace
}  // namespace yashiki
