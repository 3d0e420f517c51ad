// Pictures into pixels: SVG through librsvg with straight alpha, PNG scaled
// to size, placeholders with a border and a readable label.
#include "frontends/desktop/rasteriser.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "desktop/desktop_test_support.h"
#include "frontends/desktop/svg_raster.h"
#include "platform/store_test_support.h"

namespace yashiki::desktop {
namespace {

using test::alpha_at;
using test::near;
using test::pixel;
using test::Rgb;

// Rasterises vector files, image files and placeholders, then samples single pixels to check
// colour, alpha and size. The lower tests call the loaders directly, where a failure comes back as
// an error value. The Rasteriser tests go through the layer above, which turns the same failures
// into a placeholder surface and a warning. Expected colours are worked out from the pictures'
// fills, with a tolerance where scaling or smoothing blends neighbours.
TEST(SvgRaster, ALinearGradientRunsAcrossThePicture) {
    auto surface = rasterise_svg(test::data_file("gradient.svg"), {100, 10});
    ASSERT_TRUE(surface.ok()) << surface.error();
    // The middle of column 2 is 2.5% of the way across, where red is still about 0.975 * 255 =
    // 249, hence the bound of 240. Column 97 mirrors it for blue.
    Rgb left = pixel(**surface, 2, 5);
    Rgb middle = pixel(**surface, 50, 5);
    Rgb right = pixel(**surface, 97, 5);
    EXPECT_GT(left.r, 240);
    EXPECT_LT(left.b, 15);
    EXPECT_GT(right.b, 240);
    EXPECT_LT(right.r, 15);
    EXPECT_NEAR(middle.r, 128, 6);
    EXPECT_NEAR(middle.b, 128, 6);
}

TEST(SvgRaster, TranslucentColoursComeOutAsStraightAlpha) {
    auto surface = rasterise_svg(test::data_file("half_red.svg"), {8, 8});
    ASSERT_TRUE(surface.ok()) << surface.error();
    // Premultiplied output would give a red of 128 here. Straight alpha keeps the full 255 and
    // puts the half transparency in the alpha channel.
    EXPECT_EQ(pixel(**surface, 4, 4), (Rgb{255, 0, 0}));
    EXPECT_NEAR(alpha_at(**surface, 4, 4), 128, 1);
}

TEST(SvgRaster, ProblemsNameTheFile) {
    // One file exists but does not parse and the other does not exist; both errors must carry the
    // name.
    for (const char* name : {"broken.svg", "no-such-file.svg"}) {
        auto surface = rasterise_svg(test::data_file(name), {8, 8});
        ASSERT_FALSE(surface.ok()) << name;
        EXPECT_NE(surface.error().find(name), std::string::npos) << surface.error();
    }
    EXPECT_FALSE(rasterise_svg(test::data_file("white.svg"), {0, 8}).ok());
}

TEST(SvgRaster, PremultipliedPixelsBecomeStraight) {
    struct Case {
        std::uint32_t premultiplied;
        std::uint32_t straight;
    };
    // A channel becomes channel * 255 / alpha, rounded to nearest: 0x20 under alpha 0x40 is 32 *
    // 255 / 64 = 127.5, so 0x80. Alpha 0 has no quotient and must give 0, and opaque pixels stay
    // as they are.
    const Case cases[] = {
        {0x80800000, 0x80ff0000}, {0x40202020, 0x40808080}, {0xff123456, 0xff123456},
        {0x00000000, 0x00000000}, {0x01010101, 0x01ffffff}, {0x80404000, 0x80808000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unpremultiplied(c.premultiplied), c.straight) << std::hex << c.premultiplied;
}

TEST(ImageFile, APngIsScaledToTheSizeItIsShownAt) {
    yashiki::test::TempDir dir;
    SurfacePtr source = make_picture_surface(2, 2);
    auto* px = static_cast<Uint32*>(source->pixels);
    px[0] = 0xffff0000;  // red, top left
    px[1] = 0xff0000ff;  // blue, top right
    // The pitch is in bytes and a row may be padded, so the second row starts at pitch / 4 pixels
    // and not at index 2.
    px[source->pitch / 4] = 0xff00ff00;
    px[source->pitch / 4 + 1] = 0xffffffff;
    auto file = dir.path() / "four.png";
    ASSERT_EQ(IMG_SavePNG(source.get(), file.c_str()), 0) << IMG_GetError();
    // The first size loads the picture unscaled and the second enlarges it eight times. The
    // corners are compared because they lie furthest from the blending between the four colours.
    for (PixelSize size : {PixelSize{2, 2}, PixelSize{16, 16}}) {
        auto loaded = load_image_file(file, size);
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        ASSERT_EQ((*loaded)->w, size.width);
        EXPECT_TRUE(near(pixel(**loaded, 0, 0), {255, 0, 0}, 8));
        EXPECT_TRUE(near(pixel(**loaded, size.width - 1, 0), {0, 0, 255}, 8));
        EXPECT_TRUE(near(pixel(**loaded, 0, size.height - 1), {0, 255, 0}, 8));
        EXPECT_TRUE(near(pixel(**loaded, size.width - 1, size.height - 1), {255, 255, 255}, 8));
    }
}

// How many pixels inside the placeholder's border are about the label's colour.
int label_pixels(const SDL_Surface& s, Rgb label) {
    int count = 0;
    // The margin of 4 keeps the border out of the count. The wide tolerance lets in the smoothed
    // edges of the letters, which are mixed with the fill.
    for (int y = 4; y < s.h - 4; ++y)
        for (int x = 4; x < s.w - 4; ++x)
            if (near(pixel(s, x, y), label, 40)) ++count;
    return count;
}

TEST(Placeholder, AFilledRectangleWithADarkerBorderAndItsLabel) {
    struct Case {
        Color fill;
        Rgb fill_rgb;
        Rgb border;
        Rgb label;
    };
    // The border is the fill at 60%: 102 * 0.6 = 61 and 230 * 0.6 = 138. The label is light on the
    // dark fill and dark on the light one.
    const Case cases[] = {
        {{0.4f, 0.3f, 0.2f, 1}, {102, 77, 51}, {61, 46, 31}, {245, 245, 245}},
        {{0.9f, 0.9f, 0.8f, 1}, {230, 230, 204}, {138, 138, 122}, {24, 24, 24}},
    };
    LabelFont font;
    // The message is evaluated just when the assertion fails, so the problem is not dereferenced
    // when there is none.
    ASSERT_FALSE(font.problem().has_value()) << *font.problem();
    for (const Case& c : cases) {
        SurfacePtr s = draw_placeholder("GENKAN", c.fill, {200, 100}, font);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(pixel(*s, 0, 0), c.border);
        // The border is two pixels wide: column 1 still belongs to it, and (2, 2) is the first
        // pixel of the fill on the diagonal.
        EXPECT_EQ(pixel(*s, 1, 50), c.border);
        EXPECT_EQ(pixel(*s, 2, 2), c.fill_rgb);
        EXPECT_GT(label_pixels(*s, c.label), 50);
    }
}

TEST(Placeholder, ALongLabelIsWrappedAndShrunkToFit) {
    LabelFont font;
    SDL_Color white{255, 255, 255, 255};
    SurfacePtr text = font.render("a long label that cannot fit on one line", white, {120, 80});
    ASSERT_NE(text, nullptr);
    EXPECT_LE(text->w, 120);
    EXPECT_LE(text->h, 80);
}

TEST(Placeholder, AWordTooLongForTheLineShrinksRatherThanBreaks) {
    LabelFont font;
    SurfacePtr text = font.render("broken.svg", {255, 255, 255, 255}, {100, 100});
    ASSERT_NE(text, nullptr);
    EXPECT_LE(text->w, 100);
    // One line of ten characters is far wider than it is tall; two lines are not.
    EXPECT_GT(text->w, 3 * text->h) << text->w << "x" << text->h;
}

TEST(Placeholder, WithoutItsFontThePlaceholderHasNoLabel) {
    LabelFont font(test::data_file("no-such-font.ttf"));
    ASSERT_TRUE(font.problem().has_value());
    EXPECT_NE(font.problem()->find("no-such-font.ttf"), std::string::npos);
    SurfacePtr s = draw_placeholder("MAE", {0.4f, 0.3f, 0.2f, 1}, {200, 100}, font);
    ASSERT_NE(s, nullptr);
    // The fill and its darker border are both far from the label's colour, so a count of 0 means
    // that no letter was drawn.
    EXPECT_EQ(label_pixels(*s, {245, 245, 245}), 0);
}

TEST(Rasteriser, EveryKindOfPictureGivesASurfaceOfTheRequestedSize) {
    std::vector<std::string> warnings;
    Rasteriser rasteriser([&](std::string_view w) { warnings.emplace_back(w); });
    Picture placeholder{"placeholder:MAE", {}, "MAE", {0.4f, 0.3f, 0.2f, 1}};
    Picture svg = test::file_picture("white.svg");
    Picture broken = test::file_picture("broken.svg");
    Picture missing = test::file_picture("missing.png");
    // The broken picture comes twice, and its second drawing must add no warning. The missing file
    // between them shows that the memory is kept for each file and not just for the last one.
    for (const Picture* p : {&placeholder, &svg, &broken, &missing, &broken}) {
        SurfacePtr s = rasteriser.draw(*p, {30, 40});
        ASSERT_NE(s, nullptr) << p->key;
        EXPECT_EQ(s->w, 30);
        EXPECT_EQ(s->h, 40);
    }
    ASSERT_EQ(warnings.size(), 2u) << "one for each file that cannot be drawn";
    EXPECT_NE(warnings[0].find("broken.svg"), std::string::npos);
    EXPECT_NE(warnings[1].find("missing.png"), std::string::npos);
}

// A picture that declares 20000 x 20000 pixels would take 1.5 GB decoded.
TEST(Rasteriser, APictureDeclaringTooManyPixelsShowsAsAPlaceholderUndecoded) {
    const auto folder = std::filesystem::path(YASHIKI_TEST_DATA) / "pictures" / "assets";
    std::vector<std::string> warnings;
    Rasteriser rasteriser([&](std::string_view w) { warnings.emplace_back(w); });
    for (const char* name : {"pictures/huge.svg", "pictures/huge.png", "pictures/small.svg"}) {
        SurfacePtr s = rasteriser.draw(Picture{name, folder / name, {}, {}}, {36, 32});
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->w, 36);
        EXPECT_EQ(s->h, 32);
        const Rgb drawn{48, 96, 192};
        const Rgb broken{140, 56, 115};
        // The point (4, 4) is inside the placeholder's border and near the corner, away from its
        // label, so it shows the plain fill.
        EXPECT_EQ(pixel(*s, 4, 4), std::string_view(name).ends_with("small.svg") ? drawn : broken)
            << name;
    }
    // Four bytes a pixel make 20000 * 20000 * 4 = 1,600,000,000 bytes, which is 1526 MB at
    // 1,048,576 bytes each.
    const std::string refusal =
        ": is 20000 x 20000 pixels, which would take 1526 MB; a picture may take at most 64 MB; "
        "it shows as a placeholder";
    // Comparing the whole list also proves that the small picture gave no warning.
    EXPECT_EQ(warnings,
              (std::vector<std::string>{(folder / "pictures/huge.svg").string() + refusal,
                                        (folder / "pictures/huge.png").string() + refusal}));
}

}  // namespace
}  // namespace yashiki::desktop
