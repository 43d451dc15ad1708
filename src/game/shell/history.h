#pragma once
// The hall of fame kept across games (the History file).
#include "game/shell/history_record.h"

namespace game {

class Game;

// Adds to personalGoal and titles what the prisoner records hold and the lists
// lack, in record order; removes nothing.
void rebuildFromRecords(HistoryData& history);

// Reads the History file into game.history (the default record when there is
// none or it cannot be read), then rebuilds the lists from the records.
void loadHistory(Game& game);
// Writes game.history to the History file; false when it could not be written.
bool saveHistory(Game& game);

}  // namespace game
