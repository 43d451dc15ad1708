#include "game/shell/storage.h"

#include <ctime>

#include "game/game.h"
#include "platform/storage.h"

namespace game {

namespace {

// A name no file has yet: "<name>.unreadable-<UTC time>", numbered on a clash.
std::string asideName(Game& game, const std::string& fileName) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = fileName + ".unreadable-" + stamp;
    std::string name = base;
    for (int n = 2; game.storage.exists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Copies an unreadable file aside once; false when the copy failed, so the
// file must not be overwritten.
bool keepAsideIfUnreadable(Game& game, const std::string& fileName) {
    if (!game.unreadableFiles.contains(fileName)) return true;
    if (game.storage.exists(fileName) &&
        !game.storage.write(asideName(game, fileName), loadValue(game, fileName)))
        return false;
    game.unreadableFiles.erase(fileName);
    return true;
}

}  // namespace

bool saveValue(Game& game, const std::string& fileName, const std::string& text) {
    return keepAsideIfUnreadable(game, fileName) && game.storage.write(fileName, text);
}

std::string loadValue(Game& game, const std::string& fileName) { return game.storage.read(fileName); }

bool checkGotSave(Game& game, const std::string& fileName) {
    return !game.unreadableFiles.contains(fileName) && game.storage.exists(fileName);
}

void markUnreadable(Game& game, const std::string& fileName) { game.unreadableFiles.insert(fileName); }

}  // namespace game
