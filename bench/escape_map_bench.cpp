// One drawn headless frame of the escape map (1536 units wide) while it
// scrolls, with a long plan drawn: every line's dot running and the next
// nodes offered (under 3 ms); and opening the map (its build and first refresh).
#include <benchmark/benchmark.h>

#include <string>

#include "game/escape/escape_map.h"
#include "game/game.h"
#include "game/rules/logic/escape_plan.h"
#include "game/rules/logic/setup_character.h"
#include "platform/runtime.h"
#include "platform/scroll_view.h"
#include "support/game_harness.h"

namespace {

// The longest way out: through solitary, the toilets, the break room, the
// court yard, the execution room, the sick bay, the fence and the dogs.
struct LongPlan {
    LongPlan() {
        game::setupCharacter(game, 9);
        for (const std::string label : {"SOLITARY CONFINEMENT", "TOILET", "GUARD'S BREAK ROOM", "COURT YARD",
                                        "EXECUTION ROOM", "SICK BAY", "HIGH FENCE", "DOGS", "FREEDOM!!!!"})
            game.data.escapePlans.push_back({label, 1, game::missionsFor(game, label).missions.at(0).requirements});
    }
    game::test::GameHarness harness;
    game::Game& game = harness.game();
    platform::Runtime& runtime = harness.runtime();
};

void scrollingMapFrame(benchmark::State& state) {
    LongPlan plan;
    game::createEscapeMap(plan.game);
    plan.runtime.advance(1000);
    auto& view = *plan.game.escapeMapScroll;
    double offset = 0;
    for (auto _ : state) {
        offset = offset <= view.minOffset() + 10 ? 0 : offset - 10;
        view.scrollToPosition(offset, 0);
        plan.runtime.runFrames(1);
        benchmark::DoNotOptimize(plan.runtime.captureFrame());
    }
    state.counters["lines"] = static_cast<double>(plan.game.escapeMapGrp->lineArray.size());
}
BENCHMARK(scrollingMapFrame)->Unit(benchmark::kMillisecond);

void openEscapeMap(benchmark::State& state) {
    LongPlan plan;
    for (auto _ : state) {
        game::createEscapeMap(plan.game);
        state.PauseTiming();
        game::closeEscapeMap(plan.game);
        plan.runtime.advance(600);
        state.ResumeTiming();
    }
}
BENCHMARK(openEscapeMap)->Unit(benchmark::kMillisecond);

}  // namespace
