#pragma once
// Quest completion and progress: the one completion test, the counting of
// face-to-face actions, boxing results and visits, and the counters of
// personal goals.
#include <string_view>

namespace game {

class Game;

// Whether the active quest at that position of gangQuest (from 1) is
// complete; false when there is none there.
bool checkIfGangQuestComplete(Game& game, int index);

// Counts an action done on a target for every active, unfinished quest
// that asks for it. targetKind is "prisoner", "guards", "boxing", "boxer2",
// a location short name, or "" for none; targetId a roster or staff number,
// or 0 for none.
void updateGangQuestItems(Game& game, std::string_view targetKind, int targetId, std::string_view action);

// Adds amount to (or with set stores it in) the personal-goal rows named key.
void updateQuestItems(Game& game, std::string_view key, int amount, bool set = false);

}  // namespace game
