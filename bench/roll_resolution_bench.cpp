// Resolving 10,000 rolls on the records: the reels planned and stopped, the
// verdict, and the consequences of the action (or the fight) applied, with
// the outcome panel's cards returned (under 50 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "game/rules/logic/fight_outcome.h"
#include "game/rules/logic/roll_model.h"
#include "game/rules/logic/roll_resolution.h"
#include "game/rules/logic/roll_target.h"
#include "game/rules/tables/game_table.h"
#include "support/game_harness.h"
#include "support/new_game_fixture.h"

namespace {

// Takes seven actions in turn through the whole chain of a roll: planning the reels, stopping
// them, summing the stops, judging the total and applying the outcome. The situations are built
// once, before the timing starts, and only read afterwards. One game serves all the rolls, so its
// random generator runs on from roll to roll.
constexpr int kRolls = 10'000;

void resolveTenThousandRolls(benchmark::State& state) {
    game::test::GameHarness harness;
    game::Game& game = harness.game();
    game::test::startNewGame(game, game::test::kPlainPrisoner);
    const std::vector<std::string> actions = {"bully", "takeFood", "steal", "gamble", "blame", "shower", "beatUp"};
    std::vector<game::RollSituation> situations;
    for (const std::string& action : actions) {
        game::RollSituation situation;
        situation.action = action;
        // Three actions are rolled as the player's turn, the other four as solo.
        situation.turn = action == "bully" || action == "takeFood" || action == "beatUp" ? game::RollTurn::player
                                                                                        : game::RollTurn::solo;
        situation.selected = game::RollPerson{40, false, "goldCoin"};
        situation.opponentNumber = 18;
        situation.stake = 1;
        situation.item = "spike";
        situations.push_back(situation);
    }
    for (auto _ : state) {
        for (int i = 0; i < kRolls; ++i) {
            // The remainder cycles through the actions: roll 7 is "bully" again. As 10,000 = 7 *
            // 1428 + 4, the first four actions get 1429 rolls and the last three 1428.
            const game::RollSituation& situation = situations[static_cast<std::size_t>(i) % situations.size()];
            const auto reels = game::planReels(game, situation, game.table.spinStats.at(situation.action));
            int total = 0;
            for (const game::ReelPlan& reel : reels) total += game::reelStop(reel, game.random);
            const game::Verdict verdict = game::rollVerdict(game, situation, total, game::rollTarget(game, situation));
            if (situation.action == "beatUp") {
                // The dereference relies on the setup above, which gives every situation a
                // selected person.
                game::FightSituation fight{situation, *situation.selected, std::nullopt};
                benchmark::DoNotOptimize(
                    game::fightOutcome(game, fight, verdict.won ? game::FightSide::won : game::FightSide::lost));
            } else {
                benchmark::DoNotOptimize(game::resolveAction(game, situation, verdict.won, true));
            }
        }
    }
    state.counters["rolls"] = kRolls;
}
BENCHMARK(resolveTenThousandRolls)->Unit(benchmark::kMillisecond);

}  // namespace
