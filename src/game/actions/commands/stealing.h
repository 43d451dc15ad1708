#pragma once
// Stealing and getting caught: the stealing list and roll, the two ways a
// failed theft ends, accepting an announced solitary stay, blaming an inmate
// and calling witnesses (inmates who vouch, the doctor given a flower).

namespace game {

class CommandTable;

void registerStealingCommands(CommandTable& table);

}  // namespace game
