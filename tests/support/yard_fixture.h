#pragma once
// A new game in a yard area on the headless harness, played through the bar:
// pressing buttons, reading the bubbles of a conversation and tapping the
// outcome panels away.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "game/stage/location.h"
#include "support/bar_reading.h"
#include "support/new_game_fixture.h"

namespace game::test {

class YardTest : public NewGameTest {
protected:
    YardTest() {
        data().myTime = 8;
        data().weeklyReset.randomEventLocation = "ended";  // the day's confrontation has tests of its own
    }

    void build(const std::string& area) {
        data().location = {.scene = area, .area = area.back() - '0'};
        createLocation(game, area);
        harness.ms(kSceneFadeMs + 200);
    }
    void press(const std::string& command) {
        ASSERT_TRUE(harness.tapButton(command)) << command << " not on the bar " << ::testing::PrintToString(barCommands(game));
        harness.ms(700);
    }
    bool panelOpen() const { return game.outComeGrp.group != nullptr; }
    // Waits for the outcome panel to rise, taps it away and lets it go.
    void closePanel() {
        harness.ms(1500);
        harness.tap(10, 470);
        harness.ms(1000);
    }
    // The line said now and those said on each "continue" after it, until a
    // panel opens or the conversation ends.
    std::vector<std::string> continueLines() {
        std::vector<std::string> lines{bubbleLine(game)};
        for (int guard = 0; guard < 40 && !panelOpen() && harness.tapButton("continue"); ++guard) {
            harness.ms(700);
            const std::vector<std::string> bar = barCommands(game);
            if (panelOpen() || std::find(bar.begin(), bar.end(), "continue") == bar.end()) break;
            lines.push_back(bubbleLine(game));
        }
        return lines;
    }
    // The inmates of a gang in the roster, other than the player.
    OneList<int> gangMembers(const std::string& gang, int count) {
        OneList<int> members;
        for (int n = 1; n <= game.roster.allPrisoners.size() && members.size() < count; ++n)
            if (game.roster.prisoner(n).charInfos.gang == gang && n != data().charInfos.head) members.push_back(n);
        return members;
    }
    std::vector<std::string> row() const { return game.sceneGrp.skillButtonArrays.vector(); }
    std::string text(const std::string& list, int entry) const { return game.texts.text(list, entry); }

    SceneGrp& scene = game.sceneGrp;
};

}  // namespace game::test
