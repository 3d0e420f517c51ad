// Telling a video driver that shows windows from SDL's fallbacks that do not.
#include "frontends/desktop/game_window.h"

#include <gtest/gtest.h>

namespace yashiki::desktop {
namespace {

TEST(GameWindow, OnlyARealDisplayOrANamedFallbackShowsWindows) {
    struct Case {
        const char* driver;
        const char* requested;
        bool shows;
    };
    const Case cases[] = {
        {"x11", nullptr, true},    {"wayland", "wayland", true}, {"offscreen", nullptr, false},
        {"dummy", nullptr, false}, {"offscreen", "x11", false},  {"offscreen", "offscreen", true},
        {"dummy", "dummy", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(driver_shows_windows(c.driver, c.requested), c.shows)
            << c.driver << " asked for " << (c.requested ? c.requested : "nothing");
}

}  // namespace
}  // namespace yashiki::desktop
