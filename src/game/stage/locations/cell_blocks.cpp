// The cell blocks' six areas (until their own builders: background, people, arrows).
#include "game/stage/locations/area_scene.h"

namespace game {

void registerCellBlocks(LocationTable& table) { registerAreaScenes(table, "bg_cell", "cell"); }

}  // namespace game
