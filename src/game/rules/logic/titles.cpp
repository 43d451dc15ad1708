/*
 * Works out which titles the player has earned and records them in two stages. checkTitles takes
 * the friend and enemy counts once, runs the table of threshold tests over them and the record,
 * then looks at the inventory and at the player's standing. Whatever passes goes through
 * addNewTitles into data.newTitles, and addTitles is the separate step that writes data.titles and
 * the history. Because a title already held or queued is refused, the daily check can find the
 * same condition true again without queuing it twice.
 */
#include "game/rules/logic/titles.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/core/contains.h"
#include "game/game.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/logic/relation_counts.h"
#include "game/rules/logic/roster_upkeep.h"
#include "game/rules/tables/roster.h"

namespace game {

namespace {

constexpr int kTakeOversForKing = 3;

// What the threshold tests read.
struct Facts {
    const Game& game;
    const GameData& data;
    const MyRecord& record;
    // The two counts are taken before the tests start, while the references above show the game as
    // it stands when a test runs.
    int friends;
    int enemies;
};

using Test = std::function<bool(const Facts&)>;

struct ThresholdTitle {
    std::string title;
    Test passes;
};

// The counter is a pointer to a member, not to a value: it is bound to a record only when the test
// is called. That lets one static table serve any game, whatever record it holds.
Test counterAtLeast(int MyRecord::*counter, int minimum) {
    return [counter, minimum](const Facts& f) { return f.record.*counter >= minimum; };
}

// Both kinds of killing add up, so one kill and one assassination reach a minimum of 2. Three
// assassinations alone earn titles_assassin and also titles_murderer.
Test killsAtLeast(int minimum) {
    return [minimum](const Facts& f) { return f.record.killCount + f.record.assassinateCount >= minimum; };
}

// Takes the name by value and the lambda keeps its own copy, since the test lives on in the static
// table after this call.
Test operated(std::string stat) {
    return [stat](const Facts& f) { return contains(f.record.madDoctor, stat); };
}

// Each contains adds 0 or 1. With titles_takeOver1, 3 and 5 committed the sum is 3, enough for
// titles_prisonKing; a take-over title that is still queued does not count yet.
int takeOvers(const GameData& data) {
    int count = 0;
    for (int gang = 1; gang <= 5; ++gang) count += contains(data.titles, "titles_takeOver" + std::to_string(gang));
    return count;
}

// The titles checked every morning, in the order they are queued.
const std::vector<ThresholdTitle>& thresholdTitles() {
    // Built on the first call and kept. Thresholds on the same value are independent rows, so fame
    // rising from 40 to 120 between two checks queues both titles_wellKnown and titles_celebrity,
    // the lower one first. petsAllowed is optional, and the comparison with true also fails while
    // it is absent.
    static const std::vector<ThresholdTitle> titles = {
        {"titles_prisonKing", [](const Facts& f) { return takeOvers(f.data) >= kTakeOversForKing; }},
        {"titles_petLover", [](const Facts& f) { return f.data.pets.size() >= 3 && f.data.petsAllowed == true; }},
        {"titles_snitcher", [](const Facts& f) { return f.data.gangRelation[5] >= 40; }},
        {"titles_theMole", [](const Facts& f) { return f.data.gangRelation[5] >= 100; }},
        {"titles_assassin", counterAtLeast(&MyRecord::assassinateCount, 3)},
        {"titles_bigBully", [](const Facts& f) { return f.record.bullyArray.size() >= 15; }},
        {"titles_bigBadBully", counterAtLeast(&MyRecord::bullyCount, 49)},
        {"titles_gangster", [](const Facts& f) { return f.record.extortArray.size() >= 15; }},
        {"titles_extorcist", counterAtLeast(&MyRecord::extortCount, 49)},
        {"titles_braveGuy", counterAtLeast(&MyRecord::beatGuard, 2)},
        {"titles_madMan", counterAtLeast(&MyRecord::beatGuard, 5)},
        {"titles_wellKnown", [](const Facts& f) { return f.data.fame >= 50; }},
        {"titles_celebrity", [](const Facts& f) { return f.data.fame >= 100; }},
        {"titles_cheater", counterAtLeast(&MyRecord::cheatCount, 5)},
        {"titles_gambleAddict", counterAtLeast(&MyRecord::gambleCount, 36)},
        {"titles_gamblePro", [](const Facts& f) { return f.record.gambleWinAmt >= 3500; }},
        {"titles_gambleKing", [](const Facts& f) { return f.record.gambleWinAmt >= 12000; }},
        {"titles_wellLiked", [](const Facts& f) { return f.friends >= 8; }},
        {"titles_popular", [](const Facts& f) { return f.friends >= 20; }},
        {"titles_hated", [](const Facts& f) { return f.enemies >= 9; }},
        {"titles_notorious", [](const Facts& f) { return f.enemies >= 20; }},
        {"titles_murderer", killsAtLeast(2)},
        {"titles_serialKiller", killsAtLeast(5)},
        {"titles_dexter", killsAtLeast(10)},
        {"titles_thief", counterAtLeast(&MyRecord::stealCount, 6)},
        {"titles_robinHood", counterAtLeast(&MyRecord::stealCount, 18)},
        {"titles_fakeKiller", counterAtLeast(&MyRecord::confessKillCount, 1)},
        {"titles_scapeGoat", [](const Facts& f) { return f.record.confessKillCount + f.record.confessSteal >= 3; }},
        {"titles_solitaryMembership", counterAtLeast(&MyRecord::solitary, 3)},
        {"titles_solitaryVIP", counterAtLeast(&MyRecord::solitary, 9)},
        {"titles_korbec", counterAtLeast(&MyRecord::boxingWin, 3)},
        {"titles_vantro", counterAtLeast(&MyRecord::boxingWin, 8)},
        {"titles_butterFinger", counterAtLeast(&MyRecord::dropSoapCount, 7)},
        {"titles_saboteur", counterAtLeast(&MyRecord::blameSolitary, 2)},
        {"titles_superIdle", counterAtLeast(&MyRecord::idleCount, 55)},
        {"titles_couchPotato", counterAtLeast(&MyRecord::tvCount, 30)},
        {"titles_charity", counterAtLeast(&MyRecord::offerFood, 12)},
        {"titles_hungryGhost", counterAtLeast(&MyRecord::takeFood, 12)},
        {"titles_punchingBag", counterAtLeast(&MyRecord::loseBoxing, 5)},
        {"titles_weakling", counterAtLeast(&MyRecord::injured, 7)},
        {"titles_pretender", counterAtLeast(&MyRecord::pillSick, 3)},
        {"titles_tavrin", counterAtLeast(&MyRecord::package, 10)},
        {"titles_messenger", counterAtLeast(&MyRecord::message, 12)},
        {"titles_evilJoker", counterAtLeast(&MyRecord::jokeShower, 6)},
        {"titles_cockroachKing", counterAtLeast(&MyRecord::cockroachKing, 10)},
        {"titles_handyMan", counterAtLeast(&MyRecord::craftman, 15)},
        {"titles_drugLord", counterAtLeast(&MyRecord::drugLord, 6)},
        {"titles_sugarRush", counterAtLeast(&MyRecord::sugarRush, 40)},
        {"titles_loser", counterAtLeast(&MyRecord::loser, 10)},
        {"titles_happyMan", counterAtLeast(&MyRecord::diy, 9)},
        {"titles_strengthImprovement", operated("str")},
        {"titles_intelImprovement", operated("int")},
        {"titles_chaImprovement", operated("cha")},
        {"titles_agiImprovement", operated("agi")},
        {"titles_luckImprovement", operated("luck")},
    };
    return titles;
}

// The titles of the rare items carried, in inventory order.
void queueItemTitles(Game& game) {
    static const std::vector<std::pair<std::string, std::string>> itemTitles = {
        {"pellit", "titles_pellit"},
        {"dunmarShoe", "titles_dunmarShoe"},
        {"sunGlasses", "titles_sunglasses"},
        {"luckyBall", "titles_luckyBall"},
    };
    constexpr int kGoldDiggerCoins = 25;
    // Works on a copy, so the loop does not depend on the live inventory while titles are being
    // queued.
    const OneList<InventoryRow> inventory = game.data.inventory;
    for (const InventoryRow& row : inventory) {
        for (const auto& [item, title] : itemTitles)
            if (row.item == item) addNewTitles(game, title);
        // The count is that of a single row: 25 coins in it are enough, 24 are not.
        if (row.item == "coin" && row.count >= kGoldDiggerCoins) addNewTitles(game, "titles_goldDigger");
    }
}

void queueStandingTitles(Game& game) {
    // Ordered by rank from 1 to 4, so rank 1 takes "_leader" at index 0 and rank 4 takes "_member"
    // at index 3.
    static const std::vector<std::string> rankNames = {"_leader", "_captain", "_hitman", "_member"};
    constexpr int kWanted = -70;
    const GameData& data = game.data;
    // The relations count from 1 and kGangKeys from 0, hence the gang - 1. The guards' side, at
    // position 5, has no wanted title.
    for (int gang = 1; gang <= 4; ++gang)
        if (data.gangRelation[gang] <= kWanted) addNewTitles(game, "titles_" + kGangKeys[gang - 1] + "_wanted");

    // The player's skills began as a copy of this template's, so the difference is what he has
    // gained since: starting with 2, he needs 5.
    const int templateSkills = game.roster.prisoner(data.charInfos.head).charInfos.skills.size();
    if (data.charInfos.skills.size() >= templateSkills + 3) addNewTitles(game, "titles_quickLearner");
    if (data.charInfos.skills.size() >= 8) addNewTitles(game, "titles_knowItAll");
    if (data.relationGuards[staff::kDoctor] >= 100) addNewTitles(game, "titles_flirtMaster");
    if (data.myRecord.workHour >= 100) addNewTitles(game, "titles_workaholic");
    // The rank test must come before the lookup, because rank 0 or 5 would index outside
    // rankNames. A player without a gang has an empty name and drops out at contains.
    if (contains(kGangKeys, data.charInfos.gang) && data.gangRank >= 1 && data.gangRank <= 4)
        addNewTitles(game, "titles_" + data.charInfos.gang + rankNames[static_cast<std::size_t>(data.gangRank - 1)]);
}

}  // namespace

void addNewTitles(Game& game, std::string_view title) {
    GameData& data = game.data;
    // Looks in both lists, so a title is refused while it waits for its card as well as after it
    // is committed.
    const auto held = [&](std::string_view t) { return contains(data.titles, t) || contains(data.newTitles, t); };
    if (!held(title)) data.newTitles.push_back(std::string(title));
    // Counts the title just queued. With 9 held and 2 queued, a new one makes 12 and the extra
    // title follows at once as the thirteenth. The test also runs when the title itself was
    // refused.
    if (!held(kSoManyNamesTitle) && data.titles.size() + data.newTitles.size() >= kSoManyNamesCount)
        data.newTitles.push_back(std::string(kSoManyNamesTitle));
}

void addTitles(Game& game, std::string_view title) {
    // The two lists are checked apart because the history is not part of game.data: a title from
    // an earlier game can be in the history and still be new to this one. The queue is not touched
    // here.
    if (!contains(game.data.titles, title)) game.data.titles.push_back(std::string(title));
    if (!contains(game.history.titles, title)) game.history.titles.push_back(std::string(title));
}

bool endGameCompletePersonalGoal(Game& game) {
    GameData& data = game.data;
    if (contains(data.titles, kPersonalGoalTitle)) return false;
    // Counts from 1, since the same index is handed to checkIfGangQuestComplete. The category is
    // tested first, so other quests are not evaluated, and the first complete personal quest ends
    // the search.
    for (int index = 1; index <= data.gangQuest.size(); ++index) {
        if (data.gangQuest[index].category != "personal" || !checkIfGangQuestComplete(game, index)) continue;
        addNewTitles(game, kPersonalGoalTitle);
        // Each prisoner's number is entered once, so reaching his goal again in a later game adds
        // nothing.
        if (!contains(game.history.personalGoal, data.charInfos.head)) game.history.personalGoal.push_back(data.charInfos.head);
        return true;
    }
    return false;
}

void checkTitles(Game& game) {
    const int friends = friendCount(game.data);
    const int enemies = enemyCount(game.data);
    updateQuestItems(game, "friends", friends, true);
    updateQuestItems(game, "enemies", enemies, true);
    // Needs both counts, and holds references into game, so titles queued during the loop go into
    // the same data the tests read.
    const Facts facts{game, game.data, game.data.myRecord, friends, enemies};
    for (const ThresholdTitle& threshold : thresholdTitles())
        if (threshold.passes(facts)) addNewTitles(game, threshold.title);
    // Runs after the table, so when one check earns several titles, the threshold titles are
    // queued first, then those for items, then those for standing.
    queueItemTitles(game);
    queueStandingTitles(game);
}

}  // namespace game
