// One frame of the full lunch hall (every seat taken, the cook and the guard,
// the food on the tables and the player's table glowing while it fills): its
// update (under 0.3 ms) and its headless drawing (under 3 ms).
#include <benchmark/benchmark.h>

#include "game/game.h"
#include "game/figure/char_figure.h"
#include "game/stage/location.h"
#include "game/bar/bar_hooks.h"
#include "platform/runtime.h"
#include "support/game_harness.h"
#include "support/new_game_fixture.h"
#include "support/page_support.h"

namespace {

struct FullLunchHall {
    FullLunchHall() {
        game::test::startNewGame(game, game::test::kPlainPrisoner);
        game.data.tutorialLunch = 100;
        game.data.myTime = 12;
        game::createLocation(game, "bg_kitchen");
        runtime.advance(1600);
        harness.tap(10, 470);  // the ration
        runtime.advance(800);
        barHooks(game).showActionButtons(game, nullptr);
        game::test::tapButtonOnceShown(harness, "selectTable");
        runtime.advance(100);
        for (const auto& set : game.sceneGrp.lunch->kitchenSets)
            if (set.tableGlowArray[0]->isVisible && harness.tapReachable(set.tableGlowArray[0])) break;
        runtime.advance(8000);
    }
    game::test::GameHarness harness;
    game::Game& game = harness.game();
    platform::Runtime& runtime = harness.runtime();
};

int seated(const game::Game& game) {
    int count = 0;
    for (const auto& row : game.sceneGrp.lunch->sortCharArray)
        for (const auto& seat : row) count += seat != nullptr;
    return count;
}

void lunchHallFrame(benchmark::State& state) {
    FullLunchHall hall;
    for (auto _ : state) hall.runtime.runFrames(1);
    state.counters["figures"] = static_cast<double>(hall.game.sceneGrp.allCharArray.size());
    state.counters["seated"] = seated(hall.game);
}
BENCHMARK(lunchHallFrame)->Unit(benchmark::kMicrosecond);

// With figures 0 the people are hidden: what the room, its tables and the bars cost.
void lunchHallFrameDrawn(benchmark::State& state) {
    FullLunchHall hall;
    if (state.range(0) == 0)
        for (const auto& figure : hall.game.sceneGrp.allCharArray) figure->isVisible = false;
    for (auto _ : state) benchmark::DoNotOptimize(hall.runtime.captureFrame());
    state.counters["figures"] = static_cast<double>(hall.game.sceneGrp.allCharArray.size());
}
BENCHMARK(lunchHallFrameDrawn)->Unit(benchmark::kMillisecond)->ArgName("figures")->Arg(1)->Arg(0);

}  // namespace
