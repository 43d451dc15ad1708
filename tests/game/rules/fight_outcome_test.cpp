/*
 * Feeds decided fights to fightOutcome and checks the panel of cards, the next step, and the
 * changes to the game's record. The fixture builds the situation, and the side passed in says how
 * the fight went, so no dice are involved. The call both returns a result and writes to the game
 * data, so fights within one test build on each other and some tests reset a field in between. The
 * later tests call the murder and guard-beating charges directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "game/core/contains.h"
#include "game/rules/logic/fight_outcome.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

// The inmate used as opponent throughout. Tests look for this number in the solitary list and
// change this inmate's traits.
constexpr int kInmate = 40;

class FightOutcomeTest : public NewGameTest {
protected:
    // By default the player fights an inmate of the mobsters with no event going on. With guard
    // set, the opponent is staff number 2, who has no gang.
    FightSituation fight(std::string action, std::optional<std::string> event = {}, bool guard = false) {
        FightSituation f;
        f.roll.action = std::move(action);
        f.roll.turn = RollTurn::player;
        f.roll.event = std::move(event);
        f.opponent = guard ? RollPerson{2, true, ""} : RollPerson{kInmate, false, "mobsters"};
        // The same person is stored twice, as the roll's selection and as the opponent, and a test
        // that changes one leaves the other as it was.
        f.roll.selected = f.opponent;
        return f;
    }
    // Returns a pointer into the plan, so the plan has to outlive it; the tests keep the result in
    // a variable for that reason. Null means no card of that kind, which some tests expect.
    static const StatChange* findChange(const OutcomePlan& plan, std::string_view kind) {
        for (const OutcomeCard& card : plan.cards)
            if (const auto* stat = std::get_if<StatChange>(&card); stat && stat->kind == kind) return stat;
        return nullptr;
    }
    static std::string firstText(const OutcomePlan& plan) {
        for (const OutcomeCard& card : plan.cards)
            if (const auto* text = std::get_if<OutcomeText>(&card)) return text->text;
        return "";
    }
};

// One row of the table: the fight, the side that won, and the expected headline, next step and
// event.
struct FightCase {
    const char* name;
    const char* action;
    const char* event;  // "" for none
    bool guard;
    FightSide side;
    const char* headline;
    FightThen then;
    const char* eventAfter;  // "" for unchanged
};

TEST_F(FightOutcomeTest, EveryFightEndsOnItsPanelAndItsNextStep) {
    using T = FightThen;
    // The next step doesn't simply follow the side. A failed murder goes on as after a win and a
    // failed assassination as after a loss, and both leave an event behind. Losing a kill under
    // gangKill, or an assassination under cheatKill, means the player's own death.
    const FightCase cases[] = {
        {"won assassination", "assassinate", "", false, FightSide::won, "assassinate", T::afterWin, ""},
        {"survived a gang killer", "kill", "gangKill", false, FightSide::won, "kill", T::sickBay, ""},
        {"murder", "kill", "", false, FightSide::won, "kill", T::afterWin, ""},
        {"beat a guard", "beatUp", "", true, FightSide::won, "beatUp", T::afterWin, ""},
        {"won at the table", "beatUp", "gangTable", false, FightSide::won, "beatUp", T::afterWin, ""},
        {"won the ring", "boxing", "", false, FightSide::won, "winner", T::afterWin, ""},
        {"lost the ring", "boxing", "", false, FightSide::lost, "injured", T::afterLoss, ""},
        {"failed murder", "kill", "", false, FightSide::lost, "killFailed", T::afterWin, "killFailed"},
        {"failed assassination", "assassinate", "", false, FightSide::lost, "assassinateFailed", T::afterLoss,
         "assassinateFailed"},
        {"killed by the gang", "kill", "gangKill", false, FightSide::lost, "kill", T::deathEnding, ""},
        {"killed for money", "assassinate", "cheatKill", false, FightSide::lost, "kill", T::deathEnding, ""},
        {"beaten by a guard", "beatUp", "", true, FightSide::lost, "injured", T::afterLoss, ""},
        {"beaten at the table", "beatUp", "gangTable", false, FightSide::lost, "injured", T::afterLoss, ""},
    };
    for (const FightCase& c : cases) {
        // An empty event text is turned into no event at all, since an optional holding an empty
        // string would still count as set. The rows share one game, so record changes add up from
        // row to row.
        const FightResult result =
            fightOutcome(game, fight(c.action, *c.event ? std::optional<std::string>(c.event) : std::nullopt, c.guard),
                         c.side);
        EXPECT_EQ(result.panel.headline, c.headline) << c.name;
        EXPECT_EQ(result.then, c.then) << c.name;
        EXPECT_EQ(result.event.value_or(""), c.eventAfter) << c.name;
        EXPECT_FALSE(result.panel.cards.empty()) << c.name;
    }
}

TEST_F(FightOutcomeTest, DeathEndingsNameTheirEndAndTitles) {
    const FightResult gang = fightOutcome(game, fight("kill", "gangKill"), FightSide::lost);
    EXPECT_EQ(gang.ending, "t_final_deadGang");
    // The victim title carries the opponent's gang, and the good boy is added because the player
    // hasn't joined one.
    EXPECT_EQ(gang.titles, (std::vector<std::string>{"titles_mobsters_victim", "titles_goodBoy"}));
    EXPECT_NE(firstText(gang.panel).find(game.table.gangArray[game.table.gangNumber("mobsters")].gangFullName),
              std::string::npos);
    // Joining a gang before the second death removes the good boy from its titles.
    data().myRecord.joinedGang = 1;
    const FightResult money = fightOutcome(game, fight("assassinate", "cheatKill"), FightSide::lost);
    EXPECT_EQ(money.ending, "t_final_murderMoney");
    EXPECT_EQ(money.titles, (std::vector<std::string>{"titles_dieForMoney"}));
}

TEST_F(FightOutcomeTest, LosingABeatUpPunishesByPlace) {
    fightOutcome(game, fight("beatUp", {}, true), FightSide::lost);
    // Losing to a guard sends the player to solitary. Losing to an inmate, tested next, sends the
    // opponent there.
    EXPECT_EQ(data().solitaryTime, 24);
    EXPECT_EQ(data().myRecord.beatGuard, 1);  // counted though lost

    FightSituation yard = fight("beatUp");
    EXPECT_TRUE(fightOutcome(game, yard, FightSide::lost).opponentToSolitary);
    EXPECT_TRUE(contains(data().weeklyReset.solitaryList, kInmate));

    // Emptied so that the inmate from the yard fight isn't taken for a result of the shower fight.
    data().weeklyReset.solitaryList.clear();
    FightSituation shower = fight("beatUp");
    shower.roll.showerTime = true;
    EXPECT_FALSE(fightOutcome(game, shower, FightSide::lost).opponentToSolitary);
    EXPECT_TRUE(data().weeklyReset.solitaryList.empty());

    // Here the event says the beating was started by someone else, so a loss must also let the
    // attacker go and end the event.
    const FightResult defence = fightOutcome(game, fight("beatUp", "beatUp"), FightSide::lost);
    EXPECT_TRUE(defence.releaseAttacker && defence.clearEvent);
}

TEST_F(FightOutcomeTest, BoxingPaysTheWinnerHalfTheEarningAndBetsByTheOdds) {
    const FightResult ring = fightOutcome(game, fight("boxing"), FightSide::won);
    EXPECT_EQ(findChange(ring.panel, "money")->amount, 50);

    // A reference into the game data: changes made through it are what the next fightOutcome call
    // reads.
    BoxingInfo& info = data().weeklyReset.boxingInfo;
    info.playerBetWho = 2;
    info.howMuch = 2;
    info.odds = {1.5, 2.5};
    const FightResult won = fightOutcome(game, fight("boxing", "watchBoxing"), FightSide::won);
    EXPECT_EQ(won.panel.headline, "bet");
    // The odds of 2.5 for boxer 2 turn a stake of 50 into 125. The record keeps the net win, 125
    // less 50, which is 75.
    EXPECT_EQ(findChange(won.panel, "money")->amount, 125);
    EXPECT_EQ(data().myRecord.gambleWinAmt, 75);
    EXPECT_EQ(won.boxingLose, false);

    // While watching, won means that boxer 2 wins. A bet on boxer 1 therefore loses with won, and
    // wins with lost in the last check below.
    info.playerBetWho = 1;
    const FightResult lost = fightOutcome(game, fight("boxing", "watchBoxing"), FightSide::won);
    // A lost bet shows no money card, only the drop in happiness.
    EXPECT_EQ(findChange(lost.panel, "money"), nullptr);
    EXPECT_EQ(findChange(lost.panel, "happiness")->amount, -20);
    EXPECT_EQ(lost.boxingLose, true);
    EXPECT_EQ(fightOutcome(game, fight("boxing", "watchBoxing"), FightSide::lost).boxingLose, false);
}

TEST_F(FightOutcomeTest, AWeaponIsUsedUpButTheSpiderIsNot) {
    FightSituation withDagger = fight("kill");
    withDagger.weapon = "dagger";
    const FightResult dagger = fightOutcome(game, withDagger, FightSide::won);
    EXPECT_TRUE(dagger.weaponUsedUp);
    // The flag and the card go together: the weapon is marked as used up and the panel takes one
    // away. For the spider both must be absent.
    EXPECT_EQ(findChange(dagger.panel, "dagger")->amount, -1);

    FightSituation withSpider = fight("assassinate");
    withSpider.weapon = "petSpider";
    const FightResult spider = fightOutcome(game, withSpider, FightSide::won);
    EXPECT_FALSE(spider.weaponUsedUp);
    EXPECT_EQ(findChange(spider.panel, "petSpider"), nullptr);
}

TEST_F(FightOutcomeTest, AKilledInmatesFirstNewPetIsTaken) {
    // A reference into the roster, so each case rewrites the victim's traits in place before the
    // fight.
    OneList<std::string>& traits = game.roster.allPrisoners[kInmate].traits;
    // The creeper is passed over, both alone and ahead of the spider. A victim without a pet gives
    // no pet panel, compared here as an empty name.
    const std::pair<OneList<std::string>, std::string> cases[] = {
        {{"petCreeper", "petSpider"}, "petSpider"},
        {{"petCreeper"}, ""},
        {{"rich"}, ""},
    };
    for (const auto& [given, taken] : cases) {
        traits = given;
        const FightResult result = fightOutcome(game, fight("kill"), FightSide::won);
        EXPECT_EQ(result.petPanel ? std::get<StatChange>(result.petPanel->cards.back()).kind : "", taken);
    }
    // With the spider already owned, the same victim has nothing new to give.
    data().pets = {"petSpider"};
    traits = {"petSpider"};
    EXPECT_FALSE(fightOutcome(game, fight("kill"), FightSide::won).petPanel);
}

TEST_F(FightOutcomeTest, MurdersBringALifeSentenceThenDeathRow) {
    // The order matters: the first charge gives the life sentence, and the second, finding one
    // kill on record, gives death row with 30 days left and a prison sentence of -1.
    const OutcomePlan first = chargeMurder(game);
    EXPECT_EQ(data().sentenceDay, 36135);
    EXPECT_EQ(data().myRecord.prisonSentence, 36135);
    // std::get throws if the card at this place isn't a title, so the position of the title card
    // is checked too.
    EXPECT_EQ(std::get<TitleAward>(first.cards[1]).title, "titles_lifeSentence");
    EXPECT_EQ(data().paroleDay, -1);

    const OutcomePlan second = chargeMurder(game);
    EXPECT_EQ(data().sentenceDay, 30);
    EXPECT_TRUE(data().charInfos.deathRow);
    EXPECT_EQ(data().myRecord.prisonSentence, -1);
    EXPECT_EQ(std::get<TitleAward>(second.cards[1]).title, "titles_DeathSentence");
    EXPECT_EQ(data().myRecord.killCount, 2);
}

TEST_F(FightOutcomeTest, AMurderOnDeathRowKeepsTheDays) {
    data().charInfos.deathRow = true;
    data().sentenceDay = 12;
    const OutcomePlan plan = chargeMurder(game);
    EXPECT_EQ(data().sentenceDay, 12);
    EXPECT_EQ(data().murdererCount, 3);
    // The text's number is one less than the count left in the data: 2 in the text, 3 in
    // murdererCount.
    EXPECT_EQ(firstText(plan), fill(game.texts.text("murder", 2), placeholder::kNumber, 2));
}

TEST_F(FightOutcomeTest, BeatingAGuardAddsDaysUnlessOnDeathRow) {
    data().sentenceDay = 100;
    data().paroleDay = 4;
    chargeGuardBeating(game);
    // The beating adds 20 days to the 100 and cancels the parole, for which -1 stands.
    EXPECT_EQ(data().sentenceDay, 120);
    EXPECT_EQ(data().paroleDay, -1);
    data().charInfos.deathRow = true;
    // Set again so that the -1 below can only come from the second charge. On death row the days
    // stay at 120, but the parole is still lost.
    data().paroleDay = 4;
    chargeGuardBeating(game);
    EXPECT_EQ(data().sentenceDay, 120);
    EXPECT_EQ(data().paroleDay, -1);
}

// An opponent who is gone from the scene by the time the roll ends (no
// selection left) gets no relation card; the panel is whole all the same.
TEST_F(FightOutcomeTest, AFightWhoseOpponentIsGoneChangesNoRelation) {
    for (const char* action : {"beatUp", "kill", "assassinate"})
        for (const FightSide side : {FightSide::won, FightSide::lost}) {
            FightSituation gone = fight(action);
            // Only the opponent is emptied, while the roll's selection still holds the inmate, so
            // a relation card built from the selection would fail here.
            gone.opponent = {};
            const FightResult result = fightOutcome(game, gone, side);
            EXPECT_FALSE(result.panel.cards.empty()) << action;
            for (const OutcomeCard& card : result.panel.cards) {
                if (const auto* relation = std::get_if<RelationChange>(&card)) {
                    // Relation cards of other kinds are allowed; only one about a prisoner would
                    // need the missing opponent.
                    EXPECT_NE(relation->kind, RelationKind::prisoner) << action;
                }
            }
        }
}

}  // namespace
}  // namespace game::test
