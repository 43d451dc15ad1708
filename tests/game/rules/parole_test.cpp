// The hearing's witnesses and the verdict, on the records alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/rules/logic/parole.h"
#include "game/rules/tables/texts.h"

namespace game {
namespace {

// The hours are averaged over one day less than this, so nine days: 36 hours make 4 and 27 make 3.
constexpr int kCountdown = 10;

class ParoleRules : public ::testing::Test {
protected:
    // The body runs after both members are built, so the tests start from the same record that
    // reset() gives between cases.
    ParoleRules() { reset(); }
    // The lists get their full length with neutral relations, because the tests and the rules
    // index them directly, from 1. The head number 9 marks which entry of relationPrisoner is the
    // player himself.
    void reset() {
        data = {};
        data.relationGuards = OneList<int>(14, 0);
        data.relationPrisoner = OneList<int>(102, 0);
        data.gangRelation = OneList<int>(5, 0);
        data.charInfos.head = 9;
    }
    // Hears step n on the present record; nothing is stored, so a test changes data and calls it
    // again.
    ParoleTestimony step(int n) const { return paroleTestimony(data, texts, n, kCountdown); }
    // Builds the expected line from the loaded texts, so a reworded text does not break the tests.
    std::string noted(const std::string& score) const { return fill(texts.text("parole", "noted"), "888", score); }
    std::string adjusted(const std::string& score) const { return fill(texts.text("parole", "adjust"), "888", score); }
    // Looks for an exact text among all lines; it proves neither the order nor who speaks.
    bool says(const ParoleTestimony& t, const std::string& text) const {
        for (const ParoleLine& line : t.lines)
            if (line.text == text) return true;
        return false;
    }

    Texts texts = Texts::load(std::filesystem::path(QUARNEL_DATA_DIR) / "content", "en");
    GameData data;
};

// The witness speaks the rounded average, but the score stops at 4: 41 / 9 is 4.56, spoken as 5
// and scored 4. 13 / 9 = 1.44 rounds down to 1 and 14 / 9 = 1.56 up to 2.
TEST_F(ParoleRules, WorkIsTheAverageOfTheCountdownsDaysButTheFirstCappedAtFour) {
    struct Case {
        double hours;
        int spoken;
        int score;
    };
    for (const Case c : {Case{13, 1, 1}, Case{41, 5, 4}, Case{0, 0, 0}, Case{14, 2, 2}}) {
        SCOPED_TRACE(c.hours);
        data.paroleWorkingHour = c.hours;
        const ParoleTestimony t = step(1);
        EXPECT_EQ(t.witness, 1);
        EXPECT_EQ(t.arrival.who, ParoleSpeaker::witness);
        EXPECT_EQ(t.arrival.text, fill(texts.text("parole1", 1), "888", c.spoken));
        EXPECT_EQ(t.score, c.score);
    }
}

TEST_F(ParoleRules, TheWitnessRelationMovesEachScoreWithinItsBounds) {
    // Each step reads its own field, named beside it, and the rest stay at their neutral values.
    // The relation is that of the step's witness.
    struct Case {
        const char* name;
        int step;
        double hours = 0;      // step 1
        int solitary = 0;      // step 4
        int enemies = 0;       // step 5
        bool inGang = false;   // step 2
        int beatGuard = 0;     // step 3
        int relation;
        int score;
    };
    // The same relation does not move every step alike. At 60 a friend already lifts work from 2
    // to 3, while a gang member gets nothing at 99 and one point at 100. At -50 work falls from 4
    // to 0, but a player without enemies keeps 1.
    const Case cases[] = {
        {"work 4 with a best friend: no bonus", 1, 36, 0, 0, false, 0, 100, 4},
        {"work 3 with a best friend: capped at 4", 1, 27, 0, 0, false, 0, 100, 4},
        {"work 2 with a friend", 1, 18, 0, 0, false, 0, 60, 3},
        {"work 4 with an enemy: nothing", 1, 36, 0, 0, false, 0, -50, 0},
        {"work 0 with an enemy stays 0", 1, 0, 0, 0, false, 0, -100, 0},
        {"work 2 disliked", 1, 18, 0, 0, false, 0, -10, 1},
        {"no gang, enemy witness", 2, 0, 0, 0, false, 0, -40, 0},
        {"no gang, disliked", 2, 0, 0, 0, false, 0, -1, 1},
        {"no gang, neutral", 2, 0, 0, 0, false, 0, 0, 2},
        {"in a gang, best friend", 2, 0, 0, 0, true, 0, 100, 1},
        {"in a gang, friend is not enough", 2, 0, 0, 0, true, 0, 99, 0},
        {"never beat a guard, neutral", 3, 0, 0, 0, false, 0, 20, 2},
        {"beat a guard, best friend", 3, 0, 0, 0, false, 2, 100, 1},
        {"3 stays, friend", 4, 0, 3, 0, false, 0, 60, 2},
        {"3 stays, best friend", 4, 0, 3, 0, false, 0, 100, 2},
        {"5 stays, best friend", 4, 0, 5, 0, false, 0, 100, 2},
        {"1 stay, enemy", 4, 0, 1, 0, false, 0, -40, 0},
        {"2 enemies, best friend", 5, 0, 0, 2, false, 0, 100, 3},
        {"4 enemies, best friend", 5, 0, 0, 4, false, 0, 100, 3},
        {"4 enemies, enemy witness", 5, 0, 0, 4, false, 0, -50, 0},
        {"no enemy, enemy witness", 5, 0, 0, 0, false, 0, -50, 1},
        {"6 enemies, disliked: stays 0", 5, 0, 0, 6, false, 0, -5, 0},
    };
    // Indexed by step, with entry 0 unused. The order is not that of the guards: step 5 is heard
    // by guard 2.
    constexpr int kWitnessOfStep[] = {0, 1, 3, 4, 5, 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so whatever the last one set has to go first.
        reset();
        data.paroleWorkingHour = c.hours;
        data.myRecord.solitary = c.solitary;
        data.myRecord.beatGuard = c.beatGuard;
        data.charInfos.gang = c.inGang ? "mobsters" : "";
        // A relation of -40 makes an enemy. At most six are needed, so they stay below number 9,
        // the player's own entry, which would not be counted.
        for (int n = 1; n <= 102; ++n) data.relationPrisoner[n] = n <= c.enemies ? -40 : 0;
        data.relationGuards[kWitnessOfStep[c.step]] = c.relation;
        const ParoleTestimony t = step(c.step);
        EXPECT_EQ(t.witness, kWitnessOfStep[c.step]);
        EXPECT_EQ(t.score, c.score);
        EXPECT_EQ(t.lines.back().text, texts.text("parole", "thanks"));
    }
}

// A penalty gets a line of its own besides the first note, whereas a bonus is already inside the
// noted score: 3 + 2 is cut to 4, yet the bonus line names the full 2.
TEST_F(ParoleRules, TheOfficerNotesWhatTheLinesSay) {
    // Work 4 and a witness who hates the player: noted 1/4 first, then adjusted to 0/4.
    data.paroleWorkingHour = 36;
    data.relationGuards[1] = -50;
    ParoleTestimony t = step(1);
    EXPECT_TRUE(says(t, noted("1/4")));
    EXPECT_TRUE(says(t, adjusted("0/4")));
    // Work 3 and a best friend: 4/4, and still "+2".
    data.paroleWorkingHour = 27;
    data.relationGuards[1] = 100;
    t = step(1);
    EXPECT_TRUE(says(t, noted("4/4")));
    EXPECT_TRUE(says(t, fill(texts.text("parole", "extraPts"), "888", 2)));
}

// Both entries are low enough for an enemy, but number 9 is the player, so only prisoner 30
// counts. One enemy still leaves the full 3 points.
TEST_F(ParoleRules, ThePlayersOwnEntryIsNoEnemy) {
    data.relationPrisoner[data.charInfos.head] = -100;
    data.relationPrisoner[30] = -40;
    const ParoleTestimony t = step(5);
    EXPECT_EQ(t.lines.front().text, fill(texts.text("parole5", 2), "888", 1));
    EXPECT_EQ(t.score, 3);
}

// Ten points are enough unless a skill stands against the player; then even 13 is refused, with a
// second page and a loss of 100 instead of 80. A relation of 100 in gangRelation[5] grants parole
// in either case, and 99 does not.
TEST_F(ParoleRules, TheVerdictOnTheTotal) {
    using Kind = ParoleVerdictEntry::Kind;
    struct Case {
        const char* name;
        int total;
        int guardsSide;
        ParoleSkills skills;
        // Kind and happiness are both read from the last entry, which carries the decision.
        Kind last;
        int happiness;
        bool secondPage;
    };
    const Case cases[] = {
        {"exactly 10 without skills", 10, 0, {}, Kind::grant, 0, false},
        {"10 as a banker", 10, 50, {.banker = true}, Kind::refuse, -100, true},
        {"13 as an architect", 13, 0, {.architect = true}, Kind::refuse, -100, true},
        {"10 as a banker the guards love", 10, 100, {.banker = true}, Kind::grant, 0, false},
        {"9 the guards love", 9, 100, {}, Kind::grant, 0, false},
        {"9", 9, 99, {}, Kind::refuse, -80, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data.gangRelation[5] = c.guardsSide;
        const auto verdict = paroleVerdict(data, texts, c.total, c.skills);
        // Must stop the test, because back() on an empty list is undefined.
        ASSERT_FALSE(verdict.empty());
        EXPECT_EQ(verdict.back().kind, c.last);
        EXPECT_EQ(verdict.back().happiness, c.happiness);
        // The page may stand anywhere in the verdict, so all entries are searched.
        const bool page = std::any_of(verdict.begin(), verdict.end(),
                                      [](const ParoleVerdictEntry& e) { return e.kind == Kind::negativePage; });
        EXPECT_EQ(page, c.secondPage);
    }
}

}  // namespace
}  // namespace game
