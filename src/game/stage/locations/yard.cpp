// The yard's six areas (until their own builders: background, people, arrows).
#include "game/stage/locations/area_scene.h"

namespace game {

void registerYard(LocationTable& table) { registerAreaScenes(table, "bg_outdoor", "outdoor"); }

}  // namespace game
