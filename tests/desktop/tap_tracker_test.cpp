// Taps from presses and releases: near enough, the same pointer, on the canvas.
#include "frontends/desktop/tap_tracker.h"

#include <gtest/gtest.h>

namespace yashiki::desktop {
namespace {

// Feeds presses and releases to a TapTracker and checks which pairs make a tap. A press is held
// under its pointer's number until that pointer's release or cancel_all ends it. A point is absent
// when the press or release fell outside the canvas, and a tap is reported where the press was,
// not where the release was. Each table row is one press, one release and the tap expected; the
// later tests make several calls on one tracker.
struct TapCase {
    const char* what;
    std::int64_t press_pointer;
    std::optional<Point> press_at;
    std::int64_t release_pointer;
    std::optional<Point> release_at;
    std::optional<Point> tap;
};

const TapCase kCases[] = {
    {"release on the spot", 1, Point{10, 20}, 1, Point{10, 20}, Point{10, 20}},
    {"a small wobble taps where it was pressed", 1, Point{10, 20}, 1, Point{25, 30}, Point{10, 20}},
    {"a drag is no tap", 1, Point{10, 20}, 1, Point{40, 20}, std::nullopt},
    {"another finger's release is no tap", 1, Point{10, 20}, 2, Point{10, 20}, std::nullopt},
    {"a press in the bars starts nothing", 1, std::nullopt, 1, Point{10, 20}, std::nullopt},
    {"a release in the bars ends nothing", 1, Point{10, 20}, 1, std::nullopt, std::nullopt},
};

TEST(TapTracker, PairsAPressWithItsRelease) {
    for (const TapCase& c : kCases) {
        // With a limit of 24, the wobble of (15, 10) is about 18 long and taps, while the drag of
        // 30 does not. A new tracker for each row keeps an unfinished press out of the next.
        TapTracker taps(24);
        taps.press(c.press_pointer, c.press_at);
        auto tap = taps.release(c.release_pointer, c.release_at);
        ASSERT_EQ(tap.has_value(), c.tap.has_value()) << c.what;
        if (tap) {
            EXPECT_EQ(tap->x, c.tap->x) << c.what;
            EXPECT_EQ(tap->y, c.tap->y) << c.what;
        }
    }
}

TEST(TapTracker, AReleaseEndsItsPressSoItTapsOnce) {
    TapTracker taps;
    taps.press(7, Point{0, 0});
    EXPECT_TRUE(taps.release(7, Point{0, 0}).has_value());
    EXPECT_FALSE(taps.release(7, Point{0, 0}).has_value());
}

TEST(TapTracker, FingersTapIndependently) {
    TapTracker taps;
    taps.press(1, Point{0, 0});
    taps.press(2, Point{100, 100});
    // Released in the opposite order to the presses, so each tap must come from its own pointer's
    // press.
    auto second = taps.release(2, Point{100, 100});
    auto first = taps.release(1, Point{0, 0});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->x, 0);
    EXPECT_EQ(second->x, 100);
}

TEST(TapTracker, CancellingForgetsPressesInFlight) {
    TapTracker taps;
    taps.press(1, Point{0, 0});
    taps.cancel_all();
    EXPECT_FALSE(taps.release(1, Point{0, 0}).has_value());
}

}  // namespace
}  // namespace yashiki::desktop
