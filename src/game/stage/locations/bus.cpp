// The prison bus: a step of an escape past the bus guard, by donuts in guard
// uniform, by drugged coffee, or sneaking out of the tunnel from the kitchen.
#include <array>

#include "game/core/scene_ids.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/stage/stage_hooks.h"
#include "game/rules/tables/texts.h"
#include "game/stage/escape_props.h"
#include "game/stage/escape_step.h"
#include "game/stage/figure_kit.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr int kBusGuard = 4;
// Out of the tunnel the party walks behind the bus: it and the guard are
// brought to the front every 200 ms for 10 s.
constexpr double kToFrontEveryMs = 200;
constexpr int kToFrontTimes = 50;

// The step's mission, its escape action and button, and the guard's line (entry of escapeD.bus).
constexpr std::array<GuardedMission, 3> kMissions = {{
    {"donuts", "donuts", "", 2, "red"},
    {"druggedCoffee", "druggedCoffee", "", 1, "blue"},
    {"digTunnel", "stealth", "", 3, ""},
}};

void keepBusInFront(Game& game) {
    const SceneGrp& scene = game.sceneGrp;
    if (!scene.myBus) return;
    const std::weak_ptr<platform::Node> bus = scene.myBus;
    game.runtime.timers().after(
        kToFrontEveryMs,
        [&game, bus] {
            const auto picture = bus.lock();
            if (!picture) return;
            picture->toFront();
            if (game.sceneGrp.guardChar) game.sceneGrp.guardChar->toFront();
        },
        kToFrontTimes, scene.myBus);
}

void buildBus(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    setLocationName(game, "bus");
    putBackground(game);
    scene.guardChar = createChar(game, CharWho::staff(kBusGuard),
                                 {.x = 50, .y = scene.bgY + 15, .wanderFrom = 50, .wanderTo = 210});
    const GuardedMission* mission = guardedMission(game, kMissions);
    const std::string action = mission ? mission->mission : "";
    if (mission) {
        scene.escapeAction = action;
        scene.skillButtonArrays = {mission->button};
    }
    placeVehicle(game, "bus.png", 160, scene.bgY - 70);
    if (scene.guardChar) scene.guardChar->toFront();
    scene.allCharClickable = false;
    game.dispatch.eventLock = true;

    // With drugged coffee nobody comes in before the roll: the row shows at once.
    scene.barSettled = action != "druggedCoffee";
    if (action == "donuts") stageHooks(game).createEscaptist(game, {});
    if (action == "digTunnel") {
        stageHooks(game).createEscaptist(game, {.x = 340, .y = scene.bgY - 20});
        keepBusInFront(game);
    }
    if (mission && scene.guardChar)
        sayLine(game, game.texts.text("escapeD", "bus", mission->line), *scene.guardChar, {.colour = mission->colour});
}

}  // namespace

void registerBus(LocationTable& table) { table.add(scenes::kBus, buildBus); }

}  // namespace game
