#pragma once
// The pages about the player and the people and things around him: the item
// information page, the character page, skill training, the prisoner
// information page, the crafting list and the top bar's touch areas.
namespace game {

class Game;

// Fills the hooks these pages serve and adds their entries to the back key
// and the list kinds; called once while the pages load.
void loadPlayerPages(Game& game);

}  // namespace game
