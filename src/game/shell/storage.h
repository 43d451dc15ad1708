#pragma once
// The storage helpers: whole-file text in the documents directory, by bare
// file name, and JSON records on top of them. A stored record that exists but
// cannot be read or used is moved aside under a new name before the game
// writes that file, so nothing the player had is silently lost.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/storage.h"

namespace game {

class Game;

inline constexpr const char* kDataFile = "vlst_quarnel_Data.txt";
inline constexpr const char* kHistoryFile = "vlst_quarnel_History.txt";
inline constexpr const char* kLanguageFile = "vlst_quarnel_lan.txt";
inline constexpr const char* kMusicFile = "vlst_music.txt";

// Writes the whole file, replacing it atomically; false when it could not be
// written (the old file then stays whole). A file there that cannot be opened
// or that was marked unreadable is first moved to
// "<name>.unreadable-<UTC time>" (never over another file); when that fails,
// nothing is written.
bool saveValue(Game& game, const std::string& fileName, const std::string& text);
// Writes the files in order on the storage's writer thread, off the frame,
// each as saveValue writes it, stopping at the first that cannot be written.
// `done` gets how many were written, in a later frame; it is not called once
// the session has ended (which waits for the writes).
void saveValuesInOrder(Game& game, std::vector<platform::FileText> files, std::function<void(Game&, std::size_t)> done);
// The whole content, or "" when the file cannot be read.
std::string loadValue(Game& game, const std::string& fileName);
// Whether the file can be opened for reading; a file marked unreadable counts
// as missing until it is written again.
bool checkGotSave(Game& game, const std::string& fileName);

// Notes (and logs) that the file exists but cannot be used, and why: it counts
// as missing and is moved aside before the next saveValue of that name.
void markUnreadable(Game& game, const std::string& fileName, const std::string& reason);

// The text of a stored record; nothing when the file is missing or cannot be
// opened, in which case it is marked unreadable.
std::optional<std::string> loadRecordText(Game& game, const std::string& fileName);

// The decoded record; nothing when the file is missing, cannot be opened or
// cannot be decoded as a T, in the last two cases marked unreadable.
template <typename T>
std::optional<T> loadJsonFile(Game& game, const std::string& fileName) {
    const auto text = loadRecordText(game, fileName);
    if (!text) return std::nullopt;
    std::string error;
    auto record = platform::decodeJson<T>(*text, &error);
    if (!record) markUnreadable(game, fileName, error);
    return record;
}

template <typename T>
bool saveJsonFile(Game& game, const std::string& fileName, const T& record) {
    return saveValue(game, fileName, platform::encodeJson(record));
}

}  // namespace game
