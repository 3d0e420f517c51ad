// The canvas-to-pixel mapping: letterboxing either way, rounding, the way back.
#include "frontends/desktop/canvas_mapping.h"

#include <gtest/gtest.h>

namespace yashiki::desktop {
namespace {

// Checks how a 720 by 1280 canvas is fitted into a window, and a window onto a display. One table
// of window sizes drives the parameterised tests, which build a mapping from each row; the plain
// tests after them cover axis direction, empty input and window sizing. Canvas coordinates are
// centred on the origin, while pixels count from the window's top-left corner.
constexpr Size kCanvas{720, 1280};

struct MappingCase {
    const char* name;
    PixelSize output;
    float scale;
    PixelRect viewport;
};

// The smaller ratio sets the scale: for 1920 by 1080, 1080 / 1280 = 0.84375 is below 1920 / 720.
// The width 607.5 rounds to 608, and (1920 - 608) / 2 = 656 is the left bar.
const MappingCase kMappings[] = {
    {"bars left and right", {800, 1280}, 1, {40, 0, 720, 1280}},
    {"bars top and bottom", {720, 1500}, 1, {0, 110, 720, 1280}},
    {"half size, bars top and bottom", {360, 900}, 0.5f, {0, 130, 360, 640}},
    {"double size, no bars", {1440, 2560}, 2, {0, 0, 1440, 2560}},
    {"landscape window", {1920, 1080}, 0.84375f, {656, 0, 608, 1080}},
};

class Mapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(Mapping, FitsTheCanvasAndCentresIt) {
    CanvasMapping mapping(kCanvas, GetParam().output);
    EXPECT_FLOAT_EQ(mapping.scale(), GetParam().scale);
    EXPECT_EQ(mapping.viewport(), GetParam().viewport);
}

TEST_P(Mapping, CanvasPointsComeBackFromTheirPixels) {
    CanvasMapping mapping(kCanvas, GetParam().output);
    // The middle two points lie one unit inside opposite corners. The last has fractions, which
    // would be lost if to_pixel_point rounded to whole pixels.
    for (Point p : {Point{0, 0}, Point{-359, 639}, Point{359, -639}, Point{123.5f, -77.25f}}) {
        auto back = mapping.to_canvas(mapping.to_pixel_point(p));
        ASSERT_TRUE(back.has_value()) << p.x << "," << p.y;
        EXPECT_NEAR(back->x, p.x, 1e-3);
        EXPECT_NEAR(back->y, p.y, 1e-3);
    }
}

TEST_P(Mapping, PixelsInTheBarsAreOffTheCanvas) {
    CanvasMapping mapping(kCanvas, GetParam().output);
    PixelRect v = GetParam().viewport;
    for (PixelPoint outside :
         {PixelPoint{v.x - 1.0f, v.y + 10.0f}, PixelPoint{v.x + 10.0f, v.y - 1.0f},
          PixelPoint{v.x + v.width + 0.5f, v.y + 10.0f},
          PixelPoint{v.x + 10.0f, v.y + v.height + 0.5f}})
        EXPECT_FALSE(mapping.to_canvas(outside).has_value()) << outside.x << "," << outside.y;
}

// This needs edges rounded, not widths. At scale 1 with a 40-pixel bar the shared edge is 433.3,
// so 433; a start of 99.7 and a width of 333.6 rounded separately would end at 434.
TEST_P(Mapping, RectanglesThatTouchOnTheCanvasTouchInPixels) {
    CanvasMapping mapping(kCanvas, GetParam().output);
    PixelRect left = mapping.to_pixels({-300.3f, -100, 33.3f, 100});
    PixelRect right = mapping.to_pixels({33.3f, -100, 300.3f, 100});
    EXPECT_EQ(left.x + left.width, right.x);
    EXPECT_EQ(left.y, right.y);
    EXPECT_EQ(left.height, right.height);
}

// GoogleTest takes only letters, digits and underscores in these names, and they must differ
// within the suite.
INSTANTIATE_TEST_SUITE_P(Windows, Mapping, ::testing::ValuesIn(kMappings), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST(CanvasMapping, YGoesUpOnTheCanvasAndDownInPixels) {
    CanvasMapping mapping(kCanvas, {800, 1280});
    // The canvas's top-right quarter, at one pixel per unit beside a 40-pixel bar.
    EXPECT_EQ(mapping.to_pixels({0, 0, 360, 640}), (PixelRect{400, 0, 360, 640}));
    EXPECT_EQ(mapping.to_pixels({-100, -50, 100, 50}), (PixelRect{300, 590, 200, 100}));
}

TEST(CanvasMapping, AnEmptyWindowOrCanvasMapsNothing) {
    // One zero side is enough to make the mapping empty.
    for (auto [canvas, output] :
         {std::pair{kCanvas, PixelSize{0, 0}}, std::pair{kCanvas, PixelSize{0, 500}},
          std::pair{Size{0, 0}, PixelSize{800, 1280}}}) {
        CanvasMapping mapping(canvas, output);
        EXPECT_EQ(mapping.scale(), 0);
        EXPECT_TRUE(mapping.viewport().empty());
        EXPECT_FALSE(mapping.to_canvas({0, 0}).has_value());
    }
}

TEST(PixelRect, IntersectionOfDisjointRectanglesIsEmpty) {
    EXPECT_EQ((PixelRect{0, 0, 10, 10}.intersect({5, 5, 10, 10})), (PixelRect{5, 5, 5, 5}));
    EXPECT_TRUE((PixelRect{0, 0, 10, 10}.intersect({20, 0, 10, 10})).empty());
}

TEST(InitialWindowSize, ScaleMultipliesTheBaseOrFitsTheDisplay) {
    struct Case {
        int scale;
        int display_height;
        PixelSize expected;
    };
    // Scale 0 fits the display: 85 percent of 1080 is 918, and 918 * 360 / 640 = 516.4 gives 516.
    // With the height unknown (0) it falls back to the base size.
    const Case cases[] = {
        {1, 1080, {360, 640}}, {2, 1080, {720, 1280}},  {3, 0, {1080, 1920}},
        {0, 1080, {516, 918}}, {0, 2160, {1033, 1836}}, {0, 0, {360, 640}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(initial_window_size(c.scale, c.display_height), c.expected)
            << "scale " << c.scale << ", display " << c.display_height;
}

// A window never lies off the usable part of the display, its title bar
// included (40 pixels kept above it), and never shrinks below the smallest.
TEST(FitWindow, KeepsTheWholeWindowOnTheUsableDisplay) {
    struct Case {
        const char* what;
        PixelRect wanted;
        PixelRect usable;
        PixelRect expected;
    };
    const PixelRect screen{0, 0, 1280, 1024};
    // Too tall: 1024 - 40 leaves 984, and 984 * 1440 / 2560 = 553.5 gives 554. On the tiny display
    // the minimum size wins, so the window overhangs it.
    const Case cases[] = {
        {"fits: stays", {100, 100, 360, 640}, screen, {100, 100, 360, 640}},
        {"above the top: moved down under its title bar",
         {100, -50, 360, 640},
         screen,
         {100, 40, 360, 640}},
        {"off the right and bottom: moved in", {1200, 900, 360, 640}, screen, {920, 384, 360, 640}},
        {"too tall: shrunk keeping its shape", {0, 0, 1440, 2560}, screen, {0, 40, 554, 984}},
        {"a panel on the left: kept clear of it",
         {0, 100, 360, 640},
         {64, 0, 1216, 1024},
         {64, 100, 360, 640}},
        {"a tiny display: no smaller than the smallest",
         {0, 0, 360, 640},
         {0, 0, 100, 100},
         {0, 40, 180, 320}},
        {"display unknown: as wanted", {5, 5, 360, 640}, {}, {5, 5, 360, 640}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fit_window(c.wanted, c.usable), c.expected) << c.what;
}

TEST(InitialWindowFrame, AScaleTooLargeForTheDisplayIsCentredAndShrunk) {
    // The shrunk window is centred across, (1280 - 554) / 2 = 363, but its height leaves only the
    // title bar's 40 above it.
    EXPECT_EQ(initial_window_frame(4, {0, 0, 1280, 1024}), (PixelRect{363, 40, 554, 984}));
    EXPECT_EQ(initial_window_frame(1, {0, 0, 1280, 1024}), (PixelRect{460, 192, 360, 640}));
}

}  // namespace
}  // namespace yashiki::desktop
