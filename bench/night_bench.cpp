// The night's save point: the running game and the hall of fame written
// whole when the player goes to sleep, and the whole press of "sleep" (the
// night report with the save). Neither may drop a frame at 30 frames a second:
// the press only queues the writes (under 4 ms of wall time); the writer
// thread makes them durable (`nightAutosaveDurable`, off the frame).
#include <benchmark/benchmark.h>

#include "game/actions/sleep.h"
#include "game/game.h"
#include "game/shell/game_data_file.h"
#include "game/stage/location.h"
#include "support/game_harness.h"
#include "support/mid_game_record.h"

namespace {

struct NightInCell {
    NightInCell() {
        game::test::playSomeDays(game);
        game.data.myCellType = "cell1";
        game.data.myTime = 21;
        game.data.petBonus = true;
        game::createLocation(game, "cell1");
        harness.ms(800);
    }
    game::test::GameHarness harness;
    game::Game& game = harness.game();
};

NightInCell& night() {
    static NightInCell instance;
    return instance;
}

// Outside the timing: the writes finish and their word is delivered.
void landWrites(benchmark::State& state, game::Game& game) {
    state.PauseTiming();
    game.storage.waitForWrites();
    game.storage.deliverWrites();
    state.ResumeTiming();
}

void nightAutosave(benchmark::State& state) {
    game::Game& game = night().game;
    for (auto _ : state) {
        game::saveRunningGame(game, [](game::Game&, bool) {});
        landWrites(state, game);
    }
}

void nightAutosaveDurable(benchmark::State& state) {
    game::Game& game = night().game;
    for (auto _ : state) {
        game::saveRunningGame(game, [](game::Game&, bool) {});
        game.storage.waitForWrites();
    }
}

void goToSleep(benchmark::State& state) {
    game::Game& game = night().game;
    for (auto _ : state) {
        game::goToSleep(game);
        game.data.notHappyCount = game.data.notHealthyCount = 0;
        landWrites(state, game);
    }
}

}  // namespace

BENCHMARK(nightAutosave)->Unit(benchmark::kMillisecond);
BENCHMARK(nightAutosaveDurable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(goToSleep)->Unit(benchmark::kMillisecond);
