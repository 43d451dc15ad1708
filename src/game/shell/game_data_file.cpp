#include "game/shell/game_data_file.h"

#include "game/game.h"
#include "game/shell/storage.h"

namespace game {

bool saveGameData(Game& game) { return saveJsonFile(game, kDataFile, game.data); }

std::optional<GameData> loadGameData(Game& game) { return loadJsonFile<GameData>(game, kDataFile); }

}  // namespace game
