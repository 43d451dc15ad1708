#pragma once
// The information page of another character: portrait, name and stats, gang
// sign and role, the player's relation with him, an inmate's job, his skills
// (glowing where the player has or studies them) and an inmate's first trait.
namespace game {

class Game;
class CharFigure;

void createPrisonerInfoPage(Game& game, const CharFigure& figure);

// Installs the widget kit's createPrisonerInfoPage (the page of the selected
// character) and the rolls' (the page of the figure whose roll shows).
void setPrisonerInfoHooks(Game& game);

}  // namespace game
