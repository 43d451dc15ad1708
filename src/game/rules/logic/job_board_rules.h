#pragma once
// The rules of the job boards and of handing a quest in: which quests a
// board shows, my jobs' order, the progress a goal row shows, the reward
// line, the snitch board made at opening, the snitch milestones and the
// promotion that a hand-in leads to.
#include <optional>
#include <string>
#include <string_view>

#include "game/core/one_list.h"
#include "game/rules/records/quest_entry.h"

namespace game {

class Game;

// The index among the held quests of the first one of that category; none when none is held.
std::optional<int> heldQuestOf(const OneList<QuestEntry>& held, std::string_view category);

// The day's board of a board kind ("gangJobs", "commonJobs", "snitchJobs"); null for any other kind.
OneList<QuestEntry>* dayBoard(Game& game, std::string_view kind);

// Makes the snitch board when the day record has none: the snitch deck's
// card at its cursor, then its cards 2 and 3, each when a target is found.
// The cursor does not move.
void makeSnitchBoardIfMissing(Game& game);

// Orders the held quests by category: boxing, gang, common, snitch, personal, then any other.
void sortHeldQuests(OneList<QuestEntry>& held);

// Writes a goal row's progress by its check type; rows of other kinds keep theirs.
void refreshGoalProgress(Game& game, QuestRow& row);

// The number had of a counted row: the items held for a hand-in quest, else its progress.
int rowHad(Game& game, const QuestEntry& quest, const QuestRow& row);

// "Reward: " and the rewards joined by ", "; "" for a quest without rewards.
std::string rewardLine(const Game& game, const QuestRewards& rewards);

// The snitch milestones: relations with the guards' side, in order.
inline constexpr int kSnitchMilestones[] = {20, 30, 40, 70, 100};
inline constexpr int kMilestoneCount = 5;
// The first milestone from `cursor` (1 to 5) that the gain crossed: the
// relation reached it, was below it before the gain, and stands below 100
// unless the mole title is missing. None when no milestone is left.
std::optional<int> crossedMilestone(int relation, int gain, int cursor, bool holdsMole);

// What a hand-in leads to once its panels are done.
enum class Promotion { none, gangRank, killLeader };
// After a hand-in worth respect: a captain gets the leader quest while his
// gang's leader lives (else the rank quest), a hitman or member the rank
// quest once his respect reaches his rank's threshold; a leader nothing.
Promotion promotionDue(const Game& game, int respectGained);

}  // namespace game
