#pragma once
// Whether a decoded running-game record is one that the game could have
// written: its shape, every roster number, the lengths of its fixed lists and
// its counts. The rules index lists by these numbers, so a record that fails
// must not be played: the Data file holding it counts as unreadable.
#include <optional>
#include <string>

namespace game {

struct GameData;
struct GameTable;

// The first fault found, as a short description; nothing for a sound record.
std::optional<std::string> gameDataFault(const GameData& data, const GameTable& table);

}  // namespace game
