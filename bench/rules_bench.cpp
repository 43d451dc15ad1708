// Writing and reading the Data file of a game some days in: its JSON text
// alone, and the whole file through the storage helpers (whose atomic write
// waits for the disk). A save must not drop a frame at 30 frames a second.
#include <benchmark/benchmark.h>

#include <string>

#include "game/game.h"
#include "game/shell/game_data_file.h"
#include "platform/json.h"
#include "support/game_harness.h"
#include "support/mid_game_record.h"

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

void encodeGameData(benchmark::State& state) {
    const game::GameData& data = midGame().game.data;
    for (auto _ : state) benchmark::DoNotOptimize(platform::encodeJson(data));
}

void decodeGameData(benchmark::State& state) {
    const std::string text = platform::encodeJson(midGame().game.data);
    for (auto _ : state) benchmark::DoNotOptimize(platform::decodeJson<game::GameData>(text));
    state.counters["bytes"] = static_cast<double>(text.size());
}

void writeDataFile(benchmark::State& state) {
    game::Game& game = midGame().game;
    for (auto _ : state) benchmark::DoNotOptimize(game::saveGameData(game));
}

void readDataFile(benchmark::State& state) {
    game::Game& game = midGame().game;
    game::saveGameData(game);
    for (auto _ : state) benchmark::DoNotOptimize(game::loadGameData(game));
}

}  // namespace

BENCHMARK(encodeGameData)->Unit(benchmark::kMillisecond);
BENCHMARK(decodeGameData)->Unit(benchmark::kMillisecond);
BENCHMARK(writeDataFile)->Unit(benchmark::kMillisecond);
BENCHMARK(readDataFile)->Unit(benchmark::kMillisecond);
