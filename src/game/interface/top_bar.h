#pragma once
// The top bar: the three need bars, the clock, the days left, the money and
// the player's gang sign; built once while the game scene loads.
namespace game {

class Game;

void createTopNavGrp(Game& game);

// Shows the player's three needs on the need bars.
void updateAllStatBars(Game& game, bool instant);
// Redraws the gang sign and the money text.
void updateGangSign(Game& game);
// "$" followed by the money.
void updateMoneyText(Game& game);

}  // namespace game
