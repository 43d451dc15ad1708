#pragma once
// The list kinds "inventory" (what the player carries, food first, with eat
// controls) and "pets" (every pet, the owned ones first and highlighted).

namespace game {

class Game;

void registerInventoryLists(Game& game);

}  // namespace game
