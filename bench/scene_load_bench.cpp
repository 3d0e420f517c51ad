// Loading a scene from its files to its first frame, headless, as a front
// end starts the game: a session, its scene, one frame and its draw list.
#include <benchmark/benchmark.h>

#include <string>

#include "host/session.h"

namespace yashiki::bench {

namespace {

void BM_LoadScene(benchmark::State& state, const std::string& scene) {
    double clock = 0;
    RecordingSound sound(clock);
    RecordingBrowser browser;
    RecordingAds ads;
    SessionOptions options;
    options.assets = YASHIKI_SOURCE_ASSETS;
    options.first_scene = scene;
    for (auto _ : state) {
        Session session(options, Backends{sound, browser, ads, nullptr});
        if (auto error = session.start()) {
            state.SkipWithError(error->c_str());
            return;
        }
        session.game().tick(1.0 / 60);
        std::vector<DrawItem> items = session.game().draw_list();
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK_CAPTURE(BM_LoadScene, TitleScene, std::string("TitleScene"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadScene, GameScene, std::string("GameScene"))->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace yashiki::bench
