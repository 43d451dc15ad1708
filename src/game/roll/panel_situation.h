#pragma once
// The roll rules' view of the roll being prepared: the open roll panel's
// action and turn in the current scene, or a roll without a panel.
#include "game/rules/roll_situation.h"

namespace game {

class Game;

RollSituation panelSituation(const Game& game);

}  // namespace game
