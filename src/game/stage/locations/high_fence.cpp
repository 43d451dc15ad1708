// The high fence of an escape: the escape party comes in from the left in
// rain coats to climb over on a cable.
#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/stage/escape_arrival.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"

namespace game {

namespace {

constexpr double kStartX = -20;
constexpr double kStartAboveCentre = 140;

void buildHighFence(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    setLocationName(game, "highFence");
    putBackground(game);
    scene.escapeAction = "cable";
    scene.skillButtonArrays = {"cable"};
    scene.oppDir = true;
    walkInEscapers(game, {.x = kStartX, .y = scene.bgY - kStartAboveCentre, .oppDir = true, .wearRainCoat = true});
}

}  // namespace

void registerHighFence(LocationTable& table) { table.add(scenes::kHighFence, buildHighFence); }

}  // namespace game
