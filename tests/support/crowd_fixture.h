#pragma once
// A new game at the showers or at lunch, played through the real hooks, and
// helpers that wait for what the crowd does.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/core/contains.h"
#include "game/stage/location.h"
#include "support/bar_reading.h"
#include "support/new_game_fixture.h"

namespace game::test {

class CrowdTest : public NewGameTest {
protected:
    explicit CrowdTest(std::uint64_t seed = 1) : NewGameTest(seed) {
        // Past the one-time helps and coach marks, as a player who declined the tutorial.
        data().tutorialShower = data().tutorialLunch = 100;
        data().tutorialItem = data().tutorialRoll = data().tutorialRoll2 = 100;
    }

    void enter(const std::string& scene, int hour, bool isWork = false) {
        data().myTime = hour;
        data().location = Location{.scene = scene, .area = 1};
        createLocation(game, scene, isWork);
        harness.ms(kSceneFadeMs + 100);
    }

    // Steps 100 ms at a time until the condition holds; false after `limitMs`.
    bool waitFor(const std::function<bool()>& condition, double limitMs = 8000) {
        for (double waited = 0; waited < limitMs; waited += 100) {
            if (condition()) return true;
            harness.ms(100);
        }
        return condition();
    }

    bool barShows(const std::string& command) const { return contains(barCommands(game), command); }

    // Taps the bar's own button (a panel above may show an icon of the same
    // id) once it has dropped in.
    bool press(const std::string& command) {
        if (!waitFor([this, &command] { return barShows(command); }, 3000)) return false;
        harness.ms(500);
        for (const auto& button : game.btmNavGrp.buttonGrp) {
            if (button->whichButton != command) continue;
            const auto box = button->contentBounds();
            harness.tap((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
            return true;
        }
        return false;
    }

    // Taps the outcome panel away once it has risen.
    void closePanel() {
        harness.ms(1200);
        harness.tap(10, 470);
        harness.ms(800);
    }

    // The player's shower roll, or another action's, sure to be won or lost:
    // reels of 20 each, or a target out of reach.
    void sureRoll(bool win) {
        data().charStats.agi = win ? 20 : 1;
        data().charStats.luck = win ? 20 : 1;
        data().charStats.str = win ? 20 : 1;
    }

    SceneGrp& scene = game.sceneGrp;
};

}  // namespace game::test
