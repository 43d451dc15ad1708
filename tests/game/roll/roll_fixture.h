#pragma once
// A new game in the court yard with an inmate at hand, for the roll panels:
// the resolution is recorded instead of run, with the frame it came on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/roll/roll_hooks.h"
#include "game/interface/command_button.h"
#include "game/roll/spin_box.h"
#include "game/stage/create_char.h"
#include "game/stage/location.h"
#include "platform/runtime.h"
#include "support/new_game_fixture.h"

namespace game::test {

class RollTest : public NewGameTest {
protected:
    RollTest() {
        createLocation(game, "bg_outdoor6");
        harness.ms(1000);
        rollHooks(game).resolveRoll.install([this](Game&) { resolvedOnFrame.push_back(frame); });
    }

    CharFigurePtr selectInmate(int number) {
        auto figure = createChar(game, CharWho::inmate(number), {.x = 100, .y = 300});
        game.sceneGrp.currentSelectedChar = figure;
        return figure;
    }

    // Steps frames one by one, counting them for the resolution's record.
    void frames(int count) {
        for (int k = 0; k < count; ++k) {
            ++frame;
            harness.frames(1);
        }
    }

    std::vector<std::string> barCommands() const {
        std::vector<std::string> commands;
        for (const auto& button : game.btmNavGrp.buttonGrp) commands.push_back(button->whichButton);
        return commands;
    }

    int frame = 0;
    std::vector<int> resolvedOnFrame;
    platform::Runtime& runtime = harness.runtime();
};

}  // namespace game::test
