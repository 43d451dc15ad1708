#pragma once
// The list kinds "shop" (a gang's shop with its discount and buy controls)
// and "steal" (what can be stolen here, with steal controls).

namespace game {

class Game;

void registerShopLists(Game& game);

}  // namespace game
