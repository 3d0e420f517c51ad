// The texture cache: reuse by picture and size, release of idle textures and
// of the least recently drawn over the budget, never of what is on screen.
#include "frontends/desktop/picture_cache.h"

#include <gtest/gtest.h>

namespace yashiki::desktop {
namespace {

// Drives a PictureCache with hand-made frame times and draw requests, then reads back its entry
// count, byte total and returned textures. The fixture supplies a software renderer, a rasteriser
// and pictures that outlive the cache under test. A test opens a frame with begin_frame, asks for
// textures, and may then call trim with a later time; what the latest frame drew counts as on
// screen and is kept. Budgets are multiples of this constant: 10 x 10 pixels at 4 bytes each, 400
// bytes.
constexpr std::size_t kTenByTen = 10 * 10 * 4;

class PictureCacheTest : public ::testing::Test {
  protected:
    PictureCache make(CacheLimits limits) { return PictureCache(*renderer_, rasteriser_, limits); }

    const Picture* picture(int i) {
        std::string label = "P" + std::to_string(i);
        pictures_.push_back(std::make_unique<Picture>(
            Picture{"placeholder:" + label, {}, label, {0.2f, 0.4f, 0.6f, 1}}));
        return pictures_.back().get();
    }

    // The renderer draws into this surface, so it is declared first: it exists before the renderer
    // is made and is destroyed after it.
    SurfacePtr target_ = make_picture_surface(64, 64);
    RendererPtr renderer_{SDL_CreateSoftwareRenderer(target_.get())};
    Rasteriser rasteriser_{{}};
    // Held by pointer, so growing the vector leaves earlier pictures at the addresses the tests
    // keep.
    std::vector<std::unique_ptr<Picture>> pictures_;
};

TEST_F(PictureCacheTest, APictureIsDrawnOncePerPixelSize) {
    PictureCache cache = make({});
    const Picture* p = picture(0);
    cache.begin_frame(0);
    SDL_Texture* first = cache.texture(*p, {10, 10});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.texture(*p, {10, 10}), first);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(cache.texture(*p, {20, 10}), nullptr);
    EXPECT_EQ(cache.size(), 2u);
    // 10 x 10 takes 400 bytes and 20 x 10 takes 800: 1200 together.
    EXPECT_EQ(cache.bytes(), kTenByTen * 3);
    EXPECT_EQ(cache.texture(*p, {0, 10}), nullptr);
}

TEST_F(PictureCacheTest, IdleTexturesGoButTheLastFramesStay) {
    PictureCache cache = make({.idle_seconds = 10});
    const Picture* a = picture(0);
    const Picture* b = picture(1);
    cache.begin_frame(0);
    cache.texture(*a, {10, 10});
    cache.begin_frame(5);
    cache.texture(*b, {10, 10});
    cache.trim(12);
    EXPECT_EQ(cache.size(), 1u) << "a idled 12 s, b only 7 s";
    cache.trim(100);
    EXPECT_EQ(cache.size(), 1u) << "b is still on screen: no frame has been drawn since";
    // A new frame that does not draw b takes it off screen. Last drawn at 5, it has idled 96 s by
    // 101, past the limit of 10.
    cache.begin_frame(101);
    cache.trim(101);
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(PictureCacheTest, OverTheBudgetTheLeastRecentlyDrawnGoFirst) {
    PictureCache cache = make({.idle_seconds = 1000, .byte_budget = 3 * kTenByTen});
    std::vector<const Picture*> p;
    for (int i = 0; i < 5; ++i)
        p.push_back(picture(i));
    // Frames 0 to 2 fill the budget of 1200 bytes, so drawing p3 in frame 3 releases p0 without a
    // call to trim.
    for (int frame = 0; frame < 4; ++frame) {
        cache.begin_frame(frame);
        cache.texture(*p[frame], {10, 10});
    }
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.bytes(), 3 * kTenByTen);
    // p1 is still cached: drawing it again makes nothing new.
    cache.texture(*p[1], {10, 10});
    EXPECT_EQ(cache.size(), 3u);
    // p0 was released; drawing it again releases p2, now the oldest not on screen.
    cache.texture(*p[0], {10, 10});
    EXPECT_EQ(cache.size(), 3u);
    // p3, p1 and p0 were all drawn in frame 3, so none may be released. Had p3 or p1 been missing,
    // drawing it again would have raised the count to 4.
    cache.texture(*p[3], {10, 10});
    cache.texture(*p[1], {10, 10});
    EXPECT_EQ(cache.size(), 3u) << "p3 and p1 were cached";
}

TEST_F(PictureCacheTest, OneFrameMayGoOverTheBudget) {
    PictureCache cache = make({.idle_seconds = 1000, .byte_budget = 2 * kTenByTen});
    cache.begin_frame(0);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(cache.texture(*picture(i), {10, 10}), nullptr);
    EXPECT_EQ(cache.size(), 4u);
    // Frame 0 holds 1600 bytes against a budget of 800. Once frame 1 is open those textures can
    // go, and trimming stops at two; the idle limit plays no part after 1 s.
    cache.begin_frame(1);
    cache.trim(1);
    EXPECT_EQ(cache.size(), 2u);
}

TEST_F(PictureCacheTest, HugePicturesAreDrawnAtTheLargestSideAndStretched) {
    PictureCache cache = make({.largest_side = 1000});
    cache.begin_frame(0);
    EXPECT_NE(cache.texture(*picture(0), {4000, 100}), nullptr);
    // The longer side shrinks from 4000 to 1000, a quarter, so 100 becomes 25 and the shape is
    // kept.
    EXPECT_EQ(cache.bytes(), std::size_t(1000) * 25 * 4);
}

}  // namespace
}  // namespace yashiki::desktop
