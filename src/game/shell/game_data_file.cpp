#include "game/shell/game_data_file.h"

#include "game/game.h"
#include "game/rules/game_data_check.h"
#include "game/shell/storage.h"

namespace game {

bool saveGameData(Game& game) { return saveJsonFile(game, kDataFile, game.data); }

std::optional<GameData> loadGameData(Game& game) {
    auto record = loadJsonFile<GameData>(game, kDataFile);
    if (!record) return std::nullopt;
    if (const auto fault = gameDataFault(*record, game.table)) {
        markUnreadable(game, kDataFile, *fault);
        return std::nullopt;
    }
    return record;
}

}  // namespace game
