/*
 * Picks an escape scene's action by testing its cases against the escape plan, and starts the
 * party's walk-in. Both plan reads go through escape_step, so a test follows escapeProgress at the
 * moment of the call.
 */
#include "game/stage/escape_arrival.h"

#include "game/game.h"
#include "game/stage/stage_hooks.h"
#include "game/rules/tables/texts.h"
#include "game/stage/escape_step.h"
#include "game/stage/figure_kit.h"

namespace game {

namespace {

bool holds(const Game& game, const StepTest& test) {
    const std::string found = test.part == StepTest::Part::label ? escapeStepLabel(game, test.offset)
                                                                 : escapeStepRequirement(game, test.offset, 1);
    // A step or requirement the plan lacks reads as "", which fails even a test whose value is "".
    return !found.empty() && found == test.value;
}

}  // namespace

const EscapeCase* chooseEscapeCase(Game& game, const std::vector<EscapeCase>& cases) {
    for (const EscapeCase& candidate : cases) {
        bool all = true;
        // A case without tests matches, so it can only stand last.
        for (const StepTest& test : candidate.when) all = all && holds(game, test);
        if (!all) continue;
        game.sceneGrp.escapeAction = std::string(candidate.action);
        game.sceneGrp.skillButtonArrays = {std::string(candidate.row)};
        // The pointer leads into the caller's vector and is valid only while that lives.
        return &candidate;
    }
    return nullptr;
}

std::function<void(Game&)> arrivalLine(std::string key, int entry) {
    return [key = std::move(key), entry](Game& game) {
        const CharFigurePtr& player = game.sceneGrp.mainChar;
        if (!player) return;
        sayLine(game, entry == 0 ? game.texts.text("escapeD", key) : game.texts.text("escapeD", key, entry), *player);
    };
}

void walkInEscapers(Game& game, EscaptistOptions options) {
    SceneGrp& scene = game.sceneGrp;
    scene.allCharClickable = false;
    game.dispatch.eventLock = true;
    // createLocation skips showActionButtons once this is set.
    scene.barSettled = true;
    stageHooks(game).createEscaptist(game, options);
}

}  // namespace game
