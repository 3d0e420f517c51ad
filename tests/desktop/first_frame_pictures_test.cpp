// Pictures rasterised ahead of the first frame: which the worker rasterises,
// at what size, and that the cache then draws them without rasterising again.
#include "frontends/desktop/first_frame_pictures.h"

#include <gtest/gtest.h>

#include "desktop/desktop_test_support.h"

namespace yashiki::desktop {
namespace {

// Checks the path from a draw list to finished surfaces and from there into the picture cache. The
// first tests build draw items, let the rasteriser run over them and collect its surfaces with
// take(). The fixture tests skip that step: they hand the cache a surface made by hand and use a
// warning counter to tell whether drawing rasterised again.
Picture placeholder(const std::string& label) {
    return Picture{"placeholder:" + label, {}, label, {0.2f, 0.4f, 0.6f, 1}};
}

// The clip rectangle is the whole 720x1280 canvas with the origin at its centre, so it cuts
// nothing away from the items placed inside it.
DrawItem item(const Picture* picture, Rect rect, float alpha = 1) {
    return {nullptr, picture, rect, {-360, -640, 360, 640}, {1, 1, 1, alpha}};
}

TEST(FirstFramePictures, EachShownPictureIsRasterisedOnceAtItsDrawnSize) {
    const Picture a = placeholder("A");
    const Picture b = placeholder("B");
    // The output is half the canvas size, so 100x50 units become 50x25 pixels and 200x100 become
    // 100x50. The second item repeats the first one's picture and size, and adds no surface.
    const std::vector<DrawItem> items = {
        item(&a, {0, 0, 100, 50}),     item(&a, {-200, 0, -100, 50}),
        item(&b, {0, 0, 100, 100}, 0), item(nullptr, {0, 0, 720, 1280}),
        item(&a, {0, 0, 200, 100}),
    };
    FirstFramePictures first(items, {720, 1280}, {360, 640}, nullptr);
    std::vector<ReadyPicture> ready = first.take();
    ASSERT_EQ(ready.size(), 2u) << "B is transparent, the rectangle has no picture";
    EXPECT_EQ(ready[0].picture, &a);
    EXPECT_EQ(ready[0].size, (PixelSize{50, 25}));
    EXPECT_EQ(ready[1].size, (PixelSize{100, 50}));
    for (const ReadyPicture& p : ready) {
        ASSERT_NE(p.surface, nullptr);
        EXPECT_EQ(p.surface->w, p.size.width);
        EXPECT_EQ(p.surface->h, p.size.height);
    }
}

TEST(FirstFramePictures, APictureShownLargerThanTheLargestSideIsRasterisedAtIt) {
    const Picture wide = placeholder("Wide");
    FirstFramePictures first({item(&wide, {0, 0, 8192, 100})}, {720, 1280}, {720, 1280}, nullptr);
    std::vector<ReadyPicture> ready = first.take();
    ASSERT_EQ(ready.size(), 1u);
    // The width is cut to the limit and the height shrinks with it, from 100 to 50, which keeps
    // the proportions.
    EXPECT_EQ(ready[0].size, (PixelSize{CacheLimits{}.largest_side, 50}));
    ASSERT_NE(ready[0].surface, nullptr);
    EXPECT_EQ(ready[0].surface->w, CacheLimits{}.largest_side);
}

class AdoptTest : public ::testing::Test {
  protected:
    // A picture whose file is missing: drawing it rasterises a placeholder and warns.
    const Picture missing_{"desktop/missing.svg", test::data_file("missing.svg"), {}, {}};
    // The order of these members matters: the software renderer draws into target_, and the cache
    // is built on the renderer and the rasteriser. Destruction runs backwards, so what is used
    // outlives its user.
    SurfacePtr target_ = make_picture_surface(64, 64);
    RendererPtr renderer_{SDL_CreateSoftwareRenderer(target_.get())};
    int warnings_ = 0;
    Rasteriser rasteriser_{[this](std::string_view) { ++warnings_; }};
    PictureCache cache_{*renderer_, rasteriser_};

    ReadyPicture ready(PixelSize size) {
        SurfacePtr surface = make_picture_surface(size.width, size.height);
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 10, 200, 30, 255));
        return {&missing_, size, std::move(surface)};
    }
};

TEST_F(AdoptTest, AnAdoptedPictureDrawsWithoutRasterising) {
    cache_.adopt(ready({10, 10}));
    cache_.begin_frame(0);
    EXPECT_NE(cache_.texture(missing_, {10, 10}), nullptr);
    EXPECT_EQ(warnings_, 0);
    EXPECT_EQ(cache_.size(), 1u);
}

TEST_F(AdoptTest, APictureReadyAtAnotherSizeIsRasterisedAnyway) {
    ReadyPicture wrong = ready({10, 10});
    // The entry now claims 12x10 while its surface is still 10x10. The cache turns down such a
    // mismatch and stays empty.
    wrong.size = {12, 10};
    cache_.adopt(std::move(wrong));
    EXPECT_EQ(cache_.size(), 0u);
    cache_.begin_frame(0);
    EXPECT_NE(cache_.texture(missing_, {12, 10}), nullptr);
    EXPECT_EQ(warnings_, 1) << "rasterised, as a placeholder for the missing file";
}

}  // namespace
}  // namespace yashiki::desktop
