// One frame of the game scene without drawing: the taps and delayed calls,
// both managers' per-frame updates, the store commit and the draw list, for
// a frame where nothing changed, one where a lock flag changed, and one that
// outlines what can be tapped.
#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "views/move_manager.h"

namespace yashiki::bench {

namespace {

constexpr double kFrame = 1.0 / 60;
// Long enough for the start of the scene (its fades, its first saves) to settle.
constexpr int kSettleFrames = 120;

void run_frame(Game& game) {
    game.tick(kFrame);
    std::vector<DrawItem> items = game.draw_list();
    benchmark::DoNotOptimize(items.data());
}

// The SQLite writes of the timed frames: zero for an unchanged frame.
void count_writes(benchmark::State& state, const BenchGame& bench, int before) {
    state.counters["sqlite_writes"] = bench.store_writes() - before;
    state.counters["sqlite_writes_per_frame"] =
        benchmark::Counter(bench.store_writes() - before, benchmark::Counter::kAvgIterations);
}

void BM_UnchangedFrame(benchmark::State& state) {
    BenchGame bench("GameScene");
    Game& game = bench.game();
    for (int i = 0; i < kSettleFrames; ++i)
        run_frame(game);
    const int before = bench.store_writes();
    for (auto _ : state)
        run_frame(game);
    count_writes(state, bench, before);
}
BENCHMARK(BM_UnchangedFrame);

// Lock 4 lights the lanterns: the flag reaches the store and the draw list.
void BM_LockOpensFrame(benchmark::State& state) {
    BenchGame bench("GameScene");
    Game& game = bench.game();
    auto& moves = bench.component<MoveManager>("MoveManager");
    for (int i = 0; i < kSettleFrames; ++i)
        run_frame(game);
    const int before = bench.store_writes();
    for (auto _ : state) {
        moves.t4open = 1 - moves.t4open;
        run_frame(game);
    }
    count_writes(state, bench, before);
}
BENCHMARK(BM_LockOpensFrame);

// The player asked what can be tapped: for two seconds each frame's draw list
// also finds every reachable control and outlines it.
void BM_OutlinedControlsFrame(benchmark::State& state) {
    BenchGame bench("GameScene");
    Game& game = bench.game();
    for (int i = 0; i < kSettleFrames; ++i)
        run_frame(game);
    for (auto _ : state) {
        game.reveal_controls();
        run_frame(game);
    }
}
BENCHMARK(BM_OutlinedControlsFrame);

}  // namespace

}  // namespace yashiki::bench
