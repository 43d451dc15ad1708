/*
 * Checks how a finished roll turns into consequences: which resolution applies, whether the total
 * wins, and what cards, follow-up and records an action leaves. Most tests build a RollSituation
 * against one fixed inmate and pass it to resolveAction with the won flag already chosen, so no
 * reels have to be spun. resolveAction writes the records in the game data itself, while the
 * changes it reports as cards reach the game through apply. All calls within one test share the
 * fixture's game, so records carry over from call to call and several expectations depend on that
 * order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "game/rules/logic/outcome_changes.h"
#include "game/rules/logic/roll_resolution.h"
#include "game/rules/tables/game_table.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

// Besides naming the selected person, this number indexes relationPrisoner and prisonerFind, so a
// test can prepare his entries before the roll.
constexpr int kVictim = 40;

class RollResolutionTest : public NewGameTest {
protected:
    // Baseline situation on the player's turn, with an inmate and not a guard selected. Tests
    // change only the field they examine. Stake 2 lies below the stake 3 that ends the gambling on
    // the first win.
    RollSituation against(std::string action, std::optional<std::string> event = {}) {
        RollSituation s;
        s.action = std::move(action);
        s.turn = RollTurn::player;
        s.selected = RollPerson{kVictim, false, "goldCoin"};
        s.event = std::move(event);
        s.stake = 2;
        s.item = "spike";
        return s;
    }
    // Applies the panel's cards as the outcome panel does.
    void apply(const ActionResult& result) {
        if (!result.panel) return;
        // Cards of other types, such as OutcomeText, are passed over because they change nothing
        // in the game.
        for (const OutcomeCard& card : result.panel->cards) {
            if (const auto* stat = std::get_if<StatChange>(&card)) applyOutcomeChange(game, *stat);
            if (const auto* relation = std::get_if<RelationChange>(&card)) applyOutcomeChange(game, *relation);
        }
    }
    // Gives the first StatChange of that kind, or null when the panel has none. The result must
    // have a panel, and since the pointer leads into it, the result must outlive the pointer.
    static const StatChange* findChange(const ActionResult& result, std::string_view kind) {
        for (const OutcomeCard& card : result.panel->cards)
            if (const auto* stat = std::get_if<StatChange>(&card); stat && stat->kind == kind) return stat;
        return nullptr;
    }
};

TEST(ChooseResolution, TakesTheFirstMatchingRow) {
    const RollPerson inmate{5, false, ""}, guard{5, true, ""};
    // Rows set competing facts together to pin the precedence. A job bar with a plain panel record
    // is a jobCheck, but rollPanelWithBar beats the job bar and digPanel beats both. A best friend
    // must be an inmate at 100: 99, or a guard at 100, falls back to the relation roll.
    const std::pair<ResolutionFacts, ResolutionKind> cases[] = {
        {{.jobBarShown = true, .rollPanelRecord = true}, ResolutionKind::jobCheck},
        {{.jobBarShown = true, .digPanel = true, .rollPanelWithBar = true}, ResolutionKind::dig},
        {{.jobBarShown = true, .rollPanelWithBar = true}, ResolutionKind::rollPanel},  // a contest with a job target
        {{.digPanel = true, .rollPanelWithBar = true}, ResolutionKind::dig},
        {{.rollPanelWithBar = true, .rollPanelRecord = true}, ResolutionKind::rollPanel},
        {{.rollPanelRecord = true}, ResolutionKind::panelWithoutBar},
        {{.latestCommand = "social", .selected = inmate, .relationWithSelected = 100}, ResolutionKind::bestFriend},
        {{.latestCommand = "social", .selected = inmate, .relationWithSelected = 99}, ResolutionKind::relationRoll},
        {{.latestCommand = "social", .selected = guard, .relationWithSelected = 100}, ResolutionKind::relationRoll},
        {{.latestCommand = "flirt2"}, ResolutionKind::backOnly},
        {{.latestCommand = "bribe"}, ResolutionKind::relationRoll},
    };
    for (const auto& [facts, kind] : cases) EXPECT_EQ(chooseResolution(facts), kind) << facts.latestCommand;
}

TEST_F(RollResolutionTest, TheVerdictWinsAtTheTargetAndRatesTheOpponent) {
    RollSituation s = against("bully");
    EXPECT_TRUE(rollVerdict(game, s, 20, 20).won);
    EXPECT_EQ(rollVerdict(game, s, 20, 20).sound, "win");
    EXPECT_FALSE(rollVerdict(game, s, 19, 20).won);
    EXPECT_EQ(rollVerdict(game, s, 19, 20).colour, "red");
    s.action = "gamble";
    EXPECT_EQ(rollVerdict(game, s, 30, 20).sound, "gambleWin");

    s.turn = RollTurn::opponent;
    // On the opponent's turn the target does not decide the verdict: 24 against 1 still reports
    // won as false. The total picks a rating text instead, and the colour turns from blue to red
    // between 24 and 25.
    const Verdict rated24 = rollVerdict(game, s, 24, 1);
    EXPECT_FALSE(rated24.won);
    EXPECT_EQ(rated24.text, game.texts.text("oppRating", 4));
    EXPECT_EQ(rated24.colour, "blue");
    EXPECT_EQ(rollVerdict(game, s, 25, 1).colour, "red");
    // Most pairs sit beside a band edge: 6 still gives entry 1 and 7 gives 2, 18 gives 3 and 19
    // gives 4, 36 gives 6 and 37 gives 7. The last entry has no upper end that 90 would pass.
    const std::pair<int, int> ratings[] = {{1, 1}, {6, 1}, {7, 2}, {18, 3}, {19, 4}, {30, 5}, {36, 6}, {37, 7}, {90, 7}};
    for (const auto& [total, entry] : ratings) EXPECT_EQ(oppRatingEntry(total), entry) << total;
}

// The first three fields go into resolveAction and the last three are what must come back.
struct ActionCase {
    const char* action;
    const char* event;  // "" for none
    bool won;
    const char* headline;  // "" for no outcome panel
    const char* followUp;  // "" for none
    AfterAction after;
};

// Every action of the table, won and lost, resolves and its cards apply.
TEST_F(RollResolutionTest, EveryActionResolvesBothWays) {
    using A = AfterAction;
    // The event moves where a lost contest is told: extort with its event has headline extort and
    // follow-up extortFailed, without it the headline is extortFailed and nothing follows. The
    // fight rows, won or lost, have neither panel nor follow-up and hand over through
    // AfterAction::fight.
    const ActionCase cases[] = {
        {"takeFood", "", true, "takeFood", "takeFoodSuccess", A::back},
        {"takeDesert", "", false, "takeDesertFailed", "", A::back},
        {"bully", "bully", true, "bully", "bullySuccess", A::back},
        {"extort", "extort", false, "extort", "extortFailed", A::back},
        {"bully", "", true, "bully", "bullySuccess", A::back},
        {"extort", "", false, "extortFailed", "", A::back},
        {"shower", "", true, "shower", "", A::back},
        {"shower", "", false, "", "", A::back},
        {"pickUpSoap", "", true, "", "", A::back},
        {"pickUpSoap", "", false, "ahhh", "", A::back},
        {"gamble", "", true, "gamble", "", A::pricing},
        {"gamble", "", false, "gamble", "", A::pricing},
        {"cheat", "", false, "cheat", "", A::cheatKill},
        {"steal", "", true, "steal", "", A::back},
        {"steal", "", false, "", "stealFailed", A::back},
        {"blame", "", true, "blame", "blameSuccess", A::back},
        {"blame", "", false, "blameFailed", "", A::back},
        {"beatUp", "", true, "", "", A::fight},
        {"kill", "", false, "", "", A::fight},
        {"assassinate", "", true, "", "", A::fight},
        {"boxing", "", false, "", "", A::fight},
        {"persuade", "", true, "", "persuadeSuccess", A::back},
        {"rope", "", false, "", "ropeFailed", A::back},
    };
    // All rows run on one game, so records add up from row to row. Gamble is won in a single row;
    // a second win could end the gambling and no longer give pricing.
    for (const ActionCase& c : cases) {
        // Testing the first character turns "" into an absent event, which is not the same as an
        // event with an empty name.
        RollSituation s = against(c.action, *c.event ? std::optional<std::string>(c.event) : std::nullopt);
        // Showers, gambling and blaming open their panels without edit back.
        const std::set<std::string> plain{"shower", "pickUpSoap", "gamble", "cheat", "blame"};
        const ActionResult result = resolveAction(game, s, c.won, !plain.contains(c.action));
        EXPECT_EQ(result.panel ? result.panel->headline : "", c.headline) << c.action << " " << c.won;
        EXPECT_EQ(result.followUp.value_or(""), c.followUp) << c.action << " " << c.won;
        EXPECT_EQ(result.after, c.after) << c.action << " " << c.won;
        if (result.panel) {
            EXPECT_FALSE(result.panel->cards.empty()) << c.action;
        }
        EXPECT_NO_THROW(apply(result)) << c.action;
    }
}

TEST_F(RollResolutionTest, AnEscapeFightHasNoOutcomePanel) {
    RollSituation s = against("kill");
    // In the table above kill leads to a fight; with escapingNow set, the same action goes
    // straight to its follow-up and back.
    s.escapingNow = true;
    const ActionResult result = resolveAction(game, s, true, true);
    EXPECT_EQ(result.after, AfterAction::back);
    EXPECT_EQ(result.followUp, "killSuccess");
}

TEST_F(RollResolutionTest, ALostBullyEventTakesMoneyButLeavesFive) {
    // Reseeding makes each draw repeatable, and the set reduces 300 draws to their distinct
    // amounts. The card's amount is negative, hence the sign change. From 12, the losses 7, 11 and
    // 12 must each turn up at least once and no other may.
    std::set<double> losses;
    for (int seed = 1; seed <= 300; ++seed) {
        game.random.seed(static_cast<std::uint64_t>(seed));
        data().money = 12;
        const ActionResult result = resolveAction(game, against("bully", "bully"), false, true);
        const StatChange* money = findChange(result, "money");
        ASSERT_NE(money, nullptr);
        losses.insert(-money->amount);
    }
    EXPECT_EQ(losses, (std::set<double>{7, 11, 12}));

    // With 5 in hand no money card appears, yet the defeat is recorded: 300 seeded calls and this
    // one make 301.
    data().money = 5;
    EXPECT_EQ(findChange(resolveAction(game, against("bully", "bully"), false, true), "money"), nullptr);
    EXPECT_EQ(data().myRecord.loser, 301);
}

TEST_F(RollResolutionTest, PickingOnHimCountsHimOnceAndPays) {
    // Beating the same inmate twice tells the two records apart: bullyCount counts wins and
    // reaches 2, bullyArray lists victims and holds him once. The payment varies, so only its
    // range is checked.
    for (int i = 0; i < 2; ++i) {
        const ActionResult result = resolveAction(game, against("bully"), true, true);
        EXPECT_TRUE(result.staysAway);
        const StatChange* money = findChange(result, "money");
        ASSERT_NE(money, nullptr);
        EXPECT_GE(money->amount, 6);
        EXPECT_LE(money->amount, 25);
        EXPECT_EQ(findChange(result, "energy")->amount, -18);
    }
    EXPECT_EQ(data().myRecord.bullyCount, 2);
    EXPECT_EQ(data().myRecord.bullyArray, OneList<int>{kVictim});
}

TEST_F(RollResolutionTest, GamblingWinsEndTheDayAtAHighStakeOrTheSecondWin) {
    // The order of calls matters. The first win ends at once because of stake 3. Zeroing the
    // weekly gambleWin makes the next stake 1 win count as the first again, so it gives pricing
    // and the one after it ends. The reset leaves myRecord alone, so gambleCount reaches 3.
    RollSituation s = against("gamble");
    s.stake = 3;
    EXPECT_EQ(resolveAction(game, s, true, false).after, AfterAction::gambleEnds);
    EXPECT_EQ(data().myRecord.gambleWinAmt, 100);
    data().weeklyReset.gambleWin = 0;
    s.stake = 1;
    EXPECT_EQ(resolveAction(game, s, true, false).after, AfterAction::pricing);
    EXPECT_EQ(resolveAction(game, s, true, false).after, AfterAction::gambleEnds);
    EXPECT_EQ(data().myRecord.gambleCount, 3);
}

TEST_F(RollResolutionTest, AWonStealEmptiesHisFindAndRaisesTheNextTarget) {
    // A planted find makes the change to "nothing" visible. The card looked up below is for
    // "spike", the item set in the situation.
    game.table.allItems.prisonerFind[kVictim] = "dagger";
    const ActionResult result = resolveAction(game, against("steal"), true, true);
    EXPECT_EQ(game.table.allItems.prisonerFind[kVictim], "nothing");
    EXPECT_EQ(data().weeklyReset.stealCount, 1);
    EXPECT_EQ(data().myRecord.stealCount, 1);
    EXPECT_NE(findChange(result, "spike"), nullptr);
    EXPECT_EQ(findChange(result, "energy")->amount, -9);
}

TEST_F(RollResolutionTest, AWonBlameTakesTheRelationToTheFloor) {
    data().relationPrisoner[kVictim] = 30;
    apply(resolveAction(game, against("blame"), true, false));
    EXPECT_EQ(data().relationPrisoner[kVictim], -100);
    EXPECT_EQ(data().myRecord.blameSolitary, 1);
}

TEST_F(RollResolutionTest, ADigStoresProgressAndCompletesAtTheLength) {
    // The tunnel remembers 35 under its own key without being finished. When 61 completes it, the
    // first card must be an OutcomeText, since std::get throws on another type.
    DigResult dig = resolveDig(game, "kitchenToBus", 35);
    EXPECT_FALSE(dig.complete);
    EXPECT_EQ(data().digTunnel["kitchenToBus"], 35);
    dig = resolveDig(game, "kitchenToBus", 61);
    EXPECT_TRUE(dig.complete);
    ASSERT_TRUE(dig.panel);
    EXPECT_EQ(std::get<OutcomeText>(dig.panel->cards[0]).text, game.texts.text("tunnelDone", 6));
}

TEST_F(RollResolutionTest, ARelationRollAtTheTutorialStepEndsWithBackAlone) {
    EXPECT_EQ(relationRollRow(game, "social"), (OneList<std::string>{"back", "social"}));
    // Step 8 of the tutorial drops the command itself from the row, leaving back as the one
    // choice.
    data().tutorial = 8;
    EXPECT_EQ(relationRollRow(game, "social"), (OneList<std::string>{"back"}));
}

}  // namespace
}  // namespace game::test
