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
#include "game/roll/spin_box.h"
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
            record("deselectChar");
            g.sceneGrp.currentSelectedChar.reset();
        });
        pagesHooks(game).createSelectMarker.install([this](Game&, CharFigure&, const std::string& colour) {
            record("marker " + colour);
        });
        barHooks(game).showTopRelationGrp.install([this](Game&, CharFigure&) { record("showTopRelationGrp"); });
        barHooks(game).showActionButtons.install([this](Game&, CharFigure* who) {
            record("showActionButtons");
            log.buttonsFor.push_back(who);
        });
        barHooks(game).showActionNotice.install([this](Game&, const std::string& notice) { record("notice " + notice); });
        stageHooks(game).arrivalRules.install([this](Game&) { record("arrivalRules"); });
        stageHooks(game).tutorialArrival.install([this](Game&) { record("tutorialArrival"); });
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

    // Armed reels (not drawn), so that their switching off shows in the log:
    // each recorded call first notes "hideSpinBoxGrp" when the reels went off
    // since the call before, and arms them again.
    void armReels() {
        armed = game.spinBoxGrp = std::make_shared<SpinBoxGrp>();
        armed->isOn = true;
    }
    void record(const std::string& call) {
        noteReels();
        log.calls.push_back(call);
    }
    void noteReels() {
        if (!armed || armed->isOn) return;
        log.calls.push_back("hideSpinBoxGrp");
        armed->isOn = true;
    }

    static constexpr int kSomeInmate = 20;

    platform::Runtime& runtime = harness.runtime();
    SceneGrp& scene = game.sceneGrp;
    HookLog log;
    std::shared_ptr<SpinBoxGrp> armed;
};

}  // namespace game::test
