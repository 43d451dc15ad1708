#pragma once
// The player's relation with whoever the top relation panel shows: a
// selected character (staff by slot, inmates by roster number) or a phone
// contact, kept within -100..100.
#include <optional>

namespace game {

class Game;

inline constexpr int kRelationMin = -100;
inline constexpr int kRelationMax = 100;

// Adds the change to the selected character's or contact's relation. With a
// gang selected nothing changes (its callers change the gang's relation).
// With showBar, the panel's bar shows the new value and its marker's x
// (-88 to 88) is returned; nothing else is returned.
std::optional<double> changeRelation(Game& game, int change, bool showBar);

// Installs the rolls' changeRelation (the reels count into a character's relation
// through it): the marker's x, or the bar's left end when there is none.
void setRelationHooks(Game& game);

}  // namespace game
