// Freedom, the last step of an escape: the bus or the car that carries the
// escape party away, a car whose lock is still to be picked, or the parked
// bus with a guard in the way.
#include <string>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/stage/stage_hooks.h"
#include "game/rules/tables/texts.h"
#include "game/figure/char_figure.h"
#include "game/stage/escape_props.h"
#include "game/stage/escape_step.h"
#include "game/stage/scene_lines.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"

namespace game {

namespace {

// Sets up the last escape step from its first requirement. buildFreedom locks events and clicks,
// then "kill" leads to guardInTheWay and a row of freedomCases leads to rideAway. Both place a
// vehicle, bring in the party through the createEscaptist hook and fill the command lists. They
// hand control back differently: rideAway unlocks in the arrival callback, while guardInTheWay
// unlocks events at once and leaves the figures unclickable behind a scripted talk.
constexpr double kVehicleX = 160;
constexpr double kVehicleAboveCentre = 30;
constexpr double kVehicleComesFrom = 550;
constexpr double kDriveInMs = 2000;
constexpr double kStartX = 340;
constexpr double kGuardStartX = 430;  // the party stands at once, the player at x 160
constexpr double kBelowCentre = 40;
constexpr double kWalkIn = 270;
constexpr int kGuardOnTheRoad = 2;
constexpr double kGuardX = 50;

std::string freedomLine(const Game& game, int entry) { return game.texts.text("escapeD", "freedom", entry); }

// The way out that each first requirement of the step gives.
struct FreedomCase {
    const char* mission;
    const char* action;
    const char* vehicle;
    // True has the vehicle roll in from x 550 to 160 within two seconds; false has it standing at
    // 160 from the start.
    bool drivesIn;
    int notice;       // 0: the row is the action itself
    int arrivalLine;  // the player's line on arrival
};
// The table is a function static, so the references handed to rideAway stay valid after the call.
const std::vector<FreedomCase>& freedomCases() {
    static const std::vector<FreedomCase> cases = {
        {"bus", "bus", "bus.png", true, 7, 1},
        {"car", "car", "car.png", true, 8, 2},
        {"lockPick", "lockPick", "car.png", false, 0, 3},
    };
    return cases;
}

// The guard between the escapers and the bus: he must be dealt with first.
void guardInTheWay(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    const double y = scene.bgY + kBelowCentre;
    scene.escapeAction = "rainCoat";
    scene.skillButtonArrays = {"rainCoat"};
    placeVehicle(game, "bus.png", kVehicleX, scene.bgY - kVehicleAboveCentre);
    scene.guardChar = placeStaff(game, kGuardOnTheRoad, kGuardX, y);
    // The guard may be missing; his commands and his own line are then left out and the scene is
    // still built.
    if (scene.guardChar) {
        scene.guardChar->charSkillArray = std::vector<std::string>{"deselect", "kill"};
        scene.guardChar->myDialogue = freedomLine(game, 9);
        scene.guardChar->myDialogueColor = "red";
    }
    stageHooks(game).createEscaptist(game, {.x = kGuardStartX, .y = y, .moveY = kWalkIn, .noMove = true});
    say(game, scene.guardChar, freedomLine(game, 10), "red");
    scene.conversationArray = std::vector<ConversationEntry>{
        ConversationEntry::line(freedomLine(game, 4), scene.mainChar),
        ConversationEntry::line(freedomLine(game, 9), scene.guardChar, "red"),
        ConversationEntry::function([](Game& g) {
            say(g, g.sceneGrp.mainChar, freedomLine(g, 5));
            g.sceneGrp.skillButtonArrays_t = freedomLine(g, 6);
            showActionButtons(g, ButtonRow{"continue"});
        }),
    };
    scene.conversationNum = 1;
    // The party does not walk here, so no arrival callback is passed that could release the lock
    // taken in buildFreedom.
    game.dispatch.eventLock = false;
    scene.allCharClickable = false;
    scene.mainCharSkillArray = {"deselect"};
    scene.charSkillArray = {"deselect"};
    scene.barSettled = true;
    showActionButtons(game, ButtonRow{"continue"});
}

void rideAway(Game& game, const FreedomCase& way) {
    SceneGrp& scene = game.sceneGrp;
    scene.escapeAction = way.action;
    scene.skillButtonArrays = {way.action};
    const double vehicleY = scene.bgY - kVehicleAboveCentre;
    // Boarding can differ from the row's action. For "bus" both are "bus"; for "lockPick" the
    // button row offers "lockPick", while the figures get "car", the vehicle that is standing
    // there.
    const std::string boarding = way.drivesIn ? way.action : "car";
    scene.mainCharSkillArray = {"deselect", boarding};
    scene.charSkillArray = {"deselect", boarding};
    if (way.drivesIn) {
        // Placed at its starting point first, since driveVehicle then moves the vehicle already in
        // the scene.
        placeVehicle(game, way.vehicle, kVehicleComesFrom, vehicleY);
        driveVehicle(game, kVehicleX, kDriveInMs, true);
        scene.skillButtonArrays_t = freedomLine(game, way.notice);
    } else {
        placeVehicle(game, way.vehicle, kVehicleX, vehicleY);
        scene.barSettled = true;
    }
    // Copied to a plain number so that the callback, which runs later, does not hold on to the
    // table row.
    const int line = way.arrivalLine;
    stageHooks(game).createEscaptist(game, {.x = kStartX, .y = scene.bgY + kBelowCentre, .delayTalk = [line](Game& g) {
                                          say(g, g.sceneGrp.mainChar, freedomLine(g, line), "blue");
                                          g.dispatch.eventLock = false;
                                          g.sceneGrp.allCharClickable = true;
                                      }, .moveY = kWalkIn});
}

void buildFreedom(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    setLocationName(game, "freedom");
    putBackground(game);
    scene.allCharClickable = false;
    // The lock has to come before the scene is chosen, because guardInTheWay releases it while
    // building; set afterwards, it would stay on.
    game.dispatch.eventLock = true;
    const std::string mission = escapeStepRequirement(game, 0, 1);
    // Handled apart because the guard's scene has no row in freedomCases.
    if (mission == "kill") {
        guardInTheWay(game);
        return;
    }
    for (const FreedomCase& way : freedomCases())
        if (mission == way.mission) return rideAway(game, way);
}

}  // namespace

void registerFreedom(LocationTable& table) { table.add(scenes::kFreedom, buildFreedom); }

}  // namespace game
