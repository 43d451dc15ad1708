#pragma once
// The boxing bet page: a strip under the top bar (in the roll panel's slot,
// so the roll panel's close closes it) naming the match, the player's bet
// and its payout, over the two fighters' cards. Registration day offers the
// sign-up instead.
#include <optional>

namespace game {

class Game;

// Opens the page for a day of the boxing cycle (1 registration, 2 fight day;
// none: today's). Callers open it only while no roll panel is open.
void createBoxingBet_f(Game& game, std::optional<int> cycleDay = std::nullopt);

// Rewrites the strip's bet lines (the fighter backed, the stake, the payout)
// from today's boxing record.
void updateBetLines(Game& game);

// Puts the glow on the card of fighter 1 or 2, or takes it away with 0.
void glowFighterCard(Game& game, int fighter);

}  // namespace game
