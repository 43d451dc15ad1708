// Rising in a gang: the gang-rank officer's talk, the request and the paid promotion.
#include <gtest/gtest.h>

#include "game/rules/tables/texts.h"
#include "support/people_fixture.h"

namespace game::test {
namespace {

// Serves both as the charNum expected of the guard in bg_cell5 and as the index into
// relationGuards, so the relation a test sets belongs to the guard it talks to.
constexpr int kRankOfficer = 3;

class GangRank : public PeopleTest {
protected:
    // Writes the membership straight into the data. A smaller rank stands higher: 4 is a member, 3
    // a hitman, 2 a captain and 1 the leader. The leader's seat is left alone, so tests that
    // depend on it set gangleader themselves.
    void joinMobsters(int rank, double respect, int relation, double money) {
        data().charInfos.gang = "mobsters";
        data().gangRank = rank;
        data().gangRespect = respect;
        data().relationGuards[kRankOfficer] = relation;
        data().money = money;
    }
    // The talk up to the request button.
    void talkToTheOfficer() {
        goTo("bg_cell5");
        select(game.sceneGrp.guardChar);
        ASSERT_EQ(game.sceneGrp.guardChar->charNum, kRankOfficer);
        press("gangRank" + data().charInfos.gang);
        EXPECT_EQ(bubbleLine(game), game.texts.text("upGangRank", 1));
        // Plays the officer's remaining lines, so the caller finds the bar at its next choice.
        playOn();
    }
};

TEST_F(GangRank, ACaptainBecomesTheLeaderOfALeaderlessGang) {
    joinMobsters(2, 24, 100, 600);
    // -1 marks the seat as empty; with 5 in it the same captain is refused further down.
    data().gangleader["mobsters"] = -1;
    const double happiness = 50;
    data().stats[1] = happiness;
    talkToTheOfficer();
    EXPECT_EQ(barCommands(game), (Row{"back", "gangRankRequest"}));
    EXPECT_EQ(bubbleLine(game), game.texts.text("upGangRank", 10));
    press("gangRankRequest");
    EXPECT_EQ(bubbleLine(game), fill(game.texts.text("upGangRank", 18), placeholder::kNumber, 600));
    EXPECT_EQ(barCommands(game), (Row{"back", "gangRankPromotion"}));
    press("gangRankPromotion");
    ASSERT_TRUE(outcomeOpen());
    EXPECT_EQ(data().gangRank, 1);
    EXPECT_EQ(data().gangleader["mobsters"], data().charInfos.head);
    EXPECT_DOUBLE_EQ(data().gangRespect, 0);
    // The promotion costs exactly the 600 he brought, so nothing remains.
    EXPECT_DOUBLE_EQ(data().money, 0);
    EXPECT_DOUBLE_EQ(data().stats[1], happiness + 36);
    tapOutcomeAway();
    EXPECT_FALSE(game.sceneGrp.currentSelectedChar);
    EXPECT_FALSE(data().weeklyReset.randomEventNow);
}

// Sits on the limit: respect 8 with relation 20 passes, while 7 with the same relation is refused
// in the next test.
TEST_F(GangRank, AMemberWithJustEnoughRespectAndRelationBecomesHitman) {
    joinMobsters(4, 8, 20, 50);
    talkToTheOfficer();
    press("gangRankRequest");
    press("gangRankPromotion");
    ASSERT_TRUE(outcomeOpen());
    EXPECT_EQ(data().gangRank, 3);
    EXPECT_DOUBLE_EQ(data().gangRespect, 0);
}

TEST_F(GangRank, ARequestIsRefusedForEachMissingCondition) {
    struct Case {
        int rank;
        double respect;
        int relation;
        bool leaderSeated;
        int officerLine;
    };
    // Each case has one thing against it: respect 7 instead of 8, relation 49, or a seated leader.
    // The money is 1000 each time, so a refusal must leave it untouched.
    for (const Case c : {Case{4, 7, 20, false, 11}, Case{3, 16, 49, false, 13}, Case{2, 24, 100, true, 14}}) {
        SCOPED_TRACE(c.officerLine);
        joinMobsters(c.rank, c.respect, c.relation, 1000);
        data().gangleader["mobsters"] = c.leaderSeated ? 5 : -1;
        talkToTheOfficer();
        press("gangRankRequest");
        EXPECT_EQ(bubbleLine(game), game.texts.text("upGangRank", c.officerLine));
        EXPECT_EQ(playOn(), 2);
        EXPECT_FALSE(game.sceneGrp.currentSelectedChar);
        EXPECT_EQ(data().gangRank, c.rank);
        EXPECT_DOUBLE_EQ(data().money, 1000);
    }
}

TEST_F(GangRank, AGanglessPlayersOrALeadersTalkEndsWithoutARequest) {
    // Rank 0 has to come first: it uses the data as the fixture left it, and the gang set for rank
    // 1 would stay in place for a later pass.
    for (const int rank : {0, 1}) {
        if (rank == 1) joinMobsters(1, 0, 0, 0);
        goTo("bg_cell5");
        select(game.sceneGrp.guardChar);
        press("gangRank" + data().charInfos.gang);
        EXPECT_EQ(playOn(), 3) << "two lines, then the end";
        EXPECT_FALSE(game.sceneGrp.currentSelectedChar);
    }
}

}  // namespace
}  // namespace game::test
