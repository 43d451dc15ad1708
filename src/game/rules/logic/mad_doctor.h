#pragma once
// The mad doctor's operations: one per characteristic for the whole game,
// the row of those still open and the booking of one.
#include <string>
#include <string_view>

#include "game/core/one_list.h"

namespace game {

struct GameData;
struct MadDoctorState;

// Whether the stat ("str", "agi", "cha", "int", "luck") was operated on.
bool operated(const MadDoctorState& state, std::string_view stat);

// The mad doctor's row: the stats not yet operated in the order luck, str,
// agi, cha, int, with "deselect" in front once four or fewer remain.
OneList<std::string> madDoctorRow(const MadDoctorState& state);

// The entry of `madDocOperation` the mad doctor says at the first press of a stat.
int operationOfferLine(std::string_view stat);

// Books the operation: it is under way, the stat is done for the game and
// the lifetime record lists it.
void bookOperation(GameData& data, const std::string& stat);

}  // namespace game
