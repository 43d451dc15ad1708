#pragma once
// A new game on the headless harness with the stage's hooks recorded, and
// helpers to build places, place figures and let time pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/new_game_fixture.h"
#include "support/quiet_stage.h"
#include "game/hooks.h"
#include "game/stage/create_char.h"
#include "game/stage/location.h"
#include "platform/runtime.h"

namespace game::test {

// What the stage asked of the hooks, in order.
struct HookLog {
    std::vector<std::string> calls;
    std::vector<CharFigure*> buttonsFor;  // showActionButtons' figure (null: the location's row)

    int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

class StageTest : public NewGameTest {
protected:
    StageTest() {
        Hooks& hooks = game.hooks;
        hooks.deselectChar = [this](Game& g) {
            log.calls.push_back("deselectChar");
            g.sceneGrp.currentSelectedChar.reset();
        };
        hooks.createSelectMarker = [this](Game&, CharFigure&, const std::string& colour) {
            log.calls.push_back("marker " + colour);
        };
        hooks.showTopRelationGrp = [this](Game&, CharFigure&) { log.calls.push_back("showTopRelationGrp"); };
        hooks.hideSpinBoxGrp = [this](Game&) { log.calls.push_back("hideSpinBoxGrp"); };
        hooks.removeAllFaces = [this](Game&) { log.calls.push_back("removeAllFaces"); };
        hooks.createDialogueFace = [this](Game&, CharFigure&, const std::string& face) {
            log.calls.push_back("face " + face);
        };
        hooks.showActionButtons = [this](Game&, CharFigure* who) {
            log.calls.push_back("showActionButtons");
            log.buttonsFor.push_back(who);
        };
        hooks.showActionNotice = [this](Game&, const std::string& notice) { log.calls.push_back("notice " + notice); };
        hooks.arrivalRules = [this](Game&) { log.calls.push_back("arrivalRules"); };
        hooks.tutorialArrival = [this](Game&) { log.calls.push_back("tutorialArrival"); };
        clearFirstScreen(game);  // places are built from no scene, as the first build of a run is
    }

    // Builds a place and lets its fade end.
    void build(const std::string& id, bool isWork = false) {
        createLocation(game, id, isWork);
        runtime.advance(kSceneFadeMs + 100);
    }

    CharFigurePtr inmate(double x, double y, CharPlacement more = {}) {
        more.x = x;
        more.y = y;
        return createChar(game, CharWho::inmate(kSomeInmate), more);
    }

    static constexpr int kSomeInmate = 20;

    platform::Runtime& runtime = harness.runtime();
    SceneGrp& scene = game.sceneGrp;
    HookLog log;
};

}  // namespace game::test
