/*
 * Works out the bonuses of a dice roll for either side. The two choice functions name the bonus
 * list and its title; planBonus then takes the rows of a list and settles which are owned and who
 * helps, and ownedBonusTotal adds up the owned points. The RollSituation runs through all of it
 * and says whose turn it is, what is done and to whom. Helpers are drawn at random, so one plan
 * should serve both the display and the total.
 */
#include "game/rules/logic/roll_bonus.h"

#include <algorithm>

#include "game/core/contains.h"
#include "game/core/identifiers.h"
#include "game/core/shuffle.h"
#include "game/game.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"

namespace game {

namespace {

constexpr int kHitmanRank = 3;  // the lowest rank that brings gang help to any fight
constexpr int kGunGuard = 1;    // the staff slot of the guard who carries a gun

bool isOneOf(std::string_view value, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), value) != names.end();
}

// The opponent who rolls on an opponent's turn.
const RollPerson* opponentOf(const RollSituation& situation) {
    if (situation.eventIs("gangTable") && situation.gangTableChar) return &*situation.gangTableChar;
    return situation.selected ? &*situation.selected : nullptr;
}

int fighterNumber(const GameData& data, int which) {
    const OneList<int>& fighters = data.weeklyReset.boxingInfo.fighters;
    return fighters.has(which) ? fighters[which] : 0;
}

// `boxing2` for a drugged boxer, `boxing3` for a bribed one, else `boxing`.
std::string boxingList(const GameData& data, int prisoner) {
    // Drugged is tested first, so a boxer both drugged and bribed gets boxing2.
    if (contains(data.weeklyReset.druggedCoffee, prisoner)) return "boxing2";
    if (contains(data.weeklyReset.boxingInfo.bribeBoxer, prisoner)) return "boxing3";
    return "boxing";
}

// A key without a list in the table gives no choice at all, so callers need not look the list up
// first to know it exists.
std::optional<BonusChoice> ifListed(const Game& game, BonusChoice choice) {
    if (!game.table.bonusList(choice.key)) return std::nullopt;
    return choice;
}

std::string opponentKey(const RollSituation& situation) {
    const std::string& action = situation.action;
    const RollPerson* opponent = opponentOf(situation);
    const bool guard = opponent && opponent->isGuard;
    // The guard cases come before the event cases, so killing a guard keeps its own list even
    // during gangKill. Guard number 1 gives killGuardGun, guard 4 gives killGuard.
    if (action == "beatUp" && guard) return "beatUpGuard";
    if (action == "kill" && guard) return opponent->number == kGunGuard ? "killGuardGun" : "killGuard";
    if (isOneOf(action, {"kill", "assassinate"})) {
        if (situation.eventIs("gangKill")) return "killGang";
        if (situation.eventIs("cheatKill")) return "killCheat";
        // A plain killing without those events uses the numbered list: "kill" becomes "kill2" and
        // "assassinate" becomes "assassinate2".
        return action + "2";
    }
    return action;
}

// The roster skills of whoever rolls against the player, or none when the player rolls.
const OneList<std::string>* rosterSkills(const Game& game, const RollSituation& situation) {
    const auto prisonerSkills = [&](int number) -> const OneList<std::string>* {
        return game.roster.allPrisoners.has(number) ? &game.roster.prisoner(number).charInfos.skills : nullptr;
    };
    if (situation.turn == RollTurn::opponent) {
        // Inmates and staff are numbered separately, so isGuard decides which roster the number
        // belongs to.
        if (situation.selected) {
            const RollPerson& person = *situation.selected;
            if (!person.isGuard) return prisonerSkills(person.number);
            return game.roster.allGuards.has(person.number) ? &game.roster.guard(person.number).charInfos.skills
                                                            : nullptr;
        }
        if (situation.eventIs("gangTable") && situation.gangTableChar)
            return prisonerSkills(situation.gangTableChar->number);
        if (situation.eventIs("watchBoxing")) return prisonerSkills(fighterNumber(game.data, 1));
        return nullptr;
    }
    // When the player only watches boxing, his turn stands for the second fighter and the
    // opponent's for the first, as in the two choice functions.
    if (situation.eventIs("watchBoxing")) return prisonerSkills(fighterNumber(game.data, 2));
    return nullptr;
}

bool rollerOwns(Game& game, const RollSituation& situation, const std::string& skill) {
    // With no roster entry to read, nothing is owned. The player's own skills go through
    // checkSkill, except at a watched match, where he is not the one rolling.
    if (situation.turn == RollTurn::opponent || situation.eventIs("watchBoxing")) {
        const OneList<std::string>* skills = rosterSkills(game, situation);
        return skills && contains(*skills, skill);
    }
    return checkSkill(game, skill, true);
}

std::vector<int> present(const GameData& data, std::string_view gang) {
    const OneList<int>* members = findIn(data.sortPpl, gang);
    return members ? members->vector() : std::vector<int>{};
}

// Takes its list by value, so the caller's list, often the game's own record, stays whole.
std::vector<int> without(std::vector<int> people, const std::vector<int>& excluded) {
    std::erase_if(people, [&](int who) { return contains(excluded, who); });
    return people;
}

std::optional<int> pickOne(Random& random, const std::vector<int>& candidates) {
    // An empty list returns before pick is called, which needs someone to choose from.
    if (candidates.empty()) return std::nullopt;
    return pick(random, candidates);
}

bool gangHelpAllowed(const Game& game, const RollSituation& situation) {
    const GameData& data = game.data;
    const std::string& gang = data.charInfos.gang;
    // The test for a selected person must stay ahead of the gang comparison below, which
    // dereferences it.
    if (situation.escapingNow || !contains(kGangKeys, gang) || !situation.selected) return false;
    if (!isOneOf(situation.action, {"bully", "extort", "beatUp", "takeFood", "takeDesert"})) return false;
    if (situation.selected->gang == gang) return false;
    // A rank within this span brings help in any of the five actions. Rank 4 gets it only during
    // an event and only for bully, extort or beatUp, so not for takeFood.
    const bool ranked = data.gangRank >= kLeaderRank && data.gangRank <= kHitmanRank;
    return ranked || (situation.duringEvent() && isOneOf(situation.action, {"bully", "extort", "beatUp"}));
}

struct HelperPick {
    std::optional<int> helper;
    bool escapeTeam = false;
};

HelperPick chooseHelper(Game& game, const RollSituation& situation, const std::vector<int>& helping) {
    const GameData& data = game.data;
    const int player = data.charInfos.head;
    if (situation.turn == RollTurn::opponent) {
        const RollPerson* opponent = opponentOf(situation);
        // Guards and gangless opponents have no gang to call on, so their helper row stays empty.
        if (!opponent || opponent->isGuard || opponent->gang.empty()) return {};
        // The player's escape team will not help against him, even if its members belong to the
        // opponent's gang.
        std::vector<int> excluded = data.escapeTeam.vector();
        excluded.insert(excluded.end(), {player, opponent->number});
        return {pickOne(game.random, without(present(data, opponent->gang), excluded))};
    }
    const int selected = situation.selected ? situation.selected->number : 0;
    std::vector<int> excluded = helping;
    excluded.insert(excluded.end(), {player, selected});
    // The gang is asked first. If it may not help or has nobody free, the search goes on to the
    // escape team instead of giving up.
    if (gangHelpAllowed(game, situation)) {
        if (auto helper = pickOne(game.random, without(present(data, data.charInfos.gang), excluded)))
            return {helper};
    }
    // An escape team member helps once per record in escapeTeamHelped, but during the escape
    // itself that limit is lifted.
    if (!situation.escapingNow) {
        const auto& helpedToday = data.weeklyReset.escapeTeamHelped.vector();
        excluded.insert(excluded.end(), helpedToday.begin(), helpedToday.end());
    }
    // The flag is true even when nobody was found, so read it only together with helper.
    return {pickOne(game.random, without(data.escapeTeam.vector(), excluded)), true};
}

}  // namespace

std::optional<BonusChoice> opponentBonusChoice(const Game& game, const RollSituation& situation) {
    if (situation.action == "boxing") {
        if (situation.eventIs("watchBoxing"))
            return ifListed(game, {boxingList(game.data, fighterNumber(game.data, 1)), "t_boxer1Bonus"});
        // In the player's own match the opponent is the second fighter, whereas at a watched match
        // it is the first.
        return ifListed(game, {boxingList(game.data, fighterNumber(game.data, 2)), "t_boxer2Bonus"});
    }
    return ifListed(game, {opponentKey(situation), "t_opponentBonus", BonusHolder::opponent});
}

std::optional<BonusChoice> playerBonusChoice(const Game& game, const RollSituation& situation) {
    const std::string& action = situation.action;
    // The key comes from the action, not the event: action "kill" during gangKill gives "kill2".
    if (situation.event && isOneOf(*situation.event, {"kill", "assassinate", "gangKill", "cheatKill"}))
        return ifListed(game, {action + "2", "t_playerBonus"});
    if (action == "boxing") {
        if (situation.eventIs("watchBoxing"))
            return ifListed(game, {boxingList(game.data, fighterNumber(game.data, 2)), "t_boxer2Bonus"});
        const std::string key = boxingList(game.data, game.data.charInfos.head);
        // The player's own list is boxing2 or boxing3 if he is recorded as drugged or bribed, and
        // the title changes with it.
        return ifListed(game, {key, key == "boxing" ? "t_playerBonus" : "t_boxer2Bonus"});
    }
    if (action == "persuade") return ifListed(game, {"persuade2", "t_playerBonus"});
    return ifListed(game, {action, "t_playerBonus"});
}

BonusPlan planBonus(Game& game, const RollSituation& situation, const BonusList& list, const std::vector<int>& helping) {
    BonusPlan plan;
    // A working copy of the helpers already shown; it grows with each one found, so two helper
    // rows on the player's turn do not bring the same man.
    std::vector<int> onPanel = helping;
    for (const BonusRow& row : list) {
        // These two rows describe the boxer's condition and are no skill, so they count as owned
        // without a lookup.
        BonusIconPlan icon{row, row.always || isOneOf(row.id, {"druggedCoffee", "bribeBoxer"}), std::nullopt};
        if (row.id == kHelper) {
            const HelperPick found = chooseHelper(game, situation, onPanel);
            icon.helper = found.helper;
            // Overrides the value set above: a helper row is owned only if somebody was found,
            // even when the row is marked always.
            icon.owned = found.helper.has_value();
            if (found.helper && situation.turn != RollTurn::opponent) {
                onPanel.push_back(*found.helper);
                // Only noted in the plan; weeklyReset is not touched here, so the day's limit
                // takes effect once the caller records these numbers there.
                if (found.escapeTeam) plan.escapeTeamHelped.push_back(*found.helper);
            }
        } else if (!icon.owned) {
            icon.owned = rollerOwns(game, situation, row.id);
        }
        plan.icons.push_back(std::move(icon));
    }
    return plan;
}

int ownedBonusTotal(const BonusPlan& plan) {
    int total = 0;
    // Rows not owned stay in the plan but add nothing: owned rows of 2 and 3 points with an
    // unowned 4 between them total 5.
    for (const BonusIconPlan& icon : plan.icons)
        if (icon.owned) total += icon.row.points;
    return total;
}

}  // namespace game
