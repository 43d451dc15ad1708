#include "game/shell/storage.h"

#include <ctime>

#include "game/game.h"
#include "platform/log.h"
#include "platform/storage.h"

namespace game {

namespace {

// "<name>.unreadable-<UTC time>"; the storage numbers it when taken.
std::string asideName(const std::string& fileName) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    return fileName + ".unreadable-" + stamp;
}

// Whether something of that name is there but cannot be opened for reading.
bool blocked(const Game& game, const std::string& fileName) {
    return game.storage.present(fileName) && !game.storage.exists(fileName);
}

// Moves an unreadable file out of the way; false when it is still there, so
// that it must not be overwritten.
bool keepAsideIfUnreadable(Game& game, const std::string& fileName) {
    if (!game.unreadableFiles.contains(fileName) && !blocked(game, fileName)) return true;
    if (game.storage.present(fileName)) {
        const auto aside = game.storage.moveAside(fileName, asideName(fileName));
        if (!aside) return false;
        platform::logVerbose("storage: kept " + fileName + " aside as " + *aside);
    }
    game.unreadableFiles.erase(fileName);
    return true;
}

}  // namespace

bool saveValue(Game& game, const std::string& fileName, const std::string& text) {
    return keepAsideIfUnreadable(game, fileName) && game.storage.write(fileName, text);
}

void saveValuesInOrder(Game& game, std::vector<platform::FileText> files, std::function<void(Game&, std::size_t)> done) {
    // An unreadable file is moved aside now; the files after one that cannot be are not written.
    std::size_t clear = 0;
    while (clear < files.size() && keepAsideIfUnreadable(game, files[clear].name)) ++clear;
    files.resize(clear);
    game.storage.writeInOrder(std::move(files), [&game, done = std::move(done)](std::size_t written) { done(game, written); });
}

std::string loadValue(Game& game, const std::string& fileName) { return game.storage.read(fileName); }

bool checkGotSave(Game& game, const std::string& fileName) {
    return !game.unreadableFiles.contains(fileName) && game.storage.exists(fileName);
}

void markUnreadable(Game& game, const std::string& fileName, const std::string& reason) {
    platform::logVerbose("storage: " + fileName + " is unreadable (" + reason + "); it is kept aside before the next write");
    game.unreadableFiles.insert(fileName);
}

std::optional<std::string> loadRecordText(Game& game, const std::string& fileName) {
    if (game.unreadableFiles.contains(fileName) || !game.storage.present(fileName)) return std::nullopt;
    std::string failure;
    std::string text = game.storage.read(fileName, &failure);
    if (failure.empty()) return text;
    markUnreadable(game, fileName, failure);
    return std::nullopt;
}

}  // namespace game
