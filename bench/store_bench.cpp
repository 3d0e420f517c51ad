// The save store on an SQLite file: one frame's commit with 1 and with all
// 90 of the game scene's keys changed, and delete all.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "bench_game.h"
#include "shell/save_keys.h"

namespace yashiki::bench {

namespace {

std::vector<std::string_view> game_scene_keys() {
    std::vector<std::string_view> keys(save_keys::kMoveManager.begin(),
                                       save_keys::kMoveManager.end());
    keys.insert(keys.end(), save_keys::kItemManager.begin(), save_keys::kItemManager.end());
    return keys;
}

void set_all(SaveStore& store, const std::vector<std::string_view>& keys, int value) {
    for (std::string_view key : keys)
        store.set(key, value);
}

void BM_StoreCommit(benchmark::State& state) {
    TempFolder folder;
    SqliteSave save = open_sqlite_save(folder.path());
    std::vector<std::string_view> keys = game_scene_keys();
    keys.resize(static_cast<std::size_t>(state.range(0)));
    int value = 0;
    for (auto _ : state) {
        set_all(*save.store, keys, ++value);
        save.store->commit();
    }
    state.counters["sqlite_writes_per_frame"] =
        benchmark::Counter(save.backend->transactions(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StoreCommit)->ArgName("keys")->Arg(1)->Arg(90);

// Each wipe starts from a store holding all 90 keys, written untimed.
void BM_StoreDeleteAll(benchmark::State& state) {
    TempFolder folder;
    SqliteSave save = open_sqlite_save(folder.path());
    const std::vector<std::string_view> keys = game_scene_keys();
    for (auto _ : state) {
        state.PauseTiming();
        set_all(*save.store, keys, 1);
        save.store->commit();
        state.ResumeTiming();
        save.store->delete_all();
        save.store->commit();
    }
}
BENCHMARK(BM_StoreDeleteAll);

}  // namespace

}  // namespace yashiki::bench
