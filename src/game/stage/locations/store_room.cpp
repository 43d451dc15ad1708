// The store room: at night the private hide-out at the end of the four-men
// cell's tunnel, where the escape team waits; in an escape a way through the
// tunnels.
#include <algorithm>
#include <array>

#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/rules/tables/game_table.h"
#include "game/stage/escape_arrival.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"

namespace game {

namespace {

struct Spot {
    double x;
    double dy;  // from bgY
};
// Member n of the escape team stands at spot n.
constexpr std::array<Spot, 7> kTeamSpots = {{{30, 60}, {110, 50}, {230, 60}, {260, 40}, {40, -20}, {180, -110}, {290, 60}}};

void buildHideOut(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    placeMainChar(game, {.x = 150, .y = scene.bgY + 60, .wanderFrom = 150, .wanderTo = 180});
    scene.skillButtonArrays = {"cell1", "digTunnel"};
    const OneList<int>& team = game.data.escapeTeam;
    const int placed = std::min(team.size(), static_cast<int>(kTeamSpots.size()));
    for (int n = 1; n <= placed; ++n) {
        const Spot& spot = kTeamSpots[static_cast<std::size_t>(n - 1)];
        createChar(game, CharWho::inmate(team[n]), {.x = spot.x, .y = scene.bgY + spot.dy});
    }
    scene.charSkillArray = {"deselect", "social"};
}

void buildStoreRoom(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    setLocationName(game, "storeRoom");
    putBackground(game);
    if (!game.table.escapingNow) {
        buildHideOut(game);
        return;
    }
    scene.escapeAction = "tunnel";
    scene.skillButtonArrays = {"tunnel"};
    walkInEscapers(game, {.x = 340, .y = scene.bgY + 60});
}

}  // namespace

void registerStoreRoom(LocationTable& table) { table.add(scenes::kStoreRoom, buildStoreRoom); }

}  // namespace game
