#include "game/shell/game_data_file.h"

#include "game/game.h"
#include "game/rules/game_data_check.h"
#include "game/shell/history.h"
#include "game/shell/storage.h"
#include "platform/log.h"

namespace game {

bool saveGameData(Game& game) { return saveJsonFile(game, kDataFile, game.data); }

bool saveRunningGame(Game& game) {
    if (!saveGameData(game)) {
        platform::logVerbose(std::string("save point: ") + kDataFile + " could not be written; the game was not saved");
        return false;
    }
    if (!saveHistory(game)) {
        platform::logVerbose(std::string("save point: ") + kHistoryFile + " could not be written; the game was not saved whole");
        return false;
    }
    return true;
}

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
