/*
 * Saves the running game through the storage functions and reads it back. A save point writes the
 * game and the history together, and a loaded record must pass gameDataFault before the caller
 * gets it.
 */
#include "game/shell/game_data_file.h"

#include "game/game.h"
#include "game/rules/records/game_data_check.h"
#include "game/shell/history.h"
#include "game/shell/storage.h"
#include "platform/log.h"

namespace game {

bool saveGameData(Game& game) { return saveJsonFile(game, kDataFile, game.data); }

void saveRunningGame(Game& game, std::function<void(Game&, bool)> then) {
    // Both texts are encoded before the write is handed over, so later changes to the game do not
    // reach this save.
    std::vector<platform::FileText> files{{kDataFile, platform::encodeJson(game.data)},
                                          {kHistoryFile, platform::encodeJson(game.history)}};
    saveValuesInOrder(game, std::move(files), [then = std::move(then)](Game& g, std::size_t written) {
        // The files go in a fixed order, so the count names the failure: 0 means the Data file, 1
        // the History file.
        if (written == 0)
            platform::logVerbose(std::string("save point: ") + kDataFile + " could not be written; the game was not saved");
        else if (written == 1)
            platform::logVerbose(std::string("save point: ") + kHistoryFile + " could not be written; the game was not saved whole");
        then(g, written == 2);
    });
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
