#pragma once
// The job officer's job changes and the cell officer's cell changes, in the
// selected character's stage: the offer, the choice and the payment.

namespace game {

class CommandTable;

void registerMoveCommands(CommandTable& table);

}  // namespace game
