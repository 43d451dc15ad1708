#pragma once
// The day rollover: the day's lists cleared, the steal finds dealt, the
// random confrontation's place drawn, the two-day boxing cycle moved on, the
// three job boards filled, the gang shops restocked, the dead purged and the
// rosters and gang seats refilled.
#include <string>

#include "game/game.h"
#include "game/rules/tables/texts.h"

namespace game {

inline constexpr int kGangBoardSize = 5;
inline constexpr int kCommonBoardSize = 5;  // plus the lose-the-fight offer
inline constexpr int kSnitchBoardSize = 2;

// A fresh per-day record with a freshly shuffled boxing-cheat deck.
void createWeeklyReset(Game& game);

// The rollover, run once for every midnight passed and once at a new game.
void weeklyReset_f(Game& game);

// Deals each roster prisoner today's steal find.
void prisonerFind_f(Game& game);

// The boxing strength of a roster prisoner, and of the player as he is now.
int boxerStrength(const Game& game, int prisoner);
// The betting odds of a boxer of strength s against one of strength t, in
// whole tenths.
double boxingOdds(int s, int t);

// Adds the inmate to today's stay-away list unless he is on it.
void addStayAwayList(GameData& data, int prisoner);

// The figure refuses the player for the rest of the day: it says the
// stay-away line in red, offers only "deselect" and joins the list.
template <typename Figure>
void addStayAwayList(Game& game, Figure& figure) {
    figure.myDialogue = game.texts.text("myDialogue", "stayAway");
    figure.myDialogueColor = "red";
    figure.charSkillArray = {"deselect"};
    addStayAwayList(game.data, figure.charNum);
}

}  // namespace game
