#pragma once
// A new game in a yard or cell-block area, played as a player plays it:
// figures tapped, bar buttons pressed, outcome panels tapped away and
// conversations played on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/figure/char_figure.h"
#include "game/interface/command_button.h"
#include "game/stage/create_char.h"
#include "game/stage/location.h"
#include "support/bar_reading.h"
#include "support/new_game_fixture.h"

namespace game::test {

using Row = std::vector<std::string>;

class PeopleTest : public NewGameTest {
protected:
    explicit PeopleTest(HarnessOptions options = {}) : NewGameTest(std::move(options)) {
        data().tutorialRoll = 100;   // the training-roll tutorial refused, unless a test plays it
        data().tutorialRoll2 = 100;  // the fight-roll tutorial refused
        data().tutorialItem = 1;     // the items panel's coach mark seen
        data().weeklyReset.randomEventNow = false;  // no confrontation walks in today, unless a test sets one
        data().weeklyReset.randomEventLocation = "ended";
    }

    void goTo(const std::string& scene) {
        createLocation(game, scene);
        harness.ms(1000);
    }
    CharFigurePtr firstInmate() const {
        for (const auto& figure : game.sceneGrp.allCharArray)
            if (figure && !figure->isPlayer && !figure->isGuard && !figure->phantom) return figure;
        return nullptr;
    }
    // A staff member standing in the scene with a row of his own.
    CharFigurePtr placeStaff(int slot, const Row& row, double x = 250) {
        CharFigurePtr figure = createChar(game, CharWho::staff(slot), {.x = x, .y = game.sceneGrp.bgY + 40});
        if (figure) figure->charSkillArray = row;
        return figure;
    }
    void select(const CharFigurePtr& figure) {
        ASSERT_TRUE(figure);
        tapChar(game, *figure);
        harness.ms(400);
        ASSERT_EQ(game.sceneGrp.currentSelectedChar, figure);
    }
    void press(const std::string& command, double thenMs = 700) {
        ASSERT_TRUE(harness.tapButton(command)) << command << " not on the bar: " << ::testing::PrintToString(barCommands(game));
        harness.ms(thenMs);
    }
    bool outcomeOpen() const { return game.outComeGrp.group != nullptr; }
    // Once the panel has risen, a tap beside its cards sends it away.
    void tapOutcomeAway() {
        harness.ms(1500);
        ASSERT_TRUE(game.outComeGrp.t_tapAnywhere);
        harness.tap(10, 470);
        harness.ms(1500);
    }
    // Presses "continue" while it is the bar's only button, at most `limit` times.
    int playOn(int limit = 12) {
        int presses = 0;
        while (presses < limit && barCommands(game) == Row{"continue"} && !outcomeOpen()) {
            press("continue", 500);
            ++presses;
        }
        return presses;
    }
    void setStats(int value) {
        for (const char* stat : {"str", "agi", "int", "cha", "luck"}) data().charStats.stat(stat) = value;
    }
    int carried(const std::string& item) const {
        for (const auto& row : game.data.inventory)
            if (row.item == item) return row.count;
        return 0;
    }
};

}  // namespace game::test
