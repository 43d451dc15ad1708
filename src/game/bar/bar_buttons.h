#pragma once
// Laying a row out on the bar: which entries become buttons, their slots,
// their glow and their drop-in.
#include <optional>
#include <string>
#include <vector>

#include "game/core/one_list.h"

namespace game {

class Game;

struct RowLayout {
    OneList<std::string> row;
    std::optional<std::string> leaveCommand;  // every button carries it (time up)
    std::optional<std::string> questAction;   // the quest row's action, which glows
};

void layOutRow(Game& game, const RowLayout& layout);

// Whether the command's button glows now.
bool buttonGlows(Game& game, const std::string& command, const std::optional<std::string>& questAction);

}  // namespace game
