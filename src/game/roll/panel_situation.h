#pragma once
// The roll rules' view of the roll being prepared: the open roll panel's
// action and turn in the current scene, or a roll without a panel.
#include "game/rules/logic/roll_situation.h"

namespace game {

class Game;

// The situation of a roll of `action` on `turn` in the current scene.
RollSituation rollSituation(const Game& game, std::string action, RollTurn turn = RollTurn::solo);

RollSituation panelSituation(const Game& game);

}  // namespace game
