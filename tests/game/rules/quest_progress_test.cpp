/*
 * Checks how actions advance quests and when a quest counts as complete. updateGangQuestItems
 * reports an action on a target and moves the rows that match both; updateQuestItems reports a
 * value by key and moves the rows of personal quests. checkIfGangQuestComplete then judges one
 * quest by its number, from its flag if it has one and otherwise from its rows, some of which look
 * at the current state of the game instead of a stored progress. Most tests put a quest in place
 * through accept, report actions, and ask complete() before and after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/rules/logic/checks.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/tables/quest_catalogue.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

class QuestProgressTest : public NewGameTest {
protected:
    // The quest built and made the only active one.
    QuestEntry& accept(const std::string& category, const std::string& id) {
        // A failed build is reported but does not stop the test, so an empty quest is stored below
        // to keep entry 1 valid for the reference.
        std::optional<QuestEntry> quest = createGangQuest(game, category, id);
        EXPECT_TRUE(quest) << id;
        data().gangQuest = {quest.value_or(QuestEntry{})};
        // The reference points into the list and must not be used after the next accept, which
        // replaces the contents.
        return data().gangQuest[1];
    }
    // Judges entry 1, the one that accept fills.
    bool complete() { return checkIfGangQuestComplete(game, 1); }
};

constexpr int kRowTarget = -1;  // the id of the quest's row 1
constexpr int kAnyone = 57;     // an inmate that a quest open to anyone does not name

// One quest with the action that completes it. Values starting with "@", and kRowTarget, are
// looked up in the built quest or the player's record, since they are not known before.
struct ActionCase {
    std::string id;
    std::string kind;  // "@job": the player's job
    int targetId;
    std::string action;  // "@row2": the action of the quest's row 2 (food forms)
    // The number of calls that completes the quest, so also the goal of its counting row.
    int times;
};

const std::vector<ActionCase> kActionCases = {
    {"dead", "prisoner", kRowTarget, "dead", 1},
    {"kill", "prisoner", kRowTarget, "kill", 1},
    {"assassinate", "prisoner", kRowTarget, "assassinate", 1},
    {"beatUp", "prisoner", kRowTarget, "beatUp", 1},
    {"beatUpGuards", "guards", kRowTarget, "beatUp", 1},
    {"blameSolitary", "prisoner", kRowTarget, "solitary", 1},
    {"extort", "prisoner", kRowTarget, "extort", 1},
    {"extort3", "prisoner", kAnyone, "extort", 3},
    {"bully", "prisoner", kRowTarget, "bully", 1},
    {"bully3", "prisoner", kAnyone, "bully", 3},
    {"takeFood", "prisoner", kRowTarget, "@row2", 1},
    {"takeFood3", "prisoner", kAnyone, "@row2", 3},
    {"offerFood", "prisoner", kRowTarget, "@row2", 1},
    {"jokeShower", "prisoner", kRowTarget, "jokes", 1},
    {"stealLocation", "@job", 0, "steal", 1},
    {"stealPeople", "prisoner", kRowTarget, "steal", 1},
    {"message", "prisoner", kRowTarget, "message", 1},
    {"package", "guards", kRowTarget, "package", 1},
    {"packageDoc", "guards", 10, "package", 1},
    {"messageWarden", "guards", 11, "message", 1},
    {"confessKill", "guards", 3, "confessKill", 1},
    {"confessSteal", "guards", 1, "confessSteal", 1},
    {"solitary", "solitary", 0, "write", 1},
    {"watchTV", "", 0, "watchTV", 3},
    {"joinBoxing", "boxing", 0, "apply", 1},
    {"joinWinBoxing", "boxing", 0, "winner", 1},
    {"applyBoxing", "roofTop", 0, "boxing", 1},
    {"loseBoxing", "boxing", 0, "injured", 1},
};

TEST_F(QuestProgressTest, EveryActionQuestIsCompletedByItsCalls) {
    for (const ActionCase& c : kActionCases) {
        SCOPED_TRACE(c.id);
        // Each accept replaces the last quest, so no progress carries over from one case to the
        // next.
        QuestEntry& quest = accept(c.id == "applyBoxing" ? "boxing" : "commonJobs", c.id);
        const std::string kind = c.kind == "@job" ? data().job : c.kind;
        const int id = c.targetId == kRowTarget ? quest.items[1].value : c.targetId;
        const std::string action = c.action == "@row2" ? quest.items[2].key : c.action;
        // Television has no target row, so its counter comes first.
        const int progressRow = c.id == "watchTV" ? 1 : 2;

        // Another target of a quest that names one, another action, or
        // another kind of target counts nothing; television counts anywhere.
        updateGangQuestItems(game, kind, id, "noSuchAction");
        if (c.id != "watchTV") {
            // A target of 0 accepts anyone, so there the next number would rightly count and is
            // left out.
            if (quest.items[1].value != 0) updateGangQuestItems(game, kind, id + 1, action);
            updateGangQuestItems(game, "elsewhere", id, action);
        }
        EXPECT_EQ(data().gangQuest[1].items[progressRow].progress, 0);

        for (int time = 1; time <= c.times; ++time) {
            // Asked before every call, so a quest that completed too early, such as extort3 after
            // two, would be caught.
            EXPECT_FALSE(complete()) << "before call " << time;
            updateGangQuestItems(game, kind, id, action);
        }
        EXPECT_TRUE(complete());
        // Progress stays at the goal: a fourth extortion leaves extort3 at 3.
        updateGangQuestItems(game, kind, id, action);  // a complete quest is skipped
        EXPECT_EQ(data().gangQuest[1].items[progressRow].progress, c.times);
    }
}

// The action is reported with the right target and key and still changes nothing; only progress
// set directly fills these rows. For the bribed boxer 17 of 18 is not enough and 18 is.
TEST_F(QuestProgressTest, BarQuestsFillOnlyThroughTheirBar) {
    for (const char* id : {"social", "bribeGuard", "bribeBoxer"}) {
        SCOPED_TRACE(id);
        QuestEntry& quest = accept("commonJobs", id);
        // bribeBoxer alternates its forms, so if the coffee came up one more build gives the bar.
        // The assignment replaces the quest in place and the reference stays good.
        if (quest.items[2].key == "druggedCoffee") quest = *createGangQuest(game, "commonJobs", id);
        const QuestRow target = quest.items[1];
        updateGangQuestItems(game, target.key, target.value, quest.items[2].key);
        EXPECT_FALSE(complete());
        quest.items[2].progress = quest.items[2].value - 1;
        EXPECT_FALSE(complete());
        quest.items[2].progress = quest.items[2].value;
        EXPECT_TRUE(complete());
    }
    QuestEntry& coffee = accept("commonJobs", "bribeBoxer");
    // The same step the other way round: the coffee form is an ordinary action and completes with
    // one call.
    if (coffee.items[2].key != "druggedCoffee") coffee = *createGangQuest(game, "commonJobs", "bribeBoxer");
    updateGangQuestItems(game, "boxer2", 0, "druggedCoffee");
    EXPECT_TRUE(complete());
}

// The first quest names its victim and the second accepts anyone. The extortion of the victim
// counts for both, that of his neighbour only for the second, which ends at 2 against 1.
TEST_F(QuestProgressTest, TwoOpenQuestsAdvanceOnTheSameAction) {
    data().gangQuest = {*createGangQuest(game, "gangJobs", "extort"), *createGangQuest(game, "gangJobs", "extort3")};
    const int victim = data().gangQuest[1].items[1].value;
    updateGangQuestItems(game, "prisoner", victim, "extort");
    EXPECT_EQ(data().gangQuest[1].items[2].progress, 1);
    EXPECT_EQ(data().gangQuest[2].items[2].progress, 1);
    updateGangQuestItems(game, "prisoner", victim + 1, "extort");
    EXPECT_EQ(data().gangQuest[1].items[2].progress, 1);
    EXPECT_EQ(data().gangQuest[2].items[2].progress, 2);
}

// A flag that is present overrules the rows in both directions: gangRank stays open although its
// row passes, and watchTV stays open at 3 of 3.
TEST_F(QuestProgressTest, TheFlagDecidesAlone) {
    QuestEntry& rank = accept("gangJobs", "gangRank");
    EXPECT_FALSE(complete());  // its only row is a target row, which passes
    rank.isComplete = true;
    EXPECT_TRUE(complete());
    QuestEntry& watch = accept("commonJobs", "watchTV");
    watch.items[1].progress = 3;
    watch.isComplete = false;
    EXPECT_FALSE(complete());
}

// Nothing is remembered once the goal is reached: 3 gossip complete the quest and giving one away
// opens it again.
TEST_F(QuestProgressTest, CollectingIsJudgedOnTheCurrentInventory) {
    QuestEntry& quest = accept("snitchJobs", "snitchAll1");  // 3 gossip
    addInventory(game, "gossip", 2);
    EXPECT_FALSE(complete());
    addInventory(game, "gossip", 1);
    EXPECT_TRUE(complete());
    addInventory(game, "gossip", -1);
    EXPECT_FALSE(complete());
    quest.items = {{"gossip", 0}, {"guards", 4}};
    EXPECT_TRUE(complete());  // nothing to hand in, a staff row passes

    // The inventory is kept across accept, so with the two gossip left from above there are now
    // four.
    accept("snitchJobs", "snitchGang");  // its gang row has count 0
    addInventory(game, "gossip", 2);
    EXPECT_TRUE(complete());
}

// An empty list, number 0 and a number past the end all answer false instead of reading an entry
// that is not there.
TEST_F(QuestProgressTest, NoQuestThereIsIncomplete) {
    data().gangQuest.clear();
    EXPECT_FALSE(checkIfGangQuestComplete(game, 1));
    accept("commonJobs", "watchTV");
    EXPECT_FALSE(checkIfGangQuestComplete(game, 0));
    EXPECT_FALSE(checkIfGangQuestComplete(game, 2));
}

// A goal row with the smallest change to the game that should make it pass.
struct GoalCase {
    const char* name;
    QuestRow row;
    std::function<void(Game&)> makePass;
};

// Every row keeps its progress at 0, so passing can only come from the state of the game. In some
// kinds the key selects what is read, as "doctor" does relationGuards[10]; in others the value
// does: escapeTeam wants a team of 2, while escapeWith wants inmate 44 in it.
const std::vector<GoalCase> kGoalCases = {
    {"skill", {"chess", 1, 0, "skill"}, [](Game& g) { g.data.charInfos.skills.push_back("chess"); }},
    {"pet", {"petRat", 1, 0, "pet"}, [](Game& g) { g.data.pets.push_back("petRat"); }},
    {"pets allowed", {"petsAllowed", 1, 0, "petsAllowed"}, [](Game& g) { g.data.petsAllowed = true; }},
    {"skill count", {"skills", 4, 0, "skillAmt"},
     [](Game& g) { g.data.charInfos.skills = {"a", "b", "c", "d"}; }},
    {"title", {"titles_thief", 1, 0, "title"}, [](Game& g) { g.data.titles.push_back("titles_thief"); }},
    {"continued games", {"loadGame", 3, 0, "loadGame"}, [](Game& g) { g.data.myRecord.loadGame = 3; }},
    {"doctor", {"doctor", 80, 0, "relation"}, [](Game& g) { g.data.relationGuards[10] = 80; }},
    {"wife", {"wife", 90, 0, "relation"}, [](Game& g) { g.data.outsider["wife"] = 90; }},
    {"money", {"money", 5000, 0, "money"}, [](Game& g) { g.data.money = 5000; }},
    {"gambling", {"gamble", 700, 0, "gambleWinAmt"}, [](Game& g) { g.data.myRecord.gambleWinAmt = 700; }},
    {"cell", {"cell3", 1, 0, "cellType"}, [](Game& g) { g.data.myCellType = "cell3"; }},
    {"items", {"coin", 5, 0, "items"}, [](Game& g) { addInventory(g, "coin", 5); }},
    {"escape team", {"team", 2, 0, "escapeTeam"}, [](Game& g) { g.data.escapeTeam = {4, 5}; }},
    {"escape with", {"with", 44, 0, "escapeWith"}, [](Game& g) { g.data.escapeTeam = {44}; }},
    {"betrayed", {"betray", 44, 0, "betrayed"}, [](Game& g) { g.data.abandoned = OneList<int>{44}; }},
};

TEST_F(QuestProgressTest, EveryGoalRowKind) {
    for (const GoalCase& c : kGoalCases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, or the money or skills given earlier could let a later row
        // pass by itself.
        startNewGame(game, kPlainPrisoner);
        data().gangQuest = {QuestEntry{.category = "personal", .items = {c.row}, .cannotCancel = true}};
        // Makes sure that the cell3 goal starts unfulfilled, whatever cell the new game gives.
        data().myCellType = "cell1";
        EXPECT_FALSE(complete());
        c.makePass(game);
        EXPECT_TRUE(complete());
    }
}

// Guards the table above against gaps: a kind added to kGoalRowKinds without a case makes the sets
// differ. countDown is put in by hand because it has its own test below.
TEST(GoalRowKinds, EveryKnownKindIsTestedAbove) {
    std::set<std::string> tested{"countDown"};
    for (const GoalCase& c : kGoalCases) tested.insert(*c.row.kind);
    EXPECT_EQ(tested, std::set<std::string>(kGoalRowKinds.begin(), kGoalRowKinds.end()));
}

// These rows set no real condition: a relation to the mother is not judged, an item goal of 0 is
// already met, and an unknown kind does not block the quest.
TEST_F(QuestProgressTest, GoalRowsThatAlwaysPass) {
    for (const QuestRow& row : {QuestRow{"mum", 100, 0, "relation"}, QuestRow{"coin", 0, 0, "items"},
                                QuestRow{"anything", 9, 0, "noSuchKind"}}) {
        data().gangQuest = {QuestEntry{.category = "personal", .items = {row}}};
        EXPECT_TRUE(complete()) << row.key;
    }
    data().gangQuest = {QuestEntry{.category = "personal", .items = {{"gf", 1, 0, "relation"}}}};
    data().outsider.erase("gf");
    EXPECT_FALSE(complete());  // a girlfriend not known fails
}

// Without the last argument a value is added, so jokes reach 2; with true it replaces the old one,
// so fame ends at 20 and not 50.
TEST_F(QuestProgressTest, PersonalCountersAddSetAndCountDown) {
    data().gangQuest = {
        QuestEntry{.category = "personal",
                   .items = {{"days", 5, 0, "countDown"}, {"jokes", 3, 0, "count"}, {"fame", 50, 0, "count"}}},
        QuestEntry{.category = "gangJobs", .items = {{"prisoner", 0}, {"jokes", 1, 0}}},
    };
    updateQuestItems(game, "jokes", 1);
    updateQuestItems(game, "jokes", 1);
    updateQuestItems(game, "fame", 30, true);
    updateQuestItems(game, "fame", 20, true);
    updateQuestItems(game, "days", 3);
    const QuestEntry& goal = data().gangQuest[1];
    EXPECT_EQ(goal.items[2].progress, 2);
    EXPECT_EQ(goal.items[3].progress, 20);
    EXPECT_EQ(goal.items[1].value, 8);  // a count-down moves its goal
    EXPECT_EQ(goal.items[1].progress, 0);
    EXPECT_EQ(data().gangQuest[2].items[2].progress, 0);  // board quests are not personal
}

// The fields swap roles in a count-down: value runs up and progress holds the limit. 10 against 10
// still passes, 11 does not, and the request to set the value to 1 is treated as adding 1.
TEST_F(QuestProgressTest, ACountDownPassesWhileItsLimitHolds) {
    data().gangQuest = {QuestEntry{.category = "personal", .items = {{"days", 0, 10, "countDown"}}}};
    updateQuestItems(game, "days", 10);
    EXPECT_TRUE(complete());
    updateQuestItems(game, "days", 1, true);  // a count-down always adds
    EXPECT_EQ(data().gangQuest[1].items[1], (QuestRow{"days", 11, 10, "countDown"}));
    EXPECT_FALSE(complete());
}

// The "dead" row under a named inmate has no kind, so the general kill count passes it by and
// reaches only the row of kind "count". A report that names inmate 12 then completes the first
// quest, which shows that targeted reports reach personal quests too.
TEST_F(QuestProgressTest, KillsOfOneInmateCountOnlyThroughHisTarget) {
    data().gangQuest = {QuestEntry{.category = "personal", .items = {{"prisoner", 12}, {"dead", 1, 0}}},
                        QuestEntry{.category = "personal", .items = {{"dead", 5, 0, "count"}}}};
    updateQuestItems(game, "dead", 4, true);
    EXPECT_EQ(data().gangQuest[1].items[2].progress, 0);
    EXPECT_EQ(data().gangQuest[2].items[1].progress, 4);
    updateGangQuestItems(game, "prisoner", 12, "dead");
    EXPECT_EQ(data().gangQuest[1].items[2].progress, 1);
    EXPECT_TRUE(checkIfGangQuestComplete(game, 1));
}

}  // namespace
}  // namespace game::test
