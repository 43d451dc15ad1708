// One frame of three spinning reels while the roll panel stands with its
// description and bonus panels (under 0.3 ms).
#include <benchmark/benchmark.h>

#include "game/game.h"
#include "game/roll/roll_hooks.h"
#include "game/roll/roll_panel.h"
#include "game/roll/spin_box.h"
#include "game/stage/create_char.h"
#include "game/stage/location.h"
#include "platform/runtime.h"
#include "support/game_harness.h"
#include "support/new_game_fixture.h"

namespace {

// Keeps the reels turning for as long as the benchmark asks for frames, starting a new spin
// outside the timing whenever the last one has ended. The scene, the selected opponent and the
// roll panel are set up once beforehand.
void spinningReelsFrame(benchmark::State& state) {
    game::test::GameHarness harness;
    game::Game& game = harness.game();
    game::test::startNewGame(game, game::test::kPlainPrisoner);
    game::createLocation(game, "bg_outdoor6");
    harness.ms(1000);
    game.sceneGrp.currentSelectedChar = game::createChar(game, game::CharWho::inmate(20), {.x = 100, .y = 300});
    // Installed before the panel opens, so a finished spin applies no result and the next can
    // start on the same panel.
    rollHooks(game).resolveRoll.install([](game::Game&) {});
    game::createRollDiceGrp(game, "spin", "beatUp");
    harness.ms(1000);
    for (auto _ : state) {
        if (!game.spinBoxGrp->spinListener) {
            state.PauseTiming();
            game::startSpin(game);
            state.ResumeTiming();
        }
        harness.runtime().runFrames(1);
    }
    state.counters["reels"] = game.spinBoxGrp->numOfRolles;
    // Reads 2 when both side panels stand.
    state.counters["sidePanels"] = (game.descriptionGrp ? 1 : 0) + (game.opponentBonusGrp ? 1 : 0);
}
BENCHMARK(spinningReelsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
