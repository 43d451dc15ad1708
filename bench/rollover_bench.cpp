// One day rollover of a game some days in, and the daily title check: each
// runs once a day and must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include "game/game.h"
#include "game/rules/logic/day_rollover.h"
#include "game/rules/logic/roster_upkeep.h"
#include "game/rules/logic/titles.h"
#include "support/game_harness.h"
#include "support/new_game_fixture.h"

namespace {

// A new game a month in, with some inmates dead.
struct MonthIn {
    MonthIn() {
        game::test::startNewGame(game, 13);
        for (int day = 1; day <= 30; ++day) {
            if (day % 3 == 0)
                if (const int victim = game::pickRandomPrisoner(game)) game::removeDeadChar(game, victim);
            game::weeklyReset_f(game);
        }
    }
    game::test::GameHarness harness;
    game::Game& game = harness.game();
};

MonthIn& monthIn() {
    static MonthIn instance;
    return instance;
}

void dayRollover(benchmark::State& state) {
    game::Game& game = monthIn().game;
    for (auto _ : state) game::weeklyReset_f(game);
}

void titleCheck(benchmark::State& state) {
    game::Game& game = monthIn().game;
    for (auto _ : state) {
        game.data.newTitles.clear();
        game::checkTitles(game);
    }
}

}  // namespace

BENCHMARK(dayRollover)->Unit(benchmark::kMicrosecond);
BENCHMARK(titleCheck)->Unit(benchmark::kMicrosecond);
