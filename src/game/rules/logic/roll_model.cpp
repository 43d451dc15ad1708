/*
 * Turns a roll's situation into reels: picks who rolls, reads that roller's stats, gives each stat
 * a range and at last draws the stop. planReels runs the chain, taking its roller from rollerOf
 * and its ranges from rollerValue and reelRange, and reelStop then reads the finished plan. The
 * shower-luck result is drawn and paid for while planning, so a roll should be planned once and
 * the plan kept: planning again can use up more of `dropSoaped`.
 */
#include "game/rules/logic/roll_model.h"

#include <algorithm>

#include "game/core/contains.h"
#include "game/game.h"
#include "game/rules/tables/roster.h"

namespace game {

namespace {

constexpr int kReelCap = 10;
constexpr int kReelSpan = 4;
constexpr int kBribeReel = 10;
constexpr int kCheatLow = 8;
constexpr int kCheatHigh = 10;
constexpr int kSoapForCheat = 3;  // a count of at least this serves a luck reel

bool weakenedBoxer(const GameData& data, int prisoner) {
    const WeeklyReset& day = data.weeklyReset;
    return contains(day.druggedCoffee, prisoner) || contains(day.boxingInfo.bribeBoxer, prisoner);
}

Roller fighter(const GameData& data, int which) {
    const OneList<int>& fighters = data.weeklyReset.boxingInfo.fighters;
    // A missing fighter becomes number 0, and rollerValue answers 1 for a number the roster does
    // not hold.
    const int number = fighters.has(which) ? fighters[which] : 0;
    return {RollerKind::prisoner, number, weakenedBoxer(data, number)};
}

Roller rosterPerson(const RollPerson& person) {
    return {person.isGuard ? RollerKind::guard : RollerKind::prisoner, person.number, false};
}

Roller player(const GameData& data, bool boxing) {
    const int head = data.charInfos.head;
    return {RollerKind::player, head, boxing && weakenedBoxer(data, head)};
}

bool rollsWithOwnValues(const RollSituation& situation) {
    return situation.turn != RollTurn::opponent && !situation.eventIs("watchBoxing");
}

}  // namespace

ReelRange reelRange(std::string_view stat, int value) {
    if (stat == "bribe") return {kBribeReel, kBribeReel};
    value = std::max(value, kLeastCharacteristic);  // a reel holds the numbers from 1 only
    ReelRange range{value, stat == "luck" ? kReelCap : value + kReelSpan};
    // Stat 3 gives 3 to 7, and stat 8 gives 8 to 10 instead of 8 to 12. Luck 12 arrives here as 12
    // to 10, so the maximum is lifted to 12; otherwise it would lie below the minimum.
    if (range.max >= kReelCap) range.max = value > kReelCap ? value : kReelCap;
    return range;
}

Roller rollerOf(const Game& game, const RollSituation& situation) {
    const GameData& data = game.data;
    const bool boxing = situation.action == "boxing";
    if (situation.turn == RollTurn::opponent) {
        if (situation.eventIs("watchBoxing")) return fighter(data, 1);
        if (situation.eventIs("gangTable") && situation.gangTableChar) return rosterPerson(*situation.gangTableChar);
        if (situation.selected) {
            Roller roller = rosterPerson(*situation.selected);
            // rosterPerson leaves `weakened` false, so it is set here. A guard is left out because
            // his number is a staff slot, not a roster number to look up in the lists.
            roller.weakened = boxing && roller.kind != RollerKind::guard && weakenedBoxer(data, roller.number);
            return roller;
        }
        return player(data, false);
    }
    if (situation.eventIs("watchBoxing")) return fighter(data, 2);
    return player(data, boxing);
}

int rollerValue(const Game& game, const Roller& roller, std::string_view stat) {
    if (roller.weakened) return kLeastCharacteristic;
    switch (roller.kind) {
    case RollerKind::player:
        return game.data.charStats.stat(stat);
    case RollerKind::guard:
        return game.roster.allGuards.has(roller.number) ? game.roster.guard(roller.number).charStats.stat(stat) : 1;
    case RollerKind::prisoner:
        return game.roster.allPrisoners.has(roller.number) ? game.roster.prisoner(roller.number).charStats.stat(stat)
                                                           : 1;
    }
    return 1;
}

std::string reelOwnerKey(const RollSituation& situation) {
    const bool opponent = situation.turn == RollTurn::opponent;
    if (situation.eventIs("watchBoxing")) return opponent ? "boxer1s" : "boxer2s";
    return opponent ? "opponent" : "your";
}

std::vector<ReelPlan> planReels(Game& game, const RollSituation& situation, const std::vector<std::string>& stats) {
    const Roller roller = rollerOf(game, situation);
    const bool showerLuck = rollsWithOwnValues(situation) && roller.kind == RollerKind::player &&
                            !situation.duringEvent() && !situation.escapingNow && situation.showerTime;
    std::vector<ReelPlan> reels;
    for (const std::string& stat : stats) {
        const int value = stat == "bribe" ? kBribeReel : rollerValue(game, roller, stat);
        ReelPlan reel{stat, reelRange(stat, value), std::nullopt};
        // A reference, so a luck reel served lowers the count in the game data at once, and a
        // second luck reel in `stats` would see the lower count.
        std::optional<int>& soap = game.data.dropSoaped;
        if (showerLuck && stat == "luck" && soap && *soap >= kSoapForCheat) {
            reel.cheatNum = game.random.random(kCheatLow, kCheatHigh);
            *soap -= 1;
            // Going from 3 to 2 draws once and clears the count if the draw is below 0.5; going
            // from 5 to 4 makes no draw, because the left test already fails.
            if (*soap < kSoapForCheat && game.random.random() < 0.5) soap.reset();
        }
        reels.push_back(std::move(reel));
    }
    return reels;
}

int reelStop(const ReelPlan& reel, Random& random) {
    return reel.cheatNum ? *reel.cheatNum : random.random(reel.range.min, reel.range.max);
}

}  // namespace game
