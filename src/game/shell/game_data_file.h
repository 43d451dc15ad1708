#pragma once
// The Data file: the running game, saved whole as JSON at the save points and
// read back whole to continue it.
#include <functional>
#include <optional>

#include "game/rules/records/game_data.h"

namespace game {

class Game;

// Replaces the Data file by the running game; false when it could not be written.
bool saveGameData(Game& game);
// A save point: the running game to the Data file, then the hall of fame to
// the History file, both as they are now, written off the frame. `saved` gets
// true, in a later frame, only when both are durable; a failure is logged with
// the file that could not be written.
void saveRunningGame(Game& game, std::function<void(Game&, bool saved)> then);
// The saved game; nothing when there is no Data file or it cannot be read,
// or when its record is none the game could have written (see
// gameDataFault): such a file is kept aside and counts as missing.
std::optional<GameData> loadGameData(Game& game);

}  // namespace game
