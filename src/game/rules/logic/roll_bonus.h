#pragma once
// The bonus lists of a roll: which list each side shows, which of its rows
// the roller owns, the helper each helper row brings, and the total the
// owned rows add.
#include <optional>
#include <string>
#include <vector>

#include "game/rules/logic/roll_situation.h"
#include "game/rules/tables/roll_tables.h"

namespace game {

class Game;

// The bonus list a panel shows: its key in `bonus`, its title picture (a
// name like "t_playerBonus", without language folder and ".png") and the
// panel that holds it.
enum class BonusHolder { player, opponent };
struct BonusChoice {
    std::string key;
    std::string titlePicture;
    BonusHolder holder = BonusHolder::player;
    bool operator==(const BonusChoice&) const = default;
};

// On an opponent's turn: his list; none when `bonus` holds no list there.
std::optional<BonusChoice> opponentBonusChoice(const Game& game, const RollSituation& situation);
// On the player's turn and solo rolls: the player-side list, or none.
std::optional<BonusChoice> playerBonusChoice(const Game& game, const RollSituation& situation);

// One icon of a bonus list.
struct BonusIconPlan {
    BonusRow row;
    bool owned = false;            // counted by the bonus count
    std::optional<int> helper;     // a helper row: the prisoner helping; none shows "_who"
    bool operator==(const BonusIconPlan&) const = default;
};

struct BonusPlan {
    std::vector<BonusIconPlan> icons;
    std::vector<int> escapeTeamHelped;  // escape-team helpers chosen here (pending for the day)
};

// The icons of `list` for the roller of `situation`. `helping` are those
// already helping on this panel; escape-team helpers chosen are returned,
// not recorded.
BonusPlan planBonus(Game& game, const RollSituation& situation, const BonusList& list,
                    const std::vector<int>& helping = {});

// The sum of the owned icons' values.
int ownedBonusTotal(const BonusPlan& plan);

}  // namespace game
