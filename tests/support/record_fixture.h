#pragma once
// A game loaded on the headless harness, for the tests of the running-game
// record, the new-game set-up and the checks.
#include <gtest/gtest.h>

#include "game/game.h"
#include "support/game_harness.h"

namespace game::test {

class RecordTest : public ::testing::Test {
protected:
    explicit RecordTest(HarnessOptions options = {}) : harness(std::move(options)) {}

    GameHarness harness;
    Game& game = harness.game();
    platform::Runtime& runtime = harness.runtime();
};

}  // namespace game::test
