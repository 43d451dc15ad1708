// Opening the hall-of-fame list of 200 records (under 20 ms) and one drawn
// headless frame while the list scrolls (each under 3 ms of CPU once every row
// has been drawn: "slowest_ms" is the slowest such frame; "first_pass_ms" the
// slowest of the first pass down the list, which loads the pictures and lays out
// each row's words).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "game/game.h"
#include "game/pages/list_page.h"
#include "game/pages/record_writer.h"
#include "game/rules/logic/setup_character.h"
#include "platform/runtime.h"
#include "platform/scroll_view.h"
#include "support/game_harness.h"

namespace {

constexpr int kRecords = 200;

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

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
    auto& view = *hall.game.listScrollView;
    double offset = 0;
    const auto frame = [&] {
        const double start = threadCpuMs();
        offset = offset <= view.minOffset() + 10 ? 0 : offset - 10;
        view.scrollToPosition(offset, 0);
        hall.runtime.runFrames(1);
        benchmark::DoNotOptimize(hall.runtime.captureFrame());
        return threadCpuMs() - start;
    };
    double firstPass = frame();
    while (offset != 0) firstPass = std::max(firstPass, frame());
    double slowest = 0;
    for (auto _ : state) slowest = std::max(slowest, frame());
    state.counters["first_pass_ms"] = firstPass;
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(scrollingFrame)->Unit(benchmark::kMillisecond);

}  // namespace
