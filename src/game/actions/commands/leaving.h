#pragma once
// Letting go of the selected character, walking off to the next place, the
// escape map's opening and closing, and choosing a tunnel to dig.
#include <optional>
#include <string>
#include <string_view>

namespace game {

class CommandTable;

// The tunnel dug from the scene towards the destination button, if any.
std::optional<std::string> tunnelDugFrom(std::string_view scene, std::string_view destination);

void registerLeavingCommands(CommandTable& table);

}  // namespace game
