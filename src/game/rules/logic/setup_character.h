#pragma once
// The new-game set-up: a fresh running-game record for one prisoner of the
// roster, with the effects of his traits, his relations, the inmates present
// and waiting, the gang leaders and the gang shops.
namespace game {

class Game;

// Replaces the running-game record by a new game for that prisoner.
void setupCharacter(Game& game, int prisoner = 1);

// Rebuilds the study progress from the player's skills: -1 for every
// studiable skill, 100 for those he has.
void setSkills_f(Game& game);

}  // namespace game
