#pragma once
// The quest catalogue: the record of every board job and special quest, with
// its target, requirement rows, description and rewards.
#include <optional>
#include <string_view>

#include "game/rules/records/quest_entry.h"

namespace game {

class Game;

// A new record of the quest for the board or kind `category` ("gangJobs",
// "commonJobs", "snitchJobs", "boxing"); nothing when the quest needs a
// target that cannot be found, or the id is unknown. Gang jobs pay a quarter
// of the money and as much gang respect as fame.
std::optional<QuestEntry> createGangQuest(Game& game, std::string_view category, std::string_view questId);

// Whether the quest's inmate target may never be a gang leader (a board
// record's "prisoner" row names it).
bool forbidsLeaderTarget(std::string_view questId);

// Half-up rounding of a non-negative amount.
int roundHalfUp(double amount);

}  // namespace game
