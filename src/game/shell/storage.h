#pragma once
// The storage helpers: whole-file text in the documents directory, by bare
// file name, and JSON records on top of them. A stored record that exists but
// cannot be read is kept aside under a new name before the game overwrites it,
// so nothing the player had is silently lost.
#include <optional>
#include <string>

#include "platform/json.h"

namespace game {

class Game;

inline constexpr const char* kDataFile = "vlst_quarnel_Data.txt";
inline constexpr const char* kHistoryFile = "vlst_quarnel_History.txt";
inline constexpr const char* kLanguageFile = "vlst_quarnel_lan.txt";
inline constexpr const char* kMusicFile = "vlst_music.txt";

// Writes the whole file, replacing it atomically; false when it could not be
// written (the old file then stays whole).
bool saveValue(Game& game, const std::string& fileName, const std::string& text);
// The whole content, or "" when the file cannot be read.
std::string loadValue(Game& game, const std::string& fileName);
// Whether the file can be opened for reading; a file marked unreadable counts
// as missing until it is written again.
bool checkGotSave(Game& game, const std::string& fileName);

// Notes that the file exists but could not be read: its content is copied to
// "<name>.unreadable-<time>" before the next saveValue of that name replaces it.
void markUnreadable(Game& game, const std::string& fileName);

// The decoded record; nothing when the file is missing, or when it cannot be
// decoded as a T, in which case it is marked unreadable.
template <typename T>
std::optional<T> loadRecord(Game& game, const std::string& fileName) {
    if (!checkGotSave(game, fileName)) return std::nullopt;
    auto record = platform::decodeJson<T>(loadValue(game, fileName));
    if (!record) markUnreadable(game, fileName);
    return record;
}

template <typename T>
bool saveRecord(Game& game, const std::string& fileName, const T& record) {
    return saveValue(game, fileName, platform::encodeJson(record));
}

}  // namespace game
