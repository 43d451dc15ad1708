#pragma once
// Resource checks: whether the player has the money, energy, skill, item, pet
// or trait an action needs, and the two operations that change his items and
// pets. A failing check may show the not-enough banner; nothing else changes.
//
// The quiet argument has three states. checkMoney, checkEnergy and checkSkill
// show the banner only when quiet is absent; checkPets and checkInventory
// show it when quiet is absent or false, so only true silences them.
#include <optional>
#include <string_view>

namespace game {

class Game;

using Quiet = std::optional<bool>;

bool checkMoney(Game& game, double amount, Quiet quiet = std::nullopt);
// Always true while an escape is under way.
bool checkEnergy(Game& game, double amount, Quiet quiet = std::nullopt);
// The player's own skills; a gang leader also counts his gang's inmates
// present (and those of gangs he took over), except during the parole
// hearing; during an escape the escape team's skills count.
bool checkSkill(Game& game, std::string_view skill, Quiet quiet = std::nullopt);

// Whether the name is one of the player's skills or traits or his job; with
// includeTeam also an escape-team member's, except "medicalCondition".
bool checkTraits(const Game& game, std::string_view name, bool includeTeam = false);

bool isPet(const Game& game, std::string_view item);
// Adds the pet unless it is owned already.
void addPets(Game& game, std::string_view pet);
// Owned, and allowed unless ignoreAllowed is set.
bool checkPets(Game& game, std::string_view pet, Quiet quiet = std::nullopt, bool ignoreAllowed = false);

// Changes an item's count by delta. A row falling to 0 is removed; a change
// that is not a gain creates no row. A pet id adds the pet instead.
void addInventory(Game& game, std::string_view item, int delta);
// Whether at least count of the item is carried (a pet: checkPets).
bool checkInventory(Game& game, std::string_view item, int count, Quiet quiet = std::nullopt);
// The same check answering the number carried, 0 when none (a pet: 1 when
// checkPets holds, else 0).
int checkInventoryCount(Game& game, std::string_view item, int count, Quiet quiet = std::nullopt);

}  // namespace game
