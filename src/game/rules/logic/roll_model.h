#pragma once
// The roll model: what each reel can show, who rolls and with which values,
// and the shower-luck cheat. A reel stops on a number drawn uniformly from
// its range.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/logic/roll_situation.h"

namespace game {

class Game;
class Random;

// The least value of a characteristic: a new game's luck, and what a weakened
// boxer rolls with. Nothing in play lowers one.
inline constexpr int kLeastCharacteristic = 1;

struct ReelRange {
    int min = 1;
    int max = 1;
    bool operator==(const ReelRange&) const = default;
};

// A stat s rolls s to s + 4, a luck reel s to 10, both capped at 10 unless s
// is above 10 (then exactly s); a "bribe" reel always shows 10. A stat below
// the least a characteristic holds rolls as that least.
ReelRange reelRange(std::string_view stat, int value);

// Whose values a reel rolls with. A weakened (drugged or bribed) boxer rolls
// as if every stat were 1.
enum class RollerKind { player, prisoner, guard };
struct Roller {
    RollerKind kind = RollerKind::player;
    int number = 0;  // roster number or staff slot; the player's head
    bool weakened = false;
    bool operator==(const Roller&) const = default;
};

Roller rollerOf(const Game& game, const RollSituation& situation);
// The roller's value of a stat ("str", "agi", "int", "cha", "luck"); 1 when weakened.
int rollerValue(const Game& game, const Roller& roller, std::string_view stat);
// The label of the reels' owner for the stat popup: `your`, `opponent`,
// `boxer1s` or `boxer2s` of `rollDice`.
std::string reelOwnerKey(const RollSituation& situation);

// One reel as built: its stat, its range and, in the showers, a fixed result.
struct ReelPlan {
    std::string stat;
    ReelRange range;
    std::optional<int> cheatNum;
    bool operator==(const ReelPlan&) const = default;
};

// The reels of a roll, left to right. Draws the shower-luck results at build
// time, which uses up `dropSoaped`.
std::vector<ReelPlan> planReels(Game& game, const RollSituation& situation, const std::vector<std::string>& stats);

// Where a reel stops: its fixed result, or a uniform draw from its range.
int reelStop(const ReelPlan& reel, Random& random);

}  // namespace game
