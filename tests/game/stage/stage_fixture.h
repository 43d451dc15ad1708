#pragma once
// A new game on the headless harness with the stage's hooks recorded, and
// helpers to build places, place figures and let time pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/new_game_fixture.h"
#include "support/quiet_stage.h"
#include "game/bar/bar_hooks.h"
#include "game/pages/pages_hooks.h"
#include "game/stage/stage_hooks.h"
#include "game/stage/create_char.h"
#include "game/stage/location.h"
#include "game/roll/roll_hooks.h"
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
        barHooks(game).deselectChar.install([this](Game& g) {
            log.calls.push_back("deselectChar");
            g.sceneGrp.currentSelectedChar.reset();
        });
        pagesHooks(game).createSelectMarker.install([this](Game&, CharFigure&, const std::string& colour) {
            log.calls.push_back("marker " + colour);
        });
        barHooks(game).showTopRelationGrp.install([this](Game&, CharFigure&) { log.calls.push_back("showTopRelationGrp"); });
        rollHooks(game).hideSpinBoxGrp.install([this](Game&) { log.calls.push_back("hideSpinBoxGrp"); });
        stageHooks(game).removeAllFaces.install([this](Game&) { log.calls.push_back("removeAllFaces"); });
        stageHooks(game).createDialogueFace.install([this](Game&, CharFigure&, const std::string& face) {
            log.calls.push_back("face " + face);
        });
        barHooks(game).showActionButtons.install([this](Game&, CharFigure* who) {
            log.calls.push_back("showActionButtons");
            log.buttonsFor.push_back(who);
        });
        barHooks(game).showActionNotice.install([this](Game&, const std::string& notice) { log.calls.push_back("notice " + notice); });
        stageHooks(game).arrivalRules.install([this](Game&) { log.calls.push_back("arrivalRules"); });
        stageHooks(game).tutorialArrival.install([this](Game&) { log.calls.push_back("tutorialArrival"); });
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
