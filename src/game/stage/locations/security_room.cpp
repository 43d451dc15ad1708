// The security room: a step of an escape past the two guards at the monitors.
#include <array>

#include "game/core/scene_ids.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/stage/stage_hooks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/stage/escape_step.h"
#include "game/stage/figure_kit.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"

namespace game {

namespace {

// The step's mission: its action, button, disguise and the first guard's line (entry of securityRoom).
constexpr std::array<GuardedMission, 3> kMissions = {{
    {"dress", "disguise", "girl", 1},
    {"shirt", "disguise", "lawyer", 3},
    {"stealth", "stealth", "", 2},
}};

// The start x is also one end of the guard's walk, and wanderTo may lie on either side: the first
// goes from 50 to 110, the other from 260 to 210. dy is measured from bgY.
CharFigurePtr placeMonitorGuard(Game& game, int slot, double x, double dy, double wanderTo) {
    const CharFigurePtr guard =
        createChar(game, CharWho::staff(slot), {.x = x, .y = game.sceneGrp.bgY + dy, .wanderFrom = x, .wanderTo = wanderTo});
    if (guard) guard->charSkillArray = std::vector<std::string>{"deselect"};
    return guard;
}

void buildSecurityRoom(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    setLocationName(game, "securityRoom");
    putBackground(game);
    // Half of the layout's extra height is added to 400, so a layout 88 taller than the content
    // puts the road at 444.
    scene.layer->insert(makePicture("road3.png", 320, 100, 160, 400 + (game.layout.layoutHeight - kContentHeight) / 2));
    scene.guardChar = placeMonitorGuard(game, 1, 50, -20, 110);
    auto desk = makePicture("securityRoom_table.png", 150, 70, -5, scene.bgY);
    // With the anchor at the left edge, x -5 is where the desk begins, so it reaches to 145. It is
    // inserted after the first guard and before the second; keep that order.
    desk->anchorX = 0;
    scene.layer->insert(desk);
    scene.guardChar2 = placeMonitorGuard(game, 3, 260, -5, 210);

    // Null when the step's mission is not in the table: action, button and clothes are then left
    // alone and the guard is silent, but the party still enters.
    const GuardedMission* mission = guardedMission(game, kMissions);
    if (mission) {
        scene.escapeAction = mission->mission;
        scene.skillButtonArrays = {mission->button};
        // The stealth mission has no disguise, so its empty cloth leaves changeCloth as it was.
        // The "dress" mission sets "girl".
        if (*mission->cloth != '\0') game.table.changeCloth = mission->cloth;
    }
    scene.allCharClickable = false;
    game.dispatch.eventLock = true;
    scene.barSettled = true;
    stageHooks(game).createEscaptist(game, {});
    if (mission && scene.guardChar)
        sayLine(game, game.texts.text("escapeD", "securityRoom", mission->line), *scene.guardChar);
}

}  // namespace

void registerSecurityRoom(LocationTable& table) { table.add(scenes::kSecurityRoom, buildSecurityRoom); }

}  // namespace game
