/*
 * Settles a finished roll. chooseResolution says which kind of ending applies, rollVerdict words
 * the result, and resolveAction looks the action up in a table of rules that share one Outcome. A
 * rule changes counters and quest progress in the game data directly, but describes stat and
 * relation changes as cards on the result's panel. resolveDig and jobBarFull handle tunnels and
 * gang jobs outside that table.
 */
#include "game/rules/logic/roll_resolution.h"

#include <functional>

#include "game/core/contains.h"
#include "game/core/shuffle.h"
#include "game/game.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/logic/roll_target.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"

namespace game {

namespace {

constexpr int kBestFriend = 100;
constexpr int kRelationRollTutorialStep = 8;
constexpr int kGambleDone = 2;       // wins that end the day's gambling
constexpr int kHighStake = 3;        // a win at this stake or more ends it at once
constexpr double kMoneyKept = 5;     // a robbed player keeps this much
constexpr int kBlameRelation = -150;

// The tunnels in the order of their `tunnelDone` texts.
constexpr std::string_view kTunnelTexts[] = {
    "solitaryToStoreRoom", "toiletToStoreRoom", "toiletToBreakroom", "breakroomToGuardTower", "kitchenToStoreRoom",
    "kitchenToBus",        "cell1ToStoreRoom",  "cell2ToToiletRoof", "cell3ToRoofTop",        "executionRoomToSickBay",
};

// Counts from 1 to match the text entries: "toiletToBreakroom" gives 3. An unknown tunnel gives 0.
// Reordering the array would pair tunnels with the wrong texts.
int tunnelEntry(std::string_view tunnel) {
    int entry = 1;
    for (const std::string_view id : kTunnelTexts) {
        if (id == tunnel) return entry;
        ++entry;
    }
    return 0;
}

// The largest total of each rating of an opponent's roll; the last is open-ended.
constexpr int kRatingTops[] = {6, 12, 18, 24, 30, 36};
// Ratings 1 to 4, so totals up to 24, are shown in blue; higher ones are red.
constexpr int kBlueRatings = 4;

// The working state of one resolveAction call. It holds references to the game and the situation,
// so it must not outlive either.
struct Outcome {
    Game& game;
    const RollSituation& situation;
    ActionResult result;

    // Starts an empty panel under this headline. A second call would discard the cards added so
    // far.
    OutcomePlan& panel(std::string headline) {
        result.panel = OutcomePlan{std::move(headline), {}};
        return *result.panel;
    }
    // Needs panel() to have been called first, since it writes into the panel without checking
    // that there is one. The same holds for change, text and relations, which all end here.
    void card(OutcomeCard card) { result.panel->cards.push_back(std::move(card)); }
    void change(std::string kind, double amount) { card(StatChange{std::move(kind), amount}); }
    void text(std::string text, std::string colour) { card(OutcomeText{std::move(text), std::move(colour)}); }

    // Points into the situation; null when nobody is selected, so callers test it before use.
    const RollPerson* him() const { return situation.selected ? &*situation.selected : nullptr; }
    // A relation card with him, and with his gang when he has one and `gangDelta` is not 0.
    void relations(int delta, int gangDelta = 0) {
        const RollPerson* person = him();
        if (!person) return;
        card(RelationChange{person->isGuard ? RelationKind::guards : RelationKind::prisoner, "", person->number, delta});
        if (gangDelta != 0 && !person->isGuard && !person->gang.empty())
            card(RelationChange{RelationKind::gang, person->gang, 0, gangDelta});
    }
    void questProgress() {
        if (const RollPerson* person = him()) updateGangQuestItems(game, "prisoner", person->number, situation.action);
    }
    MyRecord& record() { return game.data.myRecord; }
};

using ActionRule = std::function<void(Outcome&, bool won)>;

// Serves both "takeFood" and "takeDesert". The two share one counter and one quest name, so a
// stolen dessert also advances "takeFood" quests.
void takeFood(Outcome& o, bool won) {
    const std::string& action = o.situation.action;
    if (won) {
        o.panel(action);
        o.relations(-30, -5);
        o.change(action == "takeFood" ? "food" : "desert", 1);
        o.change("happiness", 1);
        o.questProgress();
        // Incremented before the call, so the quests see the count with this success included.
        updateQuestItems(o.game, "takeFood", ++o.record().takeFood, true);
        o.result.followUp = action + "Success";
        return;
    }
    o.panel(action + "Failed");
    o.relations(-16, -7);
    o.change("happiness", -6);
    o.result.staysAway = true;
}

// Entries of `bully`: the event's won and lost lines.
int eventLine(std::string_view action, bool won) { return (won ? 1 : 3) + (action == "extort" ? 1 : 0); }

// The case where the event under way bears the action's own name. Winning brings fame, and losing
// costs money and adds to the `loser` count; relations are left alone.
void answerBullyEvent(Outcome& o, bool won) {
    const std::string& action = o.situation.action;
    o.panel(action);
    o.text(o.game.texts.text("bully", eventLine(action, won)), won ? "blue" : "red");
    if (won) {
        o.change("fame", 1);
        o.change("happiness", 3);
        o.result.followUp = action + "Success";
        return;
    }
    double loss = o.game.random.random(11, 30);
    // With 20 in money and a draw of 25, the loss becomes 15 and 5 remain. With 3 the result is
    // -2, and the test below then leaves out the money card.
    if (o.game.data.money < loss) loss = o.game.data.money - kMoneyKept;
    if (loss > 0) o.change("money", -loss);
    o.change("happiness", -28);
    ++o.record().loser;
    o.result.followUp = action + "Failed";
}

// The case where the player starts it. The inmate stays away and the energy is spent whether the
// roll is won or lost; the find, the money and the record changes need a win.
void pickOnHim(Outcome& o, bool won) {
    const std::string& action = o.situation.action;
    const bool extort = action == "extort";
    // energyCostOf returns a positive amount, so the sign is turned to make the card a deduction.
    const double energy = -energyCostOf(o.game, action);
    o.result.staysAway = true;
    if (!won) {
        o.panel(action + "Failed");
        o.relations(-8);
        o.change("happiness", -6);
        o.change("energy", energy);
        return;
    }
    o.panel(action);
    o.relations(-25, -8);
    const auto& finds = o.game.table.allItems.bullyFind;
    // An empty list leaves nothing to pick from. A drawn `kNothing` entry means he carried no
    // item, so no card is added; any other entry is itself the kind of the card.
    if (!finds.empty()) {
        const std::string& found = pick(o.game.random, finds);
        if (found != kNothing) o.change(found, 1);
    }
    o.change("money", o.game.random.random(6, 25));
    o.change("happiness", 4);
    o.change("energy", energy);
    o.questProgress();
    // References, so the lines below update either the extort or the bully record without
    // repeating the code.
    int& count = extort ? o.record().extortCount : o.record().bullyCount;
    OneList<int>& victims = extort ? o.record().extortArray : o.record().bullyArray;
    ++count;
    // The victims list holds each number once, while `count` also rises for a repeated victim.
    if (o.him() && !contains(victims, o.him()->number)) victims.push_back(o.him()->number);
    updateQuestItems(o.game, action, count, true);
    o.result.followUp = action + "Success";
}

void bully(Outcome& o, bool won) {
    if (o.situation.eventIs(o.situation.action)) answerBullyEvent(o, won);
    else pickOnHim(o, won);
}

// A lost shower adds no panel, so resolveAction may supply the follow-up "showerFailed".
void shower(Outcome& o, bool won) {
    if (!won) return;
    o.panel("shower");
    o.change("happiness", 6);
    o.change("health", 2);
    o.change("energy", 5);
}

// The reverse of shower: here winning is the uneventful case, without a panel, and losing brings
// the penalties.
void pickUpSoap(Outcome& o, bool won) {
    if (won) return;
    o.panel("ahhh");
    o.text(o.game.texts.text("dropSoap", 1), "");
    o.change("happiness", -80);
    o.change("energy", -40);
    o.change("health", -40);
    o.result.soapDropped = true;
}

void gamble(Outcome& o, bool won) {
    const bool cheat = o.situation.action == "cheat";
    const int stake = o.situation.stake;
    const OneList<int>& prices = o.game.table.gamblePrice;
    // A stake without a price entry counts as 0, so only happiness and energy change.
    const double price = prices.has(stake) ? prices[stake] : 0;
    o.panel(o.situation.action);
    o.change("money", won ? price : -price);
    // At stake 2 a win gives 4 + 6 = 10 and a loss takes 8 + 6 = 14.
    o.change("happiness", won ? 4 + 3 * stake : -(8 + 3 * stake));
    o.change("energy", won ? -10 : -20);
    if (!cheat) ++o.record().gambleCount;
    if (!won) {
        o.result.after = cheat ? AfterAction::cheatKill : AfterAction::pricing;
        return;
    }
    o.record().gambleWinAmt += price;
    if (cheat) updateQuestItems(o.game, "cheat", ++o.record().cheatCount, true);
    int& wins = o.game.data.weeklyReset.gambleWin;
    // Two wins at stakes 1 or 2 take the count from 0 to 2 and end the gambling; one win at stake
    // 3 sets it to 2 at once. Losses leave the count as it is.
    wins = stake >= kHighStake ? kGambleDone : wins + 1;
    o.result.after = wins >= kGambleDone ? AfterAction::gambleEnds : AfterAction::pricing;
}

void steal(Outcome& o, bool won) {
    // Null for a guard as well as for nobody, so both count as stealing from the place, not from a
    // person.
    const RollPerson* inmate = o.him() && !o.him()->isGuard ? o.him() : nullptr;
    if (!won) {
        o.result.staysAway = inmate != nullptr;
        o.result.event = "stealFailed";
        return;
    }
    if (inmate) {
        o.questProgress();
        OneList<std::string>& finds = o.game.table.allItems.prisonerFind;
        // Empties his entry so that the item just stolen is not listed on him again.
        if (finds.has(inmate->number)) finds[inmate->number] = std::string(kNothing);
    } else {
        // Without an inmate, gang quest progress goes by the location's name.
        updateGangQuestItems(o.game, o.situation.locationName, 0, "steal");
    }
    ++o.game.data.weeklyReset.stealCount;
    o.panel("steal");
    if (o.situation.item) o.change(*o.situation.item, 1);
    o.change("energy", -energyCostOf(o.game, "steal"));
    updateQuestItems(o.game, "steal", ++o.record().stealCount, true);
}

void blame(Outcome& o, bool won) {
    if (!won) {
        o.panel("blameFailed");
        o.relations(-18);
        o.change("happiness", -6);
        o.result.staysAway = true;
        return;
    }
    updateQuestItems(o.game, "blame", ++o.record().blameSolitary, true);
    o.panel("blame");
    o.relations(kBlameRelation);
    o.change("happiness", 1);
    o.result.followUp = "blameSuccess";
}

// Ignores who won, because the roll does not settle a fight. During an escape `after` stays at
// `back`.
void fight(Outcome& o, bool) {
    if (!o.situation.escapingNow) o.result.after = AfterAction::fight;
}

// Built on first use and then shared. An action without an entry changes nothing in resolveAction
// beyond a possible follow-up.
const ByName<ActionRule>& actionTable() {
    static const ByName<ActionRule> table{
        {"takeFood", takeFood}, {"takeDesert", takeFood}, {"bully", bully},   {"extort", bully},
        {"shower", shower},     {"pickUpSoap", pickUpSoap}, {"gamble", gamble}, {"cheat", gamble},
        {"steal", steal},       {"blame", blame},         {"beatUp", fight},  {"kill", fight},
        {"assassinate", fight}, {"boxing", fight},
    };
    return table;
}

}  // namespace

// The first match wins, so the order of the tests is the priority. For instance, a social roll
// that reaches 100 while a roll panel with a bar is open resolves as `rollPanel`, not
// `bestFriend`.
ResolutionKind chooseResolution(const ResolutionFacts& facts) {
    // The reels filled the roll panel's bar when one is open, not the job bar.
    if (facts.jobBarShown && !facts.rollPanelWithBar) return ResolutionKind::jobCheck;
    if (facts.digPanel) return ResolutionKind::dig;
    if (facts.rollPanelWithBar) return ResolutionKind::rollPanel;
    if (facts.rollPanelRecord) return ResolutionKind::panelWithoutBar;
    if (facts.latestCommand == "social" && facts.selected && !facts.selected->isGuard &&
        facts.relationWithSelected >= kBestFriend)
        return ResolutionKind::bestFriend;
    if (facts.latestCommand == "phone2" || facts.latestCommand == "flirt2") return ResolutionKind::backOnly;
    return ResolutionKind::relationRoll;
}

OneList<std::string> relationRollRow(const Game& game, const std::string& latestCommand) {
    if (game.data.tutorial == kRelationRollTutorialStep) return {"back"};
    return {"back", latestCommand};
}

// Each top belongs to its own rating: 6 gives 1, 7 gives 2, and anything above 36 passes the whole
// loop and gives 7.
int oppRatingEntry(double total) {
    int entry = 1;
    for (const int top : kRatingTops) {
        if (total <= top) return entry;
        ++entry;
    }
    return entry;
}

Verdict rollVerdict(const Game& game, const RollSituation& situation, double total, double target) {
    if (situation.turn == RollTurn::opponent) {
        const int entry = oppRatingEntry(total);
        return {false, game.texts.text("oppRating", entry), entry <= kBlueRatings ? "blue" : "red", ""};
    }
    // A tie wins: a total of 15 against a target of 15 is a success.
    const bool won = total >= target;
    const bool gambling = situation.action == "gamble" || situation.action == "cheat";
    if (won) return {true, game.texts.text("rollDice", "success"), "blue", gambling ? "gambleWin" : "win"};
    return {false, game.texts.text("rollDice", "failed"), "red", "lose"};
}

ActionResult resolveAction(Game& game, const RollSituation& situation, bool won, bool editBack) {
    Outcome outcome{game, situation, {}};
    if (situation.turn == RollTurn::opponent) {
        // An opponent's total only sets the player's target, so no rule runs and no record changes
        // yet.
        outcome.result.after = AfterAction::fightOn;
        return outcome.result;
    }
    if (const ActionRule* rule = findIn(actionTable(), situation.action)) (*rule)(outcome, won);
    ActionResult& result = outcome.result;
    // Fills in a follow-up such as "shower" + "Failed" only when the rule left no panel and no
    // other ending; a fight or a re-roll keeps its own path.
    if (!result.panel && result.after == AfterAction::back && editBack)
        result.followUp = situation.action + (won ? "Success" : "Failed");
    return result;
}

DigResult resolveDig(Game& game, const std::string& tunnel, double total) {
    DigResult dig;
    // The fraction is cut off, and the total replaces the stored progress instead of being added
    // to it. It is stored even when the tunnel is unfinished or has no table entry, which never
    // counts as complete.
    dig.progress = static_cast<int>(total);
    game.data.digTunnel[tunnel] = dig.progress;
    const Tunnel* info = findIn(game.table.tunnelInfo, tunnel);
    dig.complete = info && tunnelOpen(*info, dig.progress);
    if (!dig.complete) return dig;
    dig.panel = OutcomePlan{"digTunnel", {}};
    dig.panel->cards.push_back(OutcomeText{tunnelDoneText(game, tunnel), "blue"});
    dig.panel->cards.push_back(StatChange{"happiness", 15});
    return dig;
}

std::string tunnelDoneText(const Game& game, std::string_view tunnel) {
    return game.texts.text("tunnelDone", tunnelEntry(tunnel));
}

bool jobBarFull(const Game& game, int whichQuest) {
    const OneList<QuestEntry>& quests = game.data.gangQuest;
    if (!quests.has(whichQuest)) return false;
    const auto& rows = quests[whichQuest].items;
    if (!rows.has(2)) return false;
    // Missing progress counts as 0. Rows count from 1, so this is the second row, whose presence
    // was checked above.
    return rows[2].progress.value_or(0) >= rows[2].value;
}

}  // namespace game
