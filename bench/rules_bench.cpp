// Writing and reading the Data file of a game some days in: each must stay
// well inside one frame at 30 frames a second.
#include <benchmark/benchmark.h>

#include <string>

#include "game/game.h"
#include "game/rules/mid_game_record.h"
#include "platform/json.h"
#include "support/game_harness.h"

namespace {

struct MidGame {
    MidGame() { game::test::playSomeDays(game); }
    game::test::GameHarness harness;
    game::Game& game = harness.game();
};

MidGame& midGame() {
    static MidGame instance;
    return instance;
}

void writeDataFile(benchmark::State& state) {
    MidGame& mid = midGame();
    for (auto _ : state) benchmark::DoNotOptimize(platform::encodeJson(mid.game.data));
}

void readDataFile(benchmark::State& state) {
    const std::string text = platform::encodeJson(midGame().game.data);
    for (auto _ : state) benchmark::DoNotOptimize(platform::decodeJson<game::GameData>(text));
    state.counters["bytes"] = static_cast<double>(text.size());
}

}  // namespace

BENCHMARK(writeDataFile)->Unit(benchmark::kMillisecond);
BENCHMARK(readDataFile)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
