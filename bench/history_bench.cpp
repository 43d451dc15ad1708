// Decoding a History file of 200 finished prisoners, each with victims, a
// team and titles, as the game's start reads it, beside parsing it alone:
// the time per record.
#include <benchmark/benchmark.h>

#include "game/game.h"
#include "game/pages/record_writer.h"
#include "game/rules/logic/setup_character.h"
#include "game/shell/history_record.h"
#include "platform/json.h"
#include "support/game_harness.h"

namespace {

constexpr int kRecords = 200;

std::string historyText() {
    game::test::GameHarness harness;
    game::Game& game = harness.game();
    game::setupCharacter(game, 9);
    game.data.myRecord.endResult = "t_final_released";
    game.data.deadList = {20, 21, 22, 23};
    game.data.escapeTeam = {30, 31, 32};
    game.data.titles = {"titles_boxer", "titles_rat", "titles_survivor"};
    game::HistoryData history;
    history.version = "1.6.1";
    for (int n = 1; n <= kRecords; ++n) {
        game::PrisonerRecord record = game::storedRecord(game::prisonerRecord(game.data));
        record.head = 1 + n % 100;
        history.prisoner.push_back(record);
        history.titles.push_back("titles_" + std::to_string(n));
    }
    return platform::encodeJson(history);
}

void perRecord(benchmark::State& state) {
    state.counters["us/record"] =
        benchmark::Counter(static_cast<double>(kRecords) * 1e-6, benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
}

void decodeHistory(benchmark::State& state) {
    const std::string text = historyText();
    for (auto _ : state) benchmark::DoNotOptimize(platform::decodeJson<game::HistoryData>(text));
    perRecord(state);
}
BENCHMARK(decodeHistory)->Unit(benchmark::kMicrosecond);

// The parse alone, the part of the decoding that no reader can save.
void parseHistory(benchmark::State& state) {
    const std::string text = historyText();
    for (auto _ : state) benchmark::DoNotOptimize(platform::parseJson(text));
    perRecord(state);
}
BENCHMARK(parseHistory)->Unit(benchmark::kMicrosecond);

}  // namespace
