#pragma once
// The tail of every build but the main menu's: the inmates who cannot be
// here leave the stage, those who refuse the player today refuse him again,
// the location gets its default row for ordinary inmates, and the first
// arrival of the day in the yard or a cell block plays the day's news.
namespace game {

class Game;

void arrivalRules(Game& game);

// Installs the stage's arrivalRules; once at load.
void setArrivalRulesHook(Game& game);

}  // namespace game
