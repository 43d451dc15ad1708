/*
 * Registers six numbered scenes that share one builder, which places the background, the inmates
 * of the area's list, the player and the walk arrows.
 */
#include "game/stage/locations/area_scene.h"

#include <array>

#include "game/game.h"
#include "game/rules/roster_upkeep.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"
#include "game/stage/schedule.h"

namespace game {

namespace {

constexpr int kAreaCount = 6;
// The list of sortPpl each area shows, by area.
const std::array<std::string_view, kAreaCount> kAreaLists = {"heartBreakers", "rosesAndGuns", "goldCoin",
                                                             "mobsters",      kOthers1,       kOthers2};

void buildArea(Game& game, const std::string& locationName, int area) {
    setLocationName(game, locationName);
    putBackground(game);
    SceneGrp& scene = game.sceneGrp;
    // The other heights hang on this one: with bgY = 318 the road is 378, the inmates stand from
    // 288 to 368 and the player at 398.
    const double road = scene.bgY + 60;
    if (const auto people = game.data.sortPpl.find(kAreaLists[static_cast<std::size_t>(area - 1)]);
        people != game.data.sortPpl.end())
        placeInmates(game, people->second, road - 90, road - 10);
    placeMainChar(game, {.x = 160, .y = road + 20});
    createWalkSign(game, road + 40);
    // The end areas have no neighbour on one side. createWalkSign has to run first, as the arrows
    // are dereferenced here.
    if (area == 1) scene.b_walk_left->removeSelf();
    if (area == kAreaCount) scene.b_walk_right->removeSelf();
}

}  // namespace

void registerAreaScenes(LocationTable& table, const std::string& prefix, const std::string& locationName) {
    // The lambda copies the name and the number, because it runs long after this call's arguments
    // are gone.
    for (int area = 1; area <= kAreaCount; ++area)
        table.add(prefix + std::to_string(area),
                  [locationName, area](Game& game) { buildArea(game, locationName, area); });
}

}  // namespace game
