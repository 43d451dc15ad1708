// Opening the hall-of-fame list of 200 records (under 20 ms) and one drawn
// headless frame while the list scrolls (under 5 ms).
#include <benchmark/benchmark.h>

#include "game/game.h"
#include "game/pages/list_page.h"
#include "game/pages/record_writer.h"
#include "game/rules/setup_character.h"
#include "platform/runtime.h"
#include "platform/scroll_view.h"
#include "support/game_harness.h"

namespace {

constexpr int kRecords = 200;

// A hall of fame of 200 finished prisoners.
struct FullHallOfFame {
    FullHallOfFame() {
        game::setupCharacter(game, 9);
        game.data.myRecord.endResult = "t_final_released";
        const game::PrisonerRecord record = game::storedRecord(game::prisonerRecord(game.data));
        for (int n = 1; n <= kRecords; ++n) {
            game::PrisonerRecord copy = record;
            copy.head = 1 + n % 100;
            game.history.prisoner.push_back(copy);
        }
    }
    game::test::GameHarness harness;
    game::Game& game = harness.game();
    platform::Runtime& runtime = harness.runtime();
};

void openHallOfFameList(benchmark::State& state) {
    FullHallOfFame hall;
    for (auto _ : state) {
        game::createListGrp(hall.game, game::kHallOfFameList);
        state.PauseTiming();
        hall.runtime.runFrames(1);
        state.ResumeTiming();
    }
    state.counters["rows"] = hall.game.listScroll.myItemArray.size();
}
BENCHMARK(openHallOfFameList)->Unit(benchmark::kMillisecond);

void scrollingFrame(benchmark::State& state) {
    FullHallOfFame hall;
    game::createListGrp(hall.game, game::kHallOfFameList);
    hall.runtime.advance(1000);
    auto& view = *hall.game.listScroll.view;
    double offset = 0;
    for (auto _ : state) {
        offset = offset <= view.minOffset() + 10 ? 0 : offset - 10;
        view.scrollToPosition(offset, 0);
        hall.runtime.runFrames(1);
        benchmark::DoNotOptimize(hall.runtime.captureFrame());
    }
}
BENCHMARK(scrollingFrame)->Unit(benchmark::kMillisecond);

}  // namespace
