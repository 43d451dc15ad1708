/*
 * Runs setupCharacter for chosen prisoners and compares the resulting game.data with the roster
 * templates and rule tables. A test either edits a template in game.roster before the call or
 * relies on the loaded record of a numbered prisoner. TraitCase rows drive the parameterised trait
 * test, while RosterDraw rebuilds gang membership so that the sizes of the draw are known in
 * advance. Prisoner numbers and OneList positions count from 1, whereas the plain vectors beside
 * them count from 0. The last test also saves and reloads every new record, so what setup fills in
 * must survive the save format too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/rules/logic/checks.h"
#include "game/rules/logic/setup_character.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/shell/game_data_file.h"
#include "support/record_fixture.h"

namespace game::test {
namespace {

constexpr int kPlain = 9;  // gangless, no traits, no relations

// The gangs that can have a leader and hold at most ten present members. "others" is left out
// because the gangless get no leader, and the save test looks one up for each name here.
const std::vector<std::string> kGangs = {"mobsters", "goldCoin", "heartBreakers", "rosesAndGuns"};

bool holds(const OneList<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

// Joins the present and waiting lists without dropping duplicates, so a caller can compare the
// vector's size with that of a set to find a prisoner drawn twice. "others1" and "others2" are
// left out because they repeat the members of "others" and would count them twice.
std::vector<int> everyRosterEntry(const GameData& data) {
    std::vector<int> all;
    for (const auto& key : {"mobsters", "goldCoin", "heartBreakers", "rosesAndGuns", "others"}) {
        if (data.sortPpl.contains(key)) all.insert(all.end(), data.sortPpl.at(key).begin(), data.sortPpl.at(key).end());
        if (data.waitingListPpl.contains(key))
            all.insert(all.end(), data.waitingListPpl.at(key).begin(), data.waitingListPpl.at(key).end());
    }
    return all;
}

// One row of template input and the state expected after setup. The name becomes part of the
// test's name, so it must hold only characters that GoogleTest accepts there.
struct TraitCase {
    const char* name;
    // The order matters for pets, which are expected in the order of their traits.
    std::vector<std::string> traits;
    std::string job;
    double money;
    bool standing;  // a trait sets the staff's relations
    int staff;  // staff 1 to 9
    int doctor;
    int warden;
    // The expected fifth entry of gangRelation; the four before it stay 0.
    int guardsSide;
    // Both bounds are inclusive, so 0 and 0 demand exactly 0.
    int inmatesLow;  // where the inmates left at 0 end up
    int inmatesHigh;
    std::vector<std::string> pets;
    int pills;  // of each of the four pills
};

class SetupTraits : public RecordTest, public ::testing::WithParamInterface<TraitCase> {};

TEST_P(SetupTraits, GiveTheirMoneyRelationsItemsAndPets) {
    const TraitCase& c = GetParam();
    // This is a reference into the roster, so the edits below are what setupCharacter reads. They
    // must come before the call.
    CharTemplate& t = game.roster.allPrisoners[kPlain];
    t.traits = OneList<std::string>(c.traits);
    t.job = c.job;
    // One non-zero and one zero relation: 20 must keep its 35, while 21 must be treated like an
    // inmate without an entry.
    t.relation = {{20, 35}, {21, 0}};
    t.relationGuards = {{1, 30}, {12, -15}};
    setupCharacter(game, kPlain);
    const GameData& data = game.data;

    EXPECT_EQ(data.money, c.money);
    // Starts from the template's two guard values and lets a standing trait overwrite entries 1 to
    // 11. For exGuard that gives nine times 90, then -20 and 20, while entry 12 keeps -15 and the
    // last two stay 0.
    OneList<int> staff(14, 0);
    staff[1] = 30;
    staff[12] = -15;  // the template's value stays where no trait rule applies
    if (c.standing) {
        for (int n = 1; n <= 9; ++n) staff[n] = c.staff;
        staff[10] = c.doctor;
        staff[11] = c.warden;
    }
    EXPECT_EQ(data.relationGuards, staff);
    EXPECT_EQ(data.gangRelation, (OneList<int>{0, 0, 0, 0, c.guardsSide}));

    EXPECT_EQ(data.relationPrisoner[20], 35);  // a template's non-zero relation stays
    for (int n = 1; n <= data.relationPrisoner.size(); ++n) {
        if (n == 20) continue;
        EXPECT_GE(data.relationPrisoner[n], c.inmatesLow) << n;  // including 21, set to 0, and the player
        EXPECT_LE(data.relationPrisoner[n], c.inmatesHigh) << n;
    }

    EXPECT_EQ(data.pets, OneList<std::string>(c.pets));
    // The rows are compared in order: apple and candy come first, then the four pills. With
    // drugLord that makes six rows, the pills with 2 each.
    OneList<InventoryRow> inventory{{"apple", 1}, {"candy", 1}};
    if (c.pills)
        for (const char* pill : {"pillSick", "pillSleep", "pillDiarrhea", "pillHeal"}) inventory.push_back({pill, c.pills});
    EXPECT_EQ(data.inventory, inventory);
    // Holds for the row whose template job is "rich" as well: that job brings the money, but the
    // player still starts at "toilet".
    EXPECT_EQ(data.job, "toilet");
}

// The exGuardBeforeIdol row lists idol first yet expects exGuard's numbers, so precedence between
// these two does not follow list order. The templateJobCounts row has no traits and gets its 450
// from the job alone.
INSTANTIATE_TEST_SUITE_P(
    Traits, SetupTraits,
    ::testing::Values(TraitCase{"none", {}, "toilet", 30, false, 0, 0, 0, 0, 0, 0, {}, 0},
                      TraitCase{"rich", {"rich"}, "toilet", 450, false, 0, 0, 0, 0, 0, 0, {}, 0},
                      TraitCase{"exGuard", {"exGuard"}, "toilet", 30, true, 90, -20, 20, 20, -40, -1, {}, 0},
                      TraitCase{"idol", {"idol"}, "toilet", 30, true, -40, 100, 10, -10, 1, 55, {}, 0},
                      TraitCase{"exGuardBeforeIdol", {"idol", "exGuard"}, "toilet", 30, true, 90, -20, 20, 20, -40, -1, {}, 0},
                      TraitCase{"drugLord", {"drugLord"}, "toilet", 30, false, 0, 0, 0, 0, 0, 0, {}, 2},
                      TraitCase{"petsInTraitOrder", {"petSpider", "rich", "petMouse"}, "toilet", 450, false, 0, 0, 0, 0, 0, 0,
                                {"petSpider", "petMouse"}, 0},
                      TraitCase{"templateJobCounts", {}, "rich", 450, false, 0, 0, 0, 0, 0, 0, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordTest, NewGameCopiesTheTemplateAndStartsInTheCourtYard) {
    setupCharacter(game, 6);  // heartBreakers, with outsider relations of his own
    const CharTemplate& t = game.roster.allPrisoners[6];
    const GameData& data = game.data;

    EXPECT_EQ(data.charStats, t.charStats);
    EXPECT_EQ(data.charInfos.skills, t.charInfos.skills);
    EXPECT_EQ(data.charInfos.gang, "");
    EXPECT_EQ(data.traits, t.traits);
    EXPECT_EQ(data.phoneCall, t.phoneCall);
    // These values are written out rather than read from the template, so changing this prisoner's
    // outsider relations means changing them here.
    EXPECT_EQ(data.outsider, (ByName<int>{{"gf", 30}, {"wife", 60}}));
    EXPECT_EQ(data.stats, (OneList<int>{100, 100, 100}));
    EXPECT_EQ(data.myTime, 6);
    EXPECT_EQ(data.myDay, 0);
    EXPECT_EQ(data.sentenceDay, t.charInfos.daysToRelease);
    EXPECT_EQ(data.myRecord.prisonSentence, t.charInfos.daysToRelease);
    EXPECT_EQ(data.paroleDay, -1);
    EXPECT_EQ(data.location, (Location{"bg_outdoor6", 6}));
    EXPECT_EQ(data.prevLocation, data.location);
    EXPECT_EQ(data.myCellType, "cell1");
    EXPECT_EQ(data.escapePlans, (OneList<EscapePlanStep>{{"4 MEN CELL", 1, std::nullopt}}));
    EXPECT_EQ(data.relationPrisoner.size(), 102);
    EXPECT_EQ(data.relationGuards.size(), 14);
    // There is one progress entry for each tunnel of the rule table, and each starts at 0.
    EXPECT_EQ(data.digTunnel.size(), game.table.tunnelInfo.size());
    for (const auto& [tunnel, points] : data.digTunnel) EXPECT_EQ(points, 0) << tunnel;
    EXPECT_EQ(data.myRecord.workHourArray.size(), 5u);
    EXPECT_FALSE(data.petsAllowed.has_value());
    EXPECT_FALSE(data.tutorial.has_value());
    // The size is asserted first because the next line reads entry 1, where the template's
    // personal quest must land.
    ASSERT_EQ(data.gangQuest.size(), 1);
    EXPECT_EQ(data.gangQuest[1], *t.personalQuest);
}

TEST_F(RecordTest, StudyProgressMarksTheTemplatesSkillsMastered) {
    CharTemplate& t = game.roster.allPrisoners[kPlain];
    const auto& studiable = game.table.studySkillArray;
    // The test picks entries 0 and 2, so it needs at least three studiable skills.
    ASSERT_GE(studiable.size(), 3u);
    // The skills are given out of table order with an unknown name between them: progress must
    // follow the table's order, and the unknown name must leave no mark.
    t.charInfos.skills = {studiable[2], "notStudiable", studiable[0]};
    setupCharacter(game, kPlain);
    const OneList<int>& progress = game.data.skillProgressArray;
    ASSERT_EQ(progress.size(), static_cast<int>(studiable.size()));
    // Progress counts from 1 and the skill table from 0, so studiable[0] and studiable[2] show up
    // as 100 at positions 1 and 3. The others hold -1.
    for (int i = 1; i <= progress.size(); ++i) EXPECT_EQ(progress[i], i == 1 || i == 3 ? 100 : -1) << studiable[i - 1];
}

TEST_F(RecordTest, AGangsterBeginsOutsideEveryGangAndEveryRoster) {
    constexpr int kRosesAndGuns = 8;
    // Checks the loaded roster first; if this prisoner had no gang, the test would prove nothing.
    ASSERT_EQ(game.roster.allPrisoners[kRosesAndGuns].charInfos.gang, "rosesAndGuns");
    setupCharacter(game, kRosesAndGuns);
    EXPECT_EQ(game.data.charInfos.gang, "");
    EXPECT_EQ(game.data.gangRank, 0);
    for (const auto& [key, list] : game.data.sortPpl) EXPECT_FALSE(holds(list, kRosesAndGuns)) << key;
    for (const auto& [key, list] : game.data.waitingListPpl) EXPECT_FALSE(holds(list, kRosesAndGuns)) << key;
}

TEST_F(RecordTest, PersonalGoalStartsAtZeroInEveryNewGame) {
    constexpr int kWithGoal = 3;
    setupCharacter(game, kWithGoal);
    ASSERT_TRUE(game.data.gangQuest[1].items[1].progress.has_value());
    // Dirties the running game's goal before the second setup. If setup shared the quest with the
    // template instead of copying it, this 1 would show up in the new game or in the roster.
    game.data.gangQuest[1].items[1].progress = 1;
    setupCharacter(game, kWithGoal);
    EXPECT_EQ(game.data.gangQuest[1].items[1].progress, 0);
    EXPECT_EQ(game.roster.allPrisoners[kWithGoal].personalQuest->items[1].progress, 0);
}

TEST_F(RecordTest, NewGameShopsHoldOneOfEachAtTheirPrices) {
    setupCharacter(game, kPlain);
    // One inner list per shop, in shelf order. The outer vector counts from 0 and gangItems from
    // 1, hence the shop - 1 below.
    const std::vector<std::vector<std::pair<std::string, double>>> expected = {
        {{"spike", 25}, {"dart", 50}, {"dagger", 90}, {"knife", 200}, {"toothBrush", 9}, {"dunmarShoe", 1000}},
        {{"pillSick", 70}, {"pillSleep", 170}, {"pillDiarrhea", 50}, {"pillHeal", 130}, {"mirror", 15}, {"luckyBall", 2500}},
        {{"apple", 8}, {"coffee", 16}, {"bread", 7}, {"candy", 3}, {"donuts", 25}, {"meat", 20}, {"pellit", 1000}},
        {{"diy", 18}, {"chemical", 35}, {"chisel", 70}, {"wrench", 250}, {"wireCutter", 270}, {"sunGlasses", 1000}},
    };
    ASSERT_EQ(game.data.gangItems.size(), 4);
    for (int shop = 1; shop <= 4; ++shop) {
        OneList<ShopRow> rows;
        for (const auto& [item, price] : expected[static_cast<std::size_t>(shop - 1)]) rows.push_back({item, 1, price});
        EXPECT_EQ(game.data.gangItems[shop], rows) << "shop " << shop;
    }
}

// A roster with 14 mobsters (two of them leaders), an empty goldCoin gang and
// the remaining prisoners gangless.
class RosterDraw : public RecordTest {
protected:
    // The base fixture is constructed first, so game already exists here. Gangs and leader flags
    // are cleared for the whole roster before the new ones are set; otherwise loaded mobsters
    // would add to the 14 numbered 30 to 43.
    RosterDraw() {
        for (auto& prisoner : game.roster.allPrisoners) {
            prisoner.charInfos.gang.clear();
            prisoner.charInfos.leader = false;
        }
        for (int n = 30; n <= 43; ++n) game.roster.allPrisoners[n].charInfos.gang = "mobsters";
        game.roster.allPrisoners[40].charInfos.leader = true;
        game.roster.allPrisoners[42].charInfos.leader = true;
        // 31, 43 and 35 are mobsters, 50 is gangless and 101 lies outside the numbers that are
        // drawn. The -5 shows that a negative relation counts as related too.
        game.roster.allPrisoners[kPlain].relation = {{31, 10}, {43, 20}, {50, 5}, {101, 5}, {35, -5}};
    }
};

TEST_F(RosterDraw, KeepsTenOfAGangPresentWithTheRelatedInFront) {
    // The sizes and the front three must hold whatever the seed; only the other places may vary.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        game.random.seed(seed);
        setupCharacter(game, kPlain);
        const OneList<int>& mobsters = game.data.sortPpl.at("mobsters");
        const OneList<int>& waiting = game.data.waitingListPpl.at("mobsters");
        ASSERT_EQ(mobsters.size(), 10);
        ASSERT_EQ(waiting.size(), 4);
        EXPECT_EQ(mobsters[1], 35);  // the related prisoner listed last stands first
        EXPECT_EQ(mobsters[2], 43);
        EXPECT_EQ(mobsters[3], 31);
        // Ten present and four waiting make 14 distinct numbers only if nobody is in both lists or
        // lost.
        std::set<int> all(mobsters.begin(), mobsters.end());
        all.insert(waiting.begin(), waiting.end());
        EXPECT_EQ(all.size(), 14u);

        const auto& members = mobsters.vector();
        const auto leader = std::find_if(members.begin(), members.end(), [](int n) { return n == 40 || n == 42; });
        // The expected leader is whichever of 40 and 42 stands first among those present. When
        // both are waiting, the front member, 35, leads instead.
        EXPECT_EQ(game.data.gangleader.at("mobsters"), leader != members.end() ? *leader : 35) << seed;
    }
}

TEST_F(RosterDraw, AGangWithoutMembersGetsNoLeader) {
    setupCharacter(game, kPlain);
    // An empty gang still has its list in sortPpl, but no entry in gangleader. Code that looks up
    // a leader must check the list first.
    EXPECT_TRUE(game.data.sortPpl.at("goldCoin").empty());
    EXPECT_FALSE(game.data.gangleader.contains("goldCoin"));
    EXPECT_EQ(game.data.gangleader.size(), 1u);
}

TEST_F(RosterDraw, SplitsTwentyGanglessIntoTwoCrowdsAndQueuesTheRest) {
    setupCharacter(game, kPlain);
    const GameData& data = game.data;
    const OneList<int>& others = data.sortPpl.at("others");
    ASSERT_EQ(others.size(), 20);
    // Of 100 prisoners, 14 are mobsters, one is the player and 20 stand present, which leaves 65
    // waiting.
    EXPECT_EQ(data.waitingListPpl.at("others").size(), 100 - 14 - 1 - 20);
    EXPECT_TRUE(holds(others, 50));  // related gangless inmates start present
    // The crowds are consecutive slices of "others": the first ten, then the rest, in the same
    // order.
    EXPECT_EQ(data.sortPpl.at("others1").vector(), std::vector<int>(others.begin(), others.begin() + 10));
    EXPECT_EQ(data.sortPpl.at("others2").vector(), std::vector<int>(others.begin() + 10, others.end()));

    const std::vector<int> all = everyRosterEntry(data);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), all.size()) << "nobody is drawn twice";
    EXPECT_EQ(all.size(), 99u);  // 1 to 100 but the player, and 101, 102 nowhere
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](int n) { return n > 100 || n == kPlain; }), 0);
}

TEST_F(RosterDraw, FewGanglessAllStandInTheFirstCrowd) {
    for (auto& prisoner : game.roster.allPrisoners) prisoner.charInfos.gang = "heartBreakers";
    // Six prisoners are made gangless and one of them is the player, so five remain. That is too
    // few to spill into the second crowd or the waiting list.
    for (int n : {11, 12, 13, 14, 15, 16}) game.roster.allPrisoners[n].charInfos.gang.clear();
    setupCharacter(game, 11);
    EXPECT_EQ(game.data.sortPpl.at("others").size(), 5);
    EXPECT_EQ(game.data.sortPpl.at("others1").size(), 5);
    EXPECT_TRUE(game.data.sortPpl.at("others2").empty());
    EXPECT_TRUE(game.data.waitingListPpl.at("others").empty());
    EXPECT_EQ(game.data.sortPpl.at("heartBreakers").size(), 10);
}

TEST_F(RecordTest, EveryPrisonerOfTheRosterCanStartSaveAndReload) {
    for (int prisoner = 1; prisoner <= game.roster.allPrisoners.size(); ++prisoner) {
        setupCharacter(game, prisoner);
        const GameData& data = game.data;
        for (const auto& gang : kGangs) {
            EXPECT_LE(data.sortPpl.at(gang).size(), 10) << prisoner << " " << gang;
            // The leader is looked up only for a gang with members, because at() throws when the
            // gang has no entry.
            if (!data.sortPpl.at(gang).empty()) {
                const int leader = data.gangleader.at(gang);
                EXPECT_TRUE(holds(data.sortPpl.at(gang), leader));
                EXPECT_EQ(game.roster.allPrisoners[leader].charInfos.gang, gang);
            }
            for (const auto& [who, value] : game.roster.allPrisoners[prisoner].relation) {
                const bool ofThisGang = who != prisoner && game.roster.allPrisoners[who].charInfos.gang == gang;
                // Reads as "if of this gang, then present". Together with the limit of ten, a
                // template related to more than ten members of one gang cannot pass.
                EXPECT_TRUE(!ofThisGang || holds(data.sortPpl.at(gang), who)) << prisoner << " relation " << who;
            }
        }
        EXPECT_LE(data.sortPpl.at("others").size(), 20);
        EXPECT_EQ(data.sortPpl.at("others1").size() + data.sortPpl.at("others2").size(), data.sortPpl.at("others").size());
        const std::vector<int> all = everyRosterEntry(data);
        EXPECT_FALSE(std::count(all.begin(), all.end(), prisoner)) << prisoner;
        EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), all.size()) << prisoner;

        // Asserted, since reloading means nothing when the save failed. The comparison below
        // covers the whole record, so a field that the format drops or alters shows up as a
        // difference.
        ASSERT_TRUE(saveGameData(game)) << prisoner;
        const auto reloaded = loadGameData(game);
        ASSERT_TRUE(reloaded.has_value()) << prisoner;
        EXPECT_EQ(*reloaded, data) << prisoner;
    }
}

}  // namespace
}  // namespace game::test
