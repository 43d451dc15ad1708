/*
 * Turns a card of the event deck into a confrontation with an attacker, in three steps.
 * drawTodaysEvent spends the day's event and returns a card that fits the player's enemies and
 * gang relations, planRandomEvent makes a plan of it, and choosePlanAttacker finds the inmate if
 * the plan has none. The steps pass on only the card and the plan, and both later ones can come
 * out empty-handed. Draws use game.random, so repeating a step may give another result.
 */
#include "game/rules/logic/random_event.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "game/core/contains.h"
#include "game/core/identifiers.h"
#include "game/core/shuffle.h"
#include "game/game.h"
#include "game/rules/logic/relation_counts.h"
#include "game/rules/logic/roster_upkeep.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"

namespace game {

namespace {

constexpr int kGangHateRelation = -20;  // at or below, the gang comes
constexpr int kGangKillRelation = -70;  // at or below, it comes to kill
constexpr int kStrongEnemy = 7;         // comes himself instead of hiring
constexpr int kHateDraws = 3;
constexpr int kGangMembersNeeded = 2;

struct HateEntry {
    std::string_view entry;
    int enemiesNeeded;
};
// The thresholds are minimums: with 5 enemies prisonerHate1 and prisonerHate2 are accepted,
// prisonerHate3 is not.
constexpr std::array<HateEntry, 3> kPrisonerHate = {{{"prisonerHate1", 2}, {"prisonerHate2", 5}, {"prisonerHate3", 8}}};
constexpr std::string_view kGangHate = "gangHate";

// The gang number of a "gangHate" entry, else 0.
int hatingGang(std::string_view entry) {
    // Exactly one character may follow the prefix: "gangHate2" gives '2' - '0' = 2, while
    // "gangHate12" fails the length test and gives 0. The digit scheme therefore reaches no
    // further than gang 9.
    if (!entry.starts_with(kGangHate) || entry.size() != kGangHate.size() + 1) return 0;
    const int gang = entry.back() - '0';
    return gang >= 1 && gang <= kGangCount ? gang : 0;
}

const HateEntry* prisonerHate(std::string_view entry) {
    for (const HateEntry& hate : kPrisonerHate)
        if (hate.entry == entry) return &hate;
    return nullptr;
}

// Gang 0 stands for no gang and is never taken over, so callers may pass the result of
// gangOfInmate or hatingGang directly.
bool tookOver(const Game& game, int gang) {
    return gang > 0 && contains(game.data.titles, "titles_takeOver" + std::to_string(gang));
}

int gangOfInmate(const Game& game, int prisoner) {
    const std::string& gang = game.roster.prisoner(prisoner).charInfos.gang;
    return gang.empty() ? 0 : game.table.gangNumber(gang);
}

int strength(const Game& game, int prisoner) { return game.roster.prisoner(prisoner).charStats.str; }

bool accepted(const Game& game, const std::string& entry) {
    // enemyCount also counts absent and dead enemies, so an accepted card can still yield no plan
    // in enemyComes.
    if (const HateEntry* hate = prisonerHate(entry)) return enemyCount(game.data) >= hate->enemiesNeeded;
    if (const int gang = hatingGang(entry)) {
        const OneList<int>& relations = game.data.gangRelation;
        return relations.has(gang) && relations[gang] <= kGangHateRelation;
    }
    return true;
}

// The enemies present (under a gang or the gangless) and alive.
std::vector<int> enemiesWhoCanAct(const Game& game) {
    const GameData& data = game.data;
    std::vector<std::string> keys = kGangKeys;
    keys.emplace_back(kOthers);
    std::vector<int> enemies;
    for (const std::string& key : keys) {
        const auto list = data.sortPpl.find(key);
        if (list == data.sortPpl.end()) continue;
        // Each enemy is listed once, even if he stands under several keys, so that the later draw
        // gives all of them equal odds.
        for (const int inmate : list->second)
            if (isEnemy(data, inmate) && !contains(data.deadList, inmate) && !contains(enemies, inmate))
                enemies.push_back(inmate);
    }
    return enemies;
}

std::optional<RandomEventPlan> enemyComes(Game& game) {
    const std::vector<int> enemies = enemiesWhoCanAct(game);
    if (enemies.empty()) return std::nullopt;
    RandomEventPlan plan{.event = "beatUpOffend"};
    int drawn = 0;
    // Draws may repeat an enemy. The first with strength 7 or more comes himself: strengths 4 then
    // 8 end at the second draw. After 4, 5 and 3 the third man drawn becomes hiredBy, and attacker
    // stays 0 for choosePlanAttacker to fill.
    for (int draw = 1; draw <= kHateDraws; ++draw) {
        drawn = pick(game.random, enemies);
        if (strength(game, drawn) >= kStrongEnemy) {
            plan.attacker = drawn;
            return plan;
        }
    }
    plan.hiredBy = drawn;
    return plan;
}

std::optional<RandomEventPlan> gangComes(Game& game, int gang) {
    const GameData& data = game.data;
    // Gangs are numbered from 1, but kGangKeys is indexed from 0.
    const auto members = data.sortPpl.find(kGangKeys[static_cast<std::size_t>(gang - 1)]);
    // The size test counts the player too if he is listed; he is dropped only when the candidates
    // are gathered.
    if (tookOver(game, gang) || members == data.sortPpl.end() || members->second.size() < kGangMembersNeeded)
        return std::nullopt;
    std::vector<int> candidates;
    for (const int member : shuffleArray(game.random, members->second.vector()))
        if (member != data.charInfos.head) candidates.push_back(member);
    if (candidates.empty()) return std::nullopt;
    // The list is already shuffled, so the first strong man is a random one. If none is strong,
    // the front man comes, who is just as random.
    const auto strong = std::find_if(candidates.begin(), candidates.end(),
                                     [&](int member) { return strength(game, member) >= kStrongEnemy; });
    // The index relies on the has test in accepted, so the gang should come from a drawn card. A
    // relation of -70 means a killing, -69 a beating.
    const bool kill = data.gangRelation[gang] <= kGangKillRelation;
    return RandomEventPlan{.event = kill ? "gangKill" : "beatUpGang",
                           .attacker = strong != candidates.end() ? *strong : candidates.front(),
                           .gang = gang};
}

// Who may be drawn for each kind of attacker.
PrisonerFilter attackerFilter(const Game& game, const RandomEventPlan& plan) {
    const std::string& ownGang = game.data.charInfos.gang;
    const bool inGang = !ownGang.empty();
    // Only a player in a gang limits bullies to gang members; extorters are drawn from gangs
    // either way. Any other event takes the last filter, including the hired man of a beatUpOffend
    // plan.
    if (plan.event == "bully")
        return {.excludedGang = ownGang, .gangsOnly = inGang, .notAway = true, .minimumStats = {{"str", 6}, {"agi", 2}}};
    if (plan.event == "extort")
        return {.excludedGang = ownGang, .gangsOnly = true, .notAway = true, .minimumStats = {{"int", 7}, {"cha", 2}}};
    return {.excludedGang = ownGang, .notAway = true, .minimumStats = {{"str", 7}, {"agi", 4}}};
}

}  // namespace

std::string drawTodaysEvent(Game& game) {
    WeeklyReset& today = game.data.weeklyReset;
    // The day's event is marked as spent before the draw, so it is used up even if no plan
    // follows.
    today.randomEventNow = false;
    today.randomEventLocation = "ended";
    const auto entry =
        game.table.randomEvent.drawWhere(game.random, [&](const std::string& card) { return accepted(game, card); });
    // The fallback applies when the deck returns no card.
    return entry.value_or("bully");
}

std::optional<RandomEventPlan> planRandomEvent(Game& game, const std::string& entry) {
    if (entry == "extortGang") {
        // Only a gang member can be picked on for his gang; a gangless player gets plain extortion
        // with gangForm left false.
        if (game.data.charInfos.gang.empty()) return RandomEventPlan{.event = "extort"};
        return RandomEventPlan{.event = game.random.random(1, 2) == 1 ? "bully" : "extort", .gangForm = true};
    }
    if (prisonerHate(entry)) return enemyComes(game);
    if (const int gang = hatingGang(entry)) return gangComes(game, gang);
    return RandomEventPlan{.event = entry};
}

int choosePlanAttacker(Game& game, const RandomEventPlan& plan) {
    if (plan.attacker) return plan.attacker;
    if (plan.event == "cheatKill") return 0;
    const int attacker = pickRandomPrisoner(game, attackerFilter(game, plan));
    // The test for 0 must come first, since gangOfInmate looks the number up in the roster. A
    // refused inmate is not replaced by a second draw, so the result is 0 even if others would
    // have fitted.
    if (attacker == 0 || tookOver(game, gangOfInmate(game, attacker)) || attacker == game.data.charInfos.head) return 0;
    return attacker;
}

}  // namespace game
