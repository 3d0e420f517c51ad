// Drawing one frame with the desktop renderer at a phone's 1080 x 1920
// pixels: a game scene view redrawn from the picture cache, and the first
// draw of the view and of the title screen, which rasterises every picture.
#include <benchmark/benchmark.h>

#include <iostream>

#include "bench_game.h"
#include "frontends/desktop/draw_list_renderer.h"

namespace yashiki::desktop {

namespace {

constexpr PixelSize kPhone{1080, 1920};

// SDL's software renderer into a surface, as the offscreen screenshots draw.
class PhoneScreen {
  public:
    PhoneScreen()
        : surface_(make_picture_surface(kPhone.width, kPhone.height)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
          rasteriser_([](std::string_view w) { std::cerr << "yashiki: " << w << '\n'; }),
          cache_(*renderer_, rasteriser_),
          drawer_(*renderer_, cache_) {}

    void draw(const Game& game, double now) {
        drawer_.draw(game.draw_list(), game.scene().canvas(), kPhone, now);
        SDL_RenderFlush(renderer_.get());
    }
    PictureCache& cache() { return cache_; }

  private:
    SurfacePtr surface_;
    RendererPtr renderer_;
    Rasteriser rasteriser_;
    PictureCache cache_;
    DrawListRenderer drawer_;
};

// How many pictures and rectangles a frame draws, and how many screens of
// pixels they cover once clipped: the software renderer's cost is the latter.
void count_coverage(benchmark::State& state, const Game& game) {
    CanvasMapping mapping(game.scene().canvas(), kPhone);
    double pixels = 0;
    std::vector<DrawItem> items = game.draw_list();
    for (const DrawItem& item : items) {
        PixelRect seen = mapping.to_pixels(item.rect).intersect(mapping.to_pixels(item.clip));
        if (!seen.empty()) pixels += double(seen.width) * seen.height;
    }
    state.counters["items"] = double(items.size());
    state.counters["screens_covered"] = pixels / (double(kPhone.width) * kPhone.height);
}

void BM_DrawViewFromCache(benchmark::State& state) {
    bench::BenchGame bench("GameScene");
    PhoneScreen screen;
    screen.draw(bench.game(), 0);
    for (auto _ : state)
        screen.draw(bench.game(), 0);
    count_coverage(state, bench.game());
}
BENCHMARK(BM_DrawViewFromCache)->Unit(benchmark::kMillisecond);

void BM_DrawFirstTime(benchmark::State& state, const char* scene) {
    bench::BenchGame bench(scene);
    PhoneScreen screen;
    for (auto _ : state) {
        state.PauseTiming();
        screen.cache().clear();
        state.ResumeTiming();
        screen.draw(bench.game(), 0);
    }
}
BENCHMARK_CAPTURE(BM_DrawFirstTime, GameScene, "GameScene")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawFirstTime, TitleScene, "TitleScene")->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace yashiki::desktop
