// The main gate: the last guarded step of an escape. Three guards and a bus
// that drives in; the party passes by an identity card, a disguise, stealth
// in rain coats (on foot or riding the bus), the warden as a hostage, or by
// killing every guard.
#include <array>

#include "game/core/scene_ids.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/stage/stage_hooks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/stage/escape_props.h"
#include "game/stage/escape_step.h"
#include "game/stage/figure_kit.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"
#include "game/stage/walking.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr int kWarden = 11;
// The warden's roster entry stays as it is: only this scene's figure wears the hostage's head.
constexpr const char* kHostageHead = "g11_kidnap";
constexpr double kBusDriveMs = 2000;
constexpr double kBusLineDelayMs = 1800;
constexpr double kRideInDistance = 300;

// The step's mission: its escape action, button ("" for the notice), disguise
// and the guard's line at once (entry of escapeD.mainGate, 0 for none).
constexpr std::array<GuardedMission, 7> kMissions = {{
    {"idCard", "idCard", "guard", 2, "red"},
    {"shirt", "disguise", "lawyer", 4, ""},
    {"dress", "disguise", "girl", 3, ""},
    {"weapons", "", "", 6, "red"},
    {"cable", "stealth", "rainCoat", 0, ""},
    {"bus", "stealth", "", 0, ""},
    {"warden", "kidnap2", "", 10, "red"},
}};

std::string gateLine(const Game& game, int entry) { return game.texts.text("escapeD", "mainGate", entry); }

CharFigurePtr placeGateGuard(Game& game, int slot, double x, double dy) {
    const CharFigurePtr guard = createChar(game, CharWho::staff(slot), {.x = x, .y = game.sceneGrp.bgY + dy});
    if (guard) guard->charSkillArray = std::vector<std::string>{"deselect", "kill"};
    return guard;
}

void driveBusIn(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    placeVehicle(game, "bus.png", 460, scene.bgY - 10);
    driveVehicle(game, 160, kBusDriveMs, true);
    if (scene.guardChar) scene.guardChar->toFront();
}

// The party stands on the bus: moved out with it and sliding back as it arrives.
void rideInOnTheBus(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    for (const CharFigurePtr& figure : scene.allCharArray) {
        if (!figure->isPlayer && !figure->escapeTeam) continue;
        const double x = figure->x;
        figure->x = x + kRideInDistance;
        game.runtime.transitions().to(figure, {.x = x, .time = kBusDriveMs, .easing = platform::Easing::outQuad});
    }
    if (scene.guardChar) {
        scene.guardChar->x = 270;
        scene.guardChar->y = bottomLine(game);
    }
}

// Each guard's line when selected, all red, and the first said at once.
void standReadyToFight(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    if (scene.myBus) scene.myBus->isVisible = false;
    const std::array<CharFigurePtr, 3> guards = {scene.guardChar, scene.guardChar2, scene.guardChar3};
    for (std::size_t k = 0; k < guards.size(); ++k) {
        if (!guards[k]) continue;
        guards[k]->myDialogue = gateLine(game, 6 + static_cast<int>(k));
        guards[k]->myDialogueColor = "red";
    }
    game.dispatch.eventLock = false;
    scene.skillButtonArrays_t = gateLine(game, 9);
    scene.mainCharSkillArray = {"deselect"};
}

// The hostage walks ahead of the arriving player, 30 units to his left.
void bringTheWarden(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    if (!scene.mainChar) return;
    const double playerX = scene.mainChar->x;
    const double playerY = scene.mainChar->y;
    scene.wardenChar = createChar(game, CharWho::staff(kWarden),
                                  {.x = playerX - 30, .y = playerY, .headOverride = kHostageHead});
    if (!scene.wardenChar) return;
    CharFigure& warden = *scene.wardenChar;
    warden.doubleSpd = true;
    warden.destinationArray = {{playerX - 30 - 180, playerY}};
    walkToDestination(game, warden, true);
}

void enter(Game& game, const std::string& action) {
    SceneGrp& scene = game.sceneGrp;
    if (action == "bus") {
        stageHooks(game).createEscaptist(game, {.x = 240, .y = scene.bgY - 85, .noMove = true, .wearRainCoat = true});
        rideInOnTheBus(game);
    } else if (action == "cable") {
        stageHooks(game).createEscaptist(game, {.x = 360, .y = scene.bgY - 140, .delayTalk = [](Game& g) {
                                              if (g.sceneGrp.guardChar)
                                                  sayLine(g, gateLine(g, 1), *g.sceneGrp.guardChar);
                                          },
                                          .wearRainCoat = true});
    } else {
        stageHooks(game).createEscaptist(game, {});
    }
}

void guardSays(Game& game, const GuardedMission& mission) {
    SceneGrp& scene = game.sceneGrp;
    if (!scene.guardChar) return;
    if (mission.mission == std::string_view("bus")) {
        const std::weak_ptr<CharFigure> guard = scene.guardChar;
        game.runtime.timers().after(
            kBusLineDelayMs,
            [&game, guard] {
                if (const auto figure = guard.lock()) sayLine(game, gateLine(game, 5), *figure);
            },
            1, scene.guardChar);
        return;
    }
    if (mission.line > 0) sayLine(game, gateLine(game, mission.line), *scene.guardChar, {.colour = mission.colour});
}

void buildMainGate(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    setLocationName(game, "mainGate");
    putBackground(game);
    scene.guardChar3 = placeGateGuard(game, 4, 50, 15);
    scene.guardChar2 = placeGateGuard(game, 1, 90, 45);
    scene.guardChar = placeGateGuard(game, 3, 30, 65);

    const GuardedMission* mission = guardedMission(game, kMissions);
    const std::string action = mission ? mission->mission : "";
    if (mission) {
        scene.escapeAction = action;
        if (*mission->button != '\0') scene.skillButtonArrays = {mission->button};
        if (*mission->cloth != '\0') game.table.changeCloth = mission->cloth;
    }
    driveBusIn(game);
    scene.allCharClickable = false;
    game.dispatch.eventLock = true;
    scene.barSettled = true;
    scene.charSkillArray = {"deselect"};
    enter(game, action);
    if (action == "warden") bringTheWarden(game);
    if (action == "weapons") standReadyToFight(game);
    if (mission) guardSays(game, *mission);
}

}  // namespace

void registerMainGate(LocationTable& table) { table.add(scenes::kMainGate, buildMainGate); }

}  // namespace game
