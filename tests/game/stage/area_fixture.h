#pragma once
// A new game whose yard areas and cell blocks are built with the real hooks,
// and helpers to read who stands where.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/stage/stage_hooks.h"
#include "game/rules/logic/roster_upkeep.h"
#include "game/rules/tables/roster.h"
#include "game/figure/char_figure.h"
#include "game/stage/location.h"
#include "support/bar_reading.h"
#include "support/new_game_fixture.h"

namespace game::test {

class AreaTest : public NewGameTest {
protected:
    AreaTest() {
        stageHooks(game).tutorialArrival.install([this](Game&) { ++tutorialArrivals; });
        data().tutorial = 11;  // past the tours unless a test says otherwise
    }

    void build(const std::string& id) {
        createLocation(game, id);
        harness.ms(kSceneFadeMs + 100);
    }

    // The inmates present in a list: numbers of the roster's gang members.
    OneList<int> gangMembers(const std::string& gang, int count) {
        OneList<int> members;
        for (int n = 1; n <= game.roster.allPrisoners.size() && members.size() < count; ++n)
            if (game.roster.prisoner(n).charInfos.gang == gang && n != data().charInfos.head) members.push_back(n);
        return members;
    }

    std::vector<CharFigurePtr> inmates() const {
        std::vector<CharFigurePtr> shown;
        for (const auto& f : game.sceneGrp.allCharArray)
            if (!f->isPlayer && !f->isGuard) shown.push_back(f);
        return shown;
    }

    std::vector<std::string> row() const { return game.sceneGrp.skillButtonArrays.vector(); }

    int tutorialArrivals = 0;
    SceneGrp& scene = game.sceneGrp;
};

}  // namespace game::test
