// The changes an outcome card applies, on the records alone.
#include "game/rules/logic/outcome_changes.h"
#include "game/rules/tables/game_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "game/rules/tables/roster.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

class OutcomeChangesTest : public NewGameTest {
protected:
    // Applies the list strictly in order, so each change works on what the one before it left. The
    // results are dropped; the relation tests need them and call applyOutcomeChange themselves.
    void apply(std::vector<OutcomeChange> changes) {
        for (const OutcomeChange& change : changes) applyOutcomeChange(game, change);
    }
};

// One starting value for all three needs, the amounts applied one after another, and the value the
// changed need must end on.
struct NeedCase {
    int start;
    std::vector<double> amounts;
    int expected;
};

// The order of the amounts matters because the limit is applied after each one. 80 + 50 is cut to
// 100 and then falls to 70, where limiting only the sum would give 100; 10 - 30 stops at 0, so + 5
// gives 5.
TEST_F(OutcomeChangesTest, NeedsAreClampedAfterEachCard) {
    const std::vector<NeedCase> cases{
        {80, {50, -30}, 70},
        {80, {-30, 50}, 100},
        {10, {-30, 5}, 5},
        {100, {0}, 100},
    };
    const std::vector<std::string> needs{"happiness", "energy", "health"};
    for (const NeedCase& c : cases) {
        // Positions count from 1 as in OneList, while the vector of names counts from 0, hence the
        // - 1 below.
        for (int position = 1; position <= 3; ++position) {
            data().stats = {c.start, c.start, c.start};
            for (double amount : c.amounts) apply({StatChange{needs[position - 1], amount}});
            // The whole list is compared, so a change that also touched one of the other two needs
            // would fail here.
            OneList<int> expected{c.start, c.start, c.start};
            expected[position] = c.expected;
            EXPECT_EQ(data().stats, expected) << needs[position - 1] << " from " << c.start;
        }
    }
}

// Money and respect may go below zero (10 - 25 = -15, 5 - 9 = -4) and a characteristic may pass
// 100 (3 + 200 = 203). The card's key "int" lands in the field intel.
TEST_F(OutcomeChangesTest, MoneyRespectAndCharacteristicsHaveNoBounds) {
    data().money = 10;
    data().gangRespect = 5;
    data().charStats.intel = 3;
    apply({StatChange{"money", -25}, StatChange{"gangRespect", -9}, StatChange{"int", 200}, StatChange{"luck", -2}});
    EXPECT_EQ(data().money, -15);
    EXPECT_EQ(data().gangRespect, -4);
    EXPECT_EQ(data().charStats.intel, 203);
    // Luck is not set above, so the expected value is taken from the prisoner the game was started
    // with.
    EXPECT_EQ(data().charStats.luck, game.roster.prisoner(kPlainPrisoner).charStats.luck - 2);
}

// The row receives the fame after clamping, not the amount of the card: 90 + 20 is held at 100 and
// the row shows 100, then 100 - 150 stops at 0 and the row goes back to 0.
TEST_F(OutcomeChangesTest, FameIsClampedAndSetOnThePersonalFameRows) {
    data().gangQuest = {QuestEntry{.category = "personal", .items = {{"fame", 100, 0, "count"}}}};
    data().fame = 90;
    apply({StatChange{"fame", 20}});
    EXPECT_EQ(data().fame, 100);
    EXPECT_EQ(data().gangQuest[1].items[1].progress, 100);
    apply({StatChange{"fame", -150}});
    EXPECT_EQ(data().fame, 0);
    EXPECT_EQ(data().gangQuest[1].items[1].progress, 0);
}

// Both keys at the top must leave the whole record equal, not just the skills.
TEST_F(OutcomeChangesTest, ItemsGoUpAndDownAndASkillCardAddsNothing) {
    const GameData before = data();
    apply({StatChange{"newSkill", 0}, StatChange{"nothing", 0}});
    EXPECT_EQ(data(), before);
    apply({StatChange{"coin", 3}, StatChange{"coin", -1}});
    // The two coin changes share a single new entry, 3 - 1 = 2, at the end of the list; this
    // counts on a starting inventory without coins.
    ASSERT_EQ(data().inventory.size(), before.inventory.size() + 1);
    EXPECT_EQ(data().inventory[data().inventory.size()].count, 2);
}

struct RelationCase {
    RelationChange change;
    int start;
    int expectedAfter;
};

// Relations run from -100 to 100: 30 - 200 is held at -100 and 10 + 150 at 100, while -5 + 20 = 15
// passes unchanged.
TEST_F(OutcomeChangesTest, RelationsStayWithinBoundsAndReportTheirOldValue) {
    const std::vector<RelationCase> cases{
        {{.kind = RelationKind::prisoner, .number = 30, .delta = -200}, 30, -100},
        {{.kind = RelationKind::guards, .number = 2, .delta = 150}, 10, 100},
        {{.kind = RelationKind::gang, .name = "goldCoin", .delta = 20}, -5, 15},
        {{.kind = RelationKind::outsider, .name = "mum", .delta = -7}, 40, 33},
    };
    // The entry has to exist first, because the lookup below uses at() and an outsider without an
    // entry is refused.
    data().outsider["mum"] = 0;
    for (const RelationCase& c : cases) {
        // Returns a reference to the stored relation, so the same lookup sets the start and reads
        // the result. The outsider case leaves the switch for the return below it.
        const auto stored = [&]() -> int& {
            switch (c.change.kind) {
            case RelationKind::prisoner: return data().relationPrisoner[c.change.number];
            case RelationKind::guards: return data().relationGuards[c.change.number];
            case RelationKind::gang: return data().gangRelation[game.table.gangNumber(c.change.name)];
            case RelationKind::outsider: break;
            }
            return data().outsider.at(c.change.name);
        };
        stored() = c.start;
        const AppliedRelation applied = applyOutcomeChange(game, c.change);
        EXPECT_TRUE(applied.known);
        EXPECT_EQ(applied.before, c.start);
        EXPECT_EQ(applied.after, c.expectedAfter);
        EXPECT_EQ(stored(), c.expectedAfter);
    }
}

// Prisoner 0 counts as unknown because the numbers start at 1. Comparing the whole record also
// shows that no entry for "nobody" was created on the way.
TEST_F(OutcomeChangesTest, ARelationThatDoesNotExistChangesNothing) {
    const GameData before = data();
    for (const RelationChange& change : {RelationChange{.kind = RelationKind::gang, .name = "nobody", .delta = 5},
                                         RelationChange{.kind = RelationKind::outsider, .name = "nobody", .delta = 5},
                                         RelationChange{.kind = RelationKind::prisoner, .number = 0, .delta = 5}})
        EXPECT_FALSE(applyOutcomeChange(game, change).known);
    EXPECT_EQ(data(), before);
}

// An award removes the title from the queue if it waits there, and "titles_never" is awarded
// although it was never queued. Each one joins both the game's titles and the history, and a
// personal row with the title's key counts up to 1.
TEST_F(OutcomeChangesTest, ATitleIsAwardedCountedAndTakenFromTheQueueAlone) {
    data().newTitles = {"titles_a", "titles_b"};
    data().gangQuest = {QuestEntry{.category = "personal", .items = {{"titles_b", 1, 0, "count"}}}};
    apply({TitleAward{"titles_b"}, TitleAward{"titles_never"}});
    EXPECT_EQ(data().newTitles, (OneList<std::string>{"titles_a"}));
    EXPECT_EQ(data().titles, (OneList<std::string>{"titles_b", "titles_never"}));
    EXPECT_EQ(game.history.titles, (OneList<std::string>{"titles_b", "titles_never"}));
    EXPECT_EQ(data().gangQuest[1].items[1].progress, 1);
}

// The needs are clamped here too: 95 + 10 stops at 100 and 5 - 10 at 0. Fame is passed in as well
// and must stay as it was.
TEST_F(OutcomeChangesTest, ChangeStatValueMovesNeedsAndMoneyOnly) {
    data().stats = {50, 95, 5};
    data().money = 0;
    const GameData before = data();
    changeStatValue(data(), "energy", 10);
    changeStatValue(data(), "health", -10);
    changeStatValue(data(), "money", 7);
    changeStatValue(data(), "fame", 7);
    EXPECT_EQ(data().stats, (OneList<int>{50, 100, 0}));
    EXPECT_EQ(data().money, 7);
    EXPECT_EQ(data().fame, before.fame);
}

}  // namespace
}  // namespace game::test
