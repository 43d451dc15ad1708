// The player's own cell: the four-men cell, the two-men cell and the private
// cell (until its own builder: background, cellmates and the player).
#include "game/game.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"

namespace game {

namespace {

struct OwnCell {
    const char* id;
    const char* routeLabel;  // the cell's node on the escape route
    OneList<int> GameData::*cellMates;  // null: nobody shares it
};

const OwnCell kOwnCells[] = {
    {"cell1", "4 MEN CELL", &GameData::cellMate1},
    {"cell2", "2 MEN CELL", &GameData::cellMate2},
    {"cell3", "PRIVATE CELL", nullptr},
};

void buildOwnCell(Game& game, const OwnCell& cell) {
    SceneGrp& scene = game.sceneGrp;
    scene.locationFullName = cell.routeLabel;
    setLocationName(game, "ownCell");
    putBackground(game);
    if (cell.cellMates) placeInmates(game, game.data.*cell.cellMates, scene.bgY + 20, scene.bgY + 50);
    placeMainChar(game, {.x = 160, .y = scene.bgY + 70});
}

}  // namespace

void registerOwnCell(LocationTable& table) {
    for (const OwnCell& cell : kOwnCells) table.add(cell.id, [&cell](Game& game) { buildOwnCell(game, cell); });
}

}  // namespace game
