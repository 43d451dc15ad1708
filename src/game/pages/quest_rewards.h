#pragma once
// Handing in a complete quest: one outcome panel applies and shows its
// rewards, then the follow-up panels (snitch milestones with the bunny, the
// quest after the leader's death, a promotion quest) or the location's row.

namespace game {

class Game;

// The complete control of a quest row; `whichQuest` is the quest's index among the held quests.
void completeQuest_f(Game& game, int whichQuest);

}  // namespace game
