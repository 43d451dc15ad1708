#pragma once
// Starting a game: the saved one is continued when asked for and there is
// one, else a new game is prepared; then the first screen is built.
#include <optional>

namespace game {

class Game;

// The prisoner of a new game when none is chosen.
inline constexpr int kDefaultPrisoner = 9;

// loadSave: continue the Data file's game when there is one (else a new game
// is prepared); prisoner: the new game's roster number (9 when none);
// toMainMenu: build the main menu rather than the location the game stands in.
// The scene's load calls it with (true, none, true), the load-game sign with
// (true), the prisoner selection with (false, the chosen prisoner).
void startGame(Game& game, bool loadSave, std::optional<int> prisoner = {}, bool toMainMenu = false);

// The random confrontations shuffled anew with "bully" or "extort" in front;
// the deck's cursor stays where it stands.
void shuffleRandomEvent(Game& game);

}  // namespace game
