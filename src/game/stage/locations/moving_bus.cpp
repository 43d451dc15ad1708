// The moving bus of an escape: the escape party waits in rain coats by the
// road for the bus that waits out of sight, to jump onto its roof.
#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/rules/tables/game_table.h"
#include "game/stage/escape_arrival.h"
#include "game/stage/escape_props.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"

namespace game {

namespace {

constexpr double kStartX = 340;
constexpr double kStartAboveCentre = 140;
constexpr double kWalkIn = 270;
constexpr double kBusWaitsX = 550;
constexpr double kBusBelowCentre = 10;

void buildMovingBus(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    setLocationName(game, "movingBus");
    putBackground(game);
    scene.escapeAction = "busTiming";
    scene.skillButtonArrays = {"busTiming"};
    game.table.changeCloth = "rainCoat";
    placeVehicle(game, "bus.png", kBusWaitsX, scene.bgY + kBusBelowCentre);
    walkInEscapers(game, {.x = kStartX, .y = scene.bgY - kStartAboveCentre, .delayTalk = arrivalLine("movingBus"),
                          .moveY = kWalkIn});
}

}  // namespace

void registerMovingBus(LocationTable& table) { table.add(scenes::kMovingBus, buildMovingBus); }

}  // namespace game
