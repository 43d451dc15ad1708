#pragma once
// A new game on the headless harness: the set-up for one prisoner, the
// fresh day record and the first rollover, as a new game starts.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/game.h"
#include "game/stage/stage_hooks.h"
#include "game/rules/logic/day_rollover.h"
#include "game/rules/logic/setup_character.h"
#include "game/stage/main_menu.h"
#include "support/game_harness.h"

namespace game::test {

inline constexpr int kPlainPrisoner = 9;  // gangless, no traits

inline void startNewGame(Game& game, int prisoner) {
    removeMainMenuHeader(game);
    setupCharacter(game, prisoner);
    createWeeklyReset(game);
    weeklyReset_f(game);
    game.data.tutorial = 11;  // past the tutorial, unless a test plays it
}

class NewGameTest : public ::testing::Test {
protected:
    explicit NewGameTest(std::uint64_t seed = 1) : NewGameTest(HarnessOptions{.seed = seed}) {}
    explicit NewGameTest(HarnessOptions options) : harness(std::move(options)) {
        stageHooks(game).tutorialArrival.install([](Game&) {});  // the cook's tours are played by the tutorial's tests
        startNewGame(game, kPlainPrisoner);
    }

    GameData& data() { return game.data; }
    // The inmates present under a roster key.
    OneList<int>& present(const std::string& key) { return game.data.sortPpl[key]; }

    GameHarness harness;
    Game& game = harness.game();
};

}  // namespace game::test
