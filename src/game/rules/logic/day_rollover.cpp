/*
 * Turns the game from one day to the next. weeklyReset_f drives the steps in a fixed order over
 * the shared per-day record, the decks in the game table and the roster lists. The boxing cycle
 * moves before the boards are filled, because the lose-the-fight offer depends on who is boxing.
 * The dead are purged before the rosters are refilled, and leaders are named from the refilled
 * rosters. Last, jobs that now aim at a new leader are replaced.
 */
#include "game/rules/logic/day_rollover.h"

#include <algorithm>

#include "game/core/contains.h"
#include "game/core/scene_ids.h"
#include "game/core/shuffle.h"
#include "game/game.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/logic/roster_upkeep.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/quest_catalogue.h"
#include "game/rules/tables/roster.h"

namespace game {

namespace {

constexpr std::string_view kBoxingCategory = "boxing";
const std::vector<std::string> kBribeLeavePlaces = {"toilet", "laundry", "kitchen", "breakroom", scenes::kWardenOffice};
const PrisonerFilter kBoxerFilter{.notAway = true, .minimumStats = {{"str", 6}, {"agi", 5}}};

// The full set of cards is the default value of a new WeeklyReset, so a throwaway record serves as
// the source and the current day is not touched.
std::vector<std::string> shuffledCheatCards(Random& random) {
    return shuffleArray(random, WeeklyReset{}.boxingCheat.vector());
}

// Adds up the points of the boxing bonus rows whose id is among the skills; without a boxing list
// the sum is 0.
int skillPoints(const GameTable& table, const OneList<std::string>& skills) {
    int points = 0;
    if (const BonusList* boxing = table.bonusList("boxing"))
        for (const BonusRow& row : *boxing)
            if (contains(skills, row.id)) points += row.points;
    return points;
}

// Fills today's boards and moves each deck on by the cards it dealt.
void dealBoard(Game& game, OneList<QuestEntry>& board, Deck<std::string>& deck, std::string_view category,
               int cards) {
    // A card is drawn even when no quest can be made from it, so a board can end up with fewer
    // entries than `cards`.
    for (int card = 0; card < cards; ++card)
        if (auto quest = createGangQuest(game, category, deck.draw(game.random))) board.push_back(std::move(*quest));
}

void dropUnfinishedBoxingEntries(Game& game) {
    OneList<QuestEntry>& quests = game.data.gangQuest;
    // The index moves on only when nothing was erased, since erasing shifts the next entry into
    // the current position.
    for (int index = 1; index <= quests.size();) {
        const QuestEntry& quest = quests[index];
        // A boxing entry without items is kept, as is a completed one; what goes is an entry with
        // items that is not complete.
        if (quest.category == kBoxingCategory && !quest.items.empty() && !checkIfGangQuestComplete(game, index))
            quests.erase(index);
        else
            ++index;
    }
}

// Fills the empty boxer slots, where 0 means empty. A slot that already holds a number is kept, so
// a fighter set beforehand stays in the match.
void chooseBoxers(Game& game) {
    BoxingInfo& boxing = game.data.weeklyReset.boxingInfo;
    boxing.fighters.resize(2, 0);
    boxing.odds.resize(2, 0);
    if (boxing.fighters[1] == 0) boxing.fighters[1] = pickRandomPrisoner(game, kBoxerFilter);
    if (boxing.fighters[1] != 0 && boxing.fighters[2] == 0) {
        PrisonerFilter second = kBoxerFilter;
        // Without this exclusion the same prisoner could be drawn against himself.
        second.excludedNumber = boxing.fighters[1];
        boxing.fighters[2] = pickRandomPrisoner(game, second);
    }
    // With a slot still empty there is no match, and boxerStrength must not be asked about
    // prisoner 0.
    if (boxing.fighters[1] == 0 || boxing.fighters[2] == 0) return;
    const int first = boxerStrength(game, boxing.fighters[1]);
    const int second = boxerStrength(game, boxing.fighters[2]);
    boxing.odds = {boxingOdds(first, second), boxingOdds(second, first)};
}

// Alternates two kinds of day. From week 1 the counter goes to 2 and boxers are chosen; the next
// day it reaches 3, so the match and the bet are wiped and the counter restarts at 1.
void moveBoxingCycle(Game& game) {
    WeeklyReset& day = game.data.weeklyReset;
    if (++day.boxingInfo.boxingWeek >= 3) {
        day.boxingInfo = {.fighters = {0, 0}, .odds = {0, 0}, .playerBetWho = 0, .howMuch = 0, .boxingWeek = 1};
        // Cards still left in the cheat deck are carried into the next cycle; a new shuffle
        // happens when it has run out.
        if (day.boxingCheat.empty()) day.boxingCheat = OneList<std::string>(shuffledCheatCards(game.random));
        dropUnfinishedBoxingEntries(game);
    } else {
        chooseBoxers(game);
    }
}

// Every second fight of the player brings the lose-the-fight offer.
bool loseFightOffered(Game& game) {
    const OneList<int>& fighters = game.data.weeklyReset.boxingInfo.fighters;
    if (fighters.empty() || fighters[1] != game.data.charInfos.head) return false;
    // The table value flips between 2 and 1, and just on days when the player holds the first
    // slot: 2 gives the offer and becomes 1, the next such day gives none and restores 2.
    const bool offered = game.table.boxingQuest2 == 2;
    game.table.boxingQuest2 = offered ? 1 : 2;
    return offered;
}

void fillBoards(Game& game, bool loseFight) {
    WeeklyReset& day = game.data.weeklyReset;
    GameTable& table = game.table;
    day.gangQuest.clear();
    dealBoard(game, day.gangQuest, table.gangQuestList, "gangJobs", kGangBoardSize);
    day.commonQuest.clear();
    // The offer goes in ahead of the dealt cards and does not use up one of the kCommonBoardSize
    // draws.
    if (loseFight)
        if (auto quest = createGangQuest(game, "commonJobs", "loseBoxing")) day.commonQuest.push_back(std::move(*quest));
    dealBoard(game, day.commonQuest, table.commonQuestList, "commonJobs", kCommonBoardSize);
    // The optional must hold a list before it is dereferenced, here and later in
    // redealBoardsForNewLeaders.
    day.snitchQuest = OneList<QuestEntry>{};
    dealBoard(game, *day.snitchQuest, table.snitchList, "snitchJobs", kSnitchBoardSize);
}

bool isGangLeader(const GameData& data, int inmate) {
    return std::any_of(data.gangleader.begin(), data.gangleader.end(),
                       [&](const auto& seat) { return seat.second == inmate; });
}

// Matters just for quests whose kind forbids a leader as target; a quest without a kind is left
// alone.
bool targetsLeader(const GameData& data, const QuestEntry& quest) {
    if (!quest.whichQuest || !forbidsLeaderTarget(*quest.whichQuest)) return false;
    return std::any_of(quest.items.begin(), quest.items.end(), [&](const QuestRow& row) {
        return row.key == "prisoner" && isGangLeader(data, row.value);
    });
}

// The boards are dealt before the day's new leaders are named; a job that
// now targets a leader is dealt again from its deck (nothing when no target
// is left), so every other day draws as before.
void redealLeaderTargets(Game& game, OneList<QuestEntry>& board, Deck<std::string>& deck) {
    for (int index = 1; index <= board.size();) {
        if (!targetsLeader(game.data, board[index])) {
            ++index;
            continue;
        }
        // Copied out first, because the entry it belongs to is about to be overwritten or erased.
        const std::string category = board[index].category;
        if (auto quest = createGangQuest(game, category, deck.draw(game.random))) {
            // The index stays put, so the replacement is tested for a leader too before the loop
            // moves on.
            board[index] = std::move(*quest);
        } else {
            board.erase(index);
        }
    }
}

void redealBoardsForNewLeaders(Game& game) {
    WeeklyReset& day = game.data.weeklyReset;
    redealLeaderTargets(game, day.gangQuest, game.table.gangQuestList);
    redealLeaderTargets(game, day.commonQuest, game.table.commonQuestList);
    redealLeaderTargets(game, *day.snitchQuest, game.table.snitchList);
}

void restockShops(GameData& data) {
    for (OneList<ShopRow>& shop : data.gangItems)
        for (int row = 1; row < shop.size(); ++row) shop[row].stock = 1;
}

// Clears the dead out of the rosters, the gang seats and the escape team, and the player out of
// the rosters. A seat set to -1 is vacant, which is the mark nameNewLeaders looks for.
void purgeDeadAndPlayer(GameData& data) {
    for (auto& [key, list] : data.sortPpl) {
        std::erase_if(list.vector(), [&](int inmate) { return contains(data.deadList, inmate); });
        removeAll(list, data.charInfos.head);
    }
    for (auto& [gang, leader] : data.gangleader)
        if (contains(data.deadList, leader)) leader = -1;
    std::erase_if(data.escapeTeam.vector(), [&](int member) { return contains(data.deadList, member); });
}

// Moves waiting inmates in, last first, until the list holds cap; the dead
// and the player are dropped from the waiting list instead. Gives the
// newcomers in the order they moved in.
std::vector<int> moveIn(Game& game, const std::string& key, int cap) {
    GameData& data = game.data;
    OneList<int>& present = data.sortPpl[key];
    std::vector<int> newcomers;
    // A full list returns before the shuffle, so it uses no random numbers and leaves the waiting
    // list in its order.
    if (present.size() >= cap) return newcomers;
    OneList<int>& waiting = data.waitingListPpl[key];
    waiting = shuffleArray(game.random, waiting);
    while (present.size() < cap && !waiting.empty()) {
        const int inmate = waiting.vector().back();
        // Taken off before the checks, so a rejected inmate leaves the waiting list for good and
        // the loop is bound to end.
        waiting.vector().pop_back();
        if (contains(data.deadList, inmate) || inmate == data.charInfos.head || contains(present, inmate)) continue;
        present.push_back(inmate);
        newcomers.push_back(inmate);
    }
    return newcomers;
}

// Tops up the gangs, then the gangless list, and shares the gangless newcomers between the two
// crowds, last arrival first.
void refillRosters(Game& game) {
    GameData& data = game.data;
    for (const std::string& gang : kGangKeys) moveIn(game, gang, kGangRosterCap);
    const std::vector<int> newcomers = moveIn(game, std::string(kOthers), kGanglessRosterCap);
    OneList<int>& first = data.sortPpl[std::string(kOthers1)];
    OneList<int>& second = data.sortPpl[std::string(kOthers2)];
    for (auto inmate = newcomers.rbegin(); inmate != newcomers.rend(); ++inmate) {
        // A tie goes to the second crowd. With sizes 3 and 5, both below the cap, three newcomers
        // give 4 and 5, then 5 and 5, then 5 and 6.
        const bool toFirst = first.size() < kCrowdCap && first.size() < second.size();
        (toFirst ? first : second).push_back(*inmate);
    }
}

// Fills seats marked -1. A gang with no seat entry or no members is passed over, so its vacancy
// stays for a later day.
void nameNewLeaders(Game& game) {
    GameData& data = game.data;
    for (const std::string& gang : kGangKeys) {
        const auto seat = data.gangleader.find(gang);
        const auto members = data.sortPpl.find(gang);
        if (seat == data.gangleader.end() || seat->second != -1) continue;
        if (members == data.sortPpl.end() || members->second.empty()) continue;
        if (data.charInfos.gang == gang && data.gangRank == kCaptainRank &&
            data.gangRespect >= game.table.gangRespectPromo[kCaptainRank])
            continue;  // the seat waits for the player's promotion
        const OneList<int>& list = members->second;
        const auto born = std::find_if(list.begin(), list.end(), [&](int inmate) {
            return inmate != data.charInfos.head && game.roster.prisoner(inmate).charInfos.leader;
        });
        // A member flagged as leader in the roster comes first, otherwise the first in the list.
        // During the rollover that cannot be the player, since purgeDeadAndPlayer and moveIn keep
        // him out of these lists.
        seat->second = born != list.end() ? *born : list[1];
    }
}

}  // namespace

void createWeeklyReset(Game& game) {
    game.data.weeklyReset = WeeklyReset{};
    game.data.weeklyReset.boxingCheat = OneList<std::string>(shuffledCheatCards(game.random));
}

// Shuffles a local copy of the finds and deals one per roster prisoner, stored at his number. With
// no finds the list still gets its full length, so looking up a prisoner stays in range.
void prisonerFind_f(Game& game) {
    AllItems& items = game.table.allItems;
    Deck<std::string> finds(items.bullyFind, DeckCursor::readThenAdvance);
    finds.shuffle(game.random);
    const int prisoners = game.roster.allPrisoners.size();
    items.prisonerFind = OneList<std::string>(static_cast<std::size_t>(prisoners));
    if (finds.empty()) return;
    for (int prisoner = 1; prisoner <= prisoners; ++prisoner) items.prisonerFind[prisoner] = finds.draw(game.random);
}

int boxerStrength(const Game& game, int prisoner) {
    const bool player = prisoner == game.data.charInfos.head;
    const CharTemplate& boxer = game.roster.prisoner(prisoner);
    // The player's stats and skills change during play, so they come from the game data and not
    // from his roster entry.
    const CharStats& stats = player ? game.data.charStats : boxer.charStats;
    const OneList<std::string>& skills = player ? game.data.charInfos.skills : boxer.charInfos.skills;
    // Strength counts double: str 6 and agi 5 with no boxing skill give 17.
    return 2 * stats.str + stats.agi + skillPoints(game.table, skills);
}

// Works in whole tenths from an even 1.9. The weaker boxer gains 0.2 per point: 17 against 20
// gives 2.5. The stronger loses about 0.3 per point but never drops below 1.1: 20 against 17 gives
// 19 - 13 / 10 = 18 tenths, so 1.8, and a lead of 26 reaches the floor.
double boxingOdds(int s, int t) {
    int tenths = 19;
    if (s <= t) tenths += 2 * (t - s);
    else tenths = std::max(11, tenths - (3 * (s - t) + 4) / 10);  // 0.3 x D, a half rounded down
    return tenths / 10.0;
}

void addStayAwayList(GameData& data, int prisoner) {
    if (!contains(data.weeklyReset.stayAwayList, prisoner)) data.weeklyReset.stayAwayList.push_back(prisoner);
}

// Resets the record field by field instead of replacing it, because the boxing match, the bet and
// the cheat deck have to survive from one day to the next.
void weeklyReset_f(Game& game) {
    GameData& data = game.data;
    WeeklyReset& day = data.weeklyReset;
    prisonerFind_f(game);
    day.phoneCall = 0;
    day.randomEvent = false;
    day.randomEventNow = false;
    day.randomEventLocation = game.table.randomEventLocation.draw(game.random);
    day.gambleWin = 0;
    day.gangTribute = 0;
    day.rich = 0;
    day.stealCount = 0;
    for (OneList<int>* list : {&day.stayAwayList, &day.druggedCoffee, &day.escapeTeamHelped, &day.solitaryList,
                               &day.injuredList})
        list->clear();
    day.stealFailed.clear();
    // Starts a new map, so places outside the list lose their entry and the listed ones begin at
    // 0.
    day.bribeLeave.emplace();
    for (const std::string& place : kBribeLeavePlaces) (*day.bribeLeave)[place] = 0;

    moveBoxingCycle(game);
    // loseFightOffered flips its switch when called, so it must run once per rollover and after
    // the boxers are chosen.
    fillBoards(game, loseFightOffered(game));
    restockShops(data);
    purgeDeadAndPlayer(data);
    // Has to follow the purge: places freed by the dead count as room under the caps.
    refillRosters(game);
    nameNewLeaders(game);
    redealBoardsForNewLeaders(game);
}

}  // namespace game
