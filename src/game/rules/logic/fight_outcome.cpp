/*
 * Turns a decided fight into a FightResult: a panel of cards, perhaps a pet panel, and flags for
 * what follows. fightOutcome picks a handler by action and side, and the handlers build the result
 * through one shared Fight. Stat and relation changes are only queued as cards here, while
 * records, quest progress, solitary time and the solitary list are written to the game data at
 * once, so a fight must be resolved once only. The charge functions and carryToSickBay at the end
 * also write the game data directly and are separate from that call.
 */
#include "game/rules/logic/fight_outcome.h"

#include <cmath>

#include "game/core/contains.h"
#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/logic/roll_target.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"

namespace game {

namespace {

// Queued for a failed killing as well as a successful one; the gangKill and cheatKill events do
// not use it.
constexpr int kKilledRelation = -200;
// 99 years of 365 days: 99 * 365 = 36135.
constexpr int kLifeSentenceDays = 36135;
constexpr int kDeathRowDays = 30;
// The least value murdererCount can have after a murder by someone already on death row.
constexpr int kDeathRowMurders = 3;
constexpr int kGuardBeatingDays = 20;
constexpr int kSolitaryForBeatingGuard = 24;
constexpr int kSickBayHours = 6;
// As a weapon this pet is not spent; see weaponUsedUp.
constexpr std::string_view kSpiderPet = "petSpider";
constexpr std::string_view kCreeperPet = "petCreeper";

// Working state of one fight. It holds references to the game and the situation, so it must not
// outlive the fightOutcome call that creates it.
struct Fight {
    Game& game;
    const FightSituation& situation;
    FightResult result;

    const std::string& action() const { return situation.roll.action; }
    const RollPerson& opponent() const { return situation.opponent; }
    bool eventIs(std::string_view name) const { return situation.roll.eventIs(name); }
    MyRecord& record() { return game.data.myRecord; }

    // Replaces the whole panel, so a handler must call it before it adds cards; cards queued
    // earlier would be lost.
    void panel(std::string headline) { result.panel = OutcomePlan{std::move(headline), {}}; }
    void card(OutcomeCard card) { result.panel.cards.push_back(std::move(card)); }
    void change(std::string kind, double amount) { card(StatChange{std::move(kind), amount}); }
    void text(std::string text, std::string colour) { card(OutcomeText{std::move(text), std::move(colour)}); }
    std::string murder(int entry) const { return game.texts.text("murder", entry); }
    std::string beatUp(int entry) const { return game.texts.text("beatUp", entry); }
    std::string boxing(int entry) const { return game.texts.text("boxing", entry); }

    // Nothing when the opponent is gone from the scene (no one to be related to).
    void relations(int delta, int gangDelta = 0) {
        const RollPerson& o = opponent();
        if (o.number == 0) return;
        card(RelationChange{o.isGuard ? RelationKind::guards : RelationKind::prisoner, "", o.number, delta});
        // The gang card needs a prisoner who has a gang. A won kill of a gang member queues -200
        // for the prisoner and -40 for the gang, while a guard gets the -200 alone.
        if (gangDelta != 0 && !o.isGuard && !o.gang.empty()) card(RelationChange{RelationKind::gang, o.gang, 0, gangDelta});
    }
    void energy() { change("energy", -energyCostOf(game, action())); }

    void weaponUsedUp() {
        const auto& weapon = situation.weapon;
        if (!weapon || *weapon == kSpiderPet) return;
        // The weapon's name doubles as the stat kind, so one piece of that item is taken away.
        change(*weapon, -1);
        result.weaponUsedUp = true;
    }

    // The first pet among the opponent's traits that the player has not got.
    void petTaken() {
        // The has check must come before the roster lookup below, which needs a prisoner of that
        // number.
        if (opponent().isGuard || !game.roster.allPrisoners.has(opponent().number)) return;
        const auto& pets = game.table.allItems.items("pets");
        for (const std::string& trait : game.roster.prisoner(opponent().number).traits) {
            if (trait == kCreeperPet || !contains(pets, trait) || contains(game.data.pets, trait)) continue;
            OutcomePlan pet{"pets", {OutcomeText{game.texts.text("actions", "pets3"), "blue"}}};
            // An unset petsAllowed counts as not allowed, which puts the two red warnings ahead of
            // the pet's own card.
            if (!game.data.petsAllowed.value_or(false)) {
                pet.cards.push_back(OutcomeText{game.texts.text("actions", "pets4"), "red"});
                pet.cards.push_back(OutcomeText{fill(game.texts.text("actions", "petBunny"), placeholder::kNumber, "20"), "red"});
            }
            pet.cards.push_back(StatChange{trait, 1});
            result.petPanel = std::move(pet);
            // Stops at the first match, so a fight yields one pet at most even if the opponent has
            // several.
            return;
        }
    }

    // A bet on a watched match: `boxer` is the one the player backed.
    void bet(bool won, int boxer) {
        const BoxingInfo& boxingInfo = game.data.weeklyReset.boxingInfo;
        const int stake = boxingInfo.howMuch;
        const OneList<int>& prices = game.table.bettingPrice;
        // A stake or boxer outside its list gives 0 instead of an out-of-range access.
        const double price = prices.has(stake) ? prices[stake] : 0;
        const double odds = boxingInfo.odds.has(boxer) ? boxingInfo.odds[boxer] : 0;
        std::string line = boxing(won ? 8 : 9);
        line = fill(std::move(line), placeholder::kWhichBoxer, std::to_string(boxer));
        line = fill(std::move(line), placeholder::kBetAmount, price);
        panel("bet");
        if (won) {
            text(fill(std::move(line), placeholder::kBetOdds, odds), "blue");
            // The payout includes the stake, but the record keeps the net gain: a price of 50 at
            // odds 1.8 pays 90 and adds 40 to gambleWinAmt. The lost branch queues no money card.
            change("money", price * odds);
            // Grows with the stake and is mirrored on a loss: stake 3 gives +24 or -24.
            change("happiness", 12 + 4 * stake);
            record().gambleWinAmt += price * (odds - 1);
            result.heartEffect = true;
        } else {
            text(std::move(line), "red");
            change("happiness", -(12 + 4 * stake));
        }
        result.boxingLose = !won;
    }

    // Shared ending of the lost gangKill and cheatKill events. titleFirst leads the titles, and a
    // player with no gang (joinedGang 0 or below) gets a second one.
    void killedByEvent(const std::string& titleFirst, const std::string& ending, std::string line) {
        panel("kill");
        result.titles = {titleFirst};
        if (record().joinedGang <= 0) result.titles.push_back("titles_goodBoy");
        text(std::move(line), "red");
        change("happiness", -100);
        result.then = FightThen::deathEnding;
        result.ending = ending;
        result.heartEffect = true;
        result.endingMusic = true;
    }
};

void wonAssassination(Fight& f) {
    f.panel("assassinate");
    f.text(f.murder(7), "blue");
    f.relations(kKilledRelation, -20);
    f.weaponUsedUp();
    f.change("happiness", 20);
    f.change("fame", 5);
    f.petTaken();
    f.energy();
}

void wonKill(Fight& f) {
    // In these two events a won roll means surviving: the player still loses 100 health and goes
    // to the sick bay, and no weapon, pet or opponent relation is touched.
    if (f.eventIs("gangKill") || f.eventIs("cheatKill")) {
        f.panel("kill");
        f.text(f.murder(8), "red");
        if (f.eventIs("cheatKill")) f.card(RelationChange{RelationKind::gang, "goldCoin", 0, -30});
        f.change("happiness", -60);
        f.change("health", -100);
        f.energy();
        f.result.then = FightThen::sickBay;
        return;
    }
    f.panel("kill");
    f.text(f.murder(9), "blue");
    f.weaponUsedUp();
    f.relations(kKilledRelation, -40);
    f.change("happiness", 20);
    f.change("fame", 10);
    f.petTaken();
    f.energy();
}

void wonBeatUp(Fight& f) {
    const bool table = f.eventIs("gangTable");
    f.panel("beatUp");
    f.text(f.beatUp(table ? 1 : 2), "blue");
    // The guard test comes first, so a guard costs 100 relation whatever the event is.
    if (f.opponent().isGuard) {
        f.relations(-100);
        f.change("fame", 5);
    } else if (f.eventIs("beatUp")) {
        f.relations(-10);
        f.result.releaseAttacker = true;
        f.change("fame", 1);
    } else if (table) {
        f.relations(-40, -15);
        f.change("fame", 1);
    } else {
        f.relations(-100, -30);
        f.change("fame", 1);
    }
    // A gang table fight takes a flat 5 energy and no health, in place of the action's own energy
    // cost.
    if (table) {
        f.change("happiness", 6);
        f.change("energy", -5);
    } else {
        f.change("health", -8);
        f.change("happiness", 12);
        f.energy();
    }
}

void boxingMatch(Fight& f, bool won) {
    const int betOn = f.game.data.weeklyReset.boxingInfo.playerBetWho;
    if (f.eventIs("watchBoxing")) {
        // The roll is boxer 2's: a won roll means boxer 2 won.
        f.bet(won == (betOn == 2), betOn);
        return;
    }
    if (won) {
        f.panel("winner");
        f.text(f.boxing(11), "blue");
        // Half the earning, rounded down: 75 would give 37.
        f.change("money", std::floor(f.game.table.boxingEarning / 2.0));
        f.change("fame", 2);
        f.change("happiness", 30);
        f.change("health", -12);
        f.energy();
        updateGangQuestItems(f.game, "boxing", 0, "winner");
        updateGangQuestItems(f.game, f.situation.roll.locationName, 0, "boxing");
        return;
    }
    f.panel("injured");
    f.text(f.boxing(20), "red");
    f.change("happiness", -60);
    f.change("health", -68);
    f.energy();
    f.result.then = FightThen::afterLoss;
    updateGangQuestItems(f.game, "boxing", 0, "injured");
    // Counts only the player's own matches, since watched ones have returned above.
    ++f.record().loseBoxing;
}

void lostKilling(Fight& f) {
    if (f.eventIs("gangKill")) {
        const std::string& gang = f.opponent().gang;
        // A gang the table does not know gives no positive number, and its raw key then stands in
        // for the full name.
        const int gangNumber = f.game.table.gangNumber(gang);
        const std::string fullName = gangNumber > 0 ? f.game.table.gangArray[gangNumber].gangFullName : gang;
        f.killedByEvent("titles_" + gang + "_victim", "t_final_deadGang",
                        fill(f.game.texts.text("endGame", "deadGang"), placeholder::kGangName, fullName));
        return;
    }
    if (f.eventIs("cheatKill")) {
        f.killedByEvent("titles_dieForMoney", "t_final_murderMoney", f.game.texts.text("endGame", "murderMoney"));
        return;
    }
    const bool assassinate = f.action() == "assassinate";
    // The headline is built from the action, such as "killFailed", so the text keys depend on the
    // action names.
    f.panel(f.action() + "Failed");
    f.text(f.murder(assassinate ? 12 : 11) + "\n" + f.murder(13), "red");
    f.relations(kKilledRelation, -50);
    f.weaponUsedUp();
    f.result.event = assassinate ? "assassinateFailed" : "killFailed";
    f.energy();
    // The two failures go on differently: an assassination as afterLoss, a plain kill as afterWin.
    f.result.then = assassinate ? FightThen::afterLoss : FightThen::afterWin;
}

void lostBeatUp(Fight& f) {
    const bool table = f.eventIs("gangTable");
    f.panel("injured");
    if (f.opponent().isGuard) {
        f.text(f.beatUp(3), "red");
        // Written straight to the game data, not queued as a card.
        f.game.data.solitaryTime = kSolitaryForBeatingGuard;
    } else {
        f.text(table ? f.beatUp(4) : f.beatUp(5) + f.beatUp(6), "red");
    }
    f.result.then = FightThen::afterLoss;
    // Leaves before the relation changes, so losing a gang table fight alters no relation.
    if (table) {
        f.change("happiness", -15);
        f.change("health", -15);
        f.change("energy", -5);
        return;
    }
    if (f.eventIs("beatUp")) {
        // The one case where a fight improves the relation: losing in the beatUp event gives +20.
        f.relations(20);
        f.result.releaseAttacker = true;
        f.result.clearEvent = true;
    } else {
        f.relations(f.opponent().isGuard ? -50 : -20);
    }
    f.change("happiness", -45);
    f.change("health", -51);
    f.energy();
}

}  // namespace

FightResult fightOutcome(Game& game, const FightSituation& situation, FightSide side) {
    Fight fight{game, situation, {}};
    const std::string& action = situation.roll.action;
    const RollPerson& opponent = situation.opponent;
    // Runs before the side is looked at, so beating a guard counts towards the record and the
    // quest whether won or lost.
    if (action == "beatUp" && opponent.isGuard)
        updateQuestItems(game, "prisonGuard", ++game.data.myRecord.beatGuard, true);
    if (side == FightSide::won) {
        if (action == "assassinate") wonAssassination(fight);
        else if (action == "kill") wonKill(fight);
        else if (action == "beatUp") wonBeatUp(fight);
        else boxingMatch(fight, true);
        return fight.result;
    }
    // After a lost beating outside the shower, a prisoner opponent goes to solitary. This covers
    // the event fights too, as only the action is tested.
    if (action == "beatUp" && !situation.roll.showerTime && !opponent.isGuard) {
        updateGangQuestItems(game, "prisoner", opponent.number, "solitary");
        game.data.weeklyReset.solitaryList.push_back(opponent.number);
        fight.result.opponentToSolitary = true;
    }
    if (action == "boxing") boxingMatch(fight, false);
    else if (action == "beatUp") lostBeatUp(fight);
    else lostKilling(fight);
    return fight.result;
}

// Raises killCount first so that the quest total includes this murder, then passes sentence.
// murderSentence called alone leaves killCount and the quests unchanged.
OutcomePlan chargeMurder(Game& game) {
    MyRecord& record = game.data.myRecord;
    ++record.killCount;
    updateQuestItems(game, "dead", record.killCount + record.assassinateCount, true);
    return murderSentence(game);
}

// Sentences escalate with murdererCount, which is raised first. From a count of 0 and off death
// row, the first murder gives life, the second gives death row with 30 days, and the third finds
// deathRow set and takes the first branch.
OutcomePlan murderSentence(Game& game) {
    GameData& data = game.data;
    MyRecord& record = data.myRecord;
    ++data.murdererCount;
    OutcomePlan plan{"kill", {}};
    const auto line = [&](int entry) { return game.texts.text("murder", entry); };
    if (data.charInfos.deathRow) {
        // Someone on death row with fewer murders is lifted to 3, so the number in the text is at
        // least 2. sentenceDay is left alone here, so another murder does not restart the 30 days.
        if (data.murdererCount < kDeathRowMurders) data.murdererCount = kDeathRowMurders;
        plan.cards.push_back(OutcomeText{fill(line(2), placeholder::kNumber, data.murdererCount - 1), "red"});
        plan.cards.push_back(TitleAward{"titles_DeathSentence"});
        record.prisonSentence = -1;
    } else if (data.murdererCount == 1) {
        data.sentenceDay = kLifeSentenceDays;
        record.prisonSentence = kLifeSentenceDays;
        plan.cards.push_back(OutcomeText{line(3), "red"});
        plan.cards.push_back(TitleAward{"titles_lifeSentence"});
    } else {
        data.sentenceDay = kDeathRowDays;
        data.charInfos.deathRow = true;
        record.prisonSentence = -1;
        plan.cards.push_back(OutcomeText{line(4), "red"});
        plan.cards.push_back(TitleAward{"titles_DeathSentence"});
    }
    // Every branch ends with parole reset to -1, whatever the sentence.
    data.paroleDay = -1;
    plan.cards.push_back(StatChange{"nothing", 0});
    return plan;
}

OutcomePlan chargeGuardBeating(Game& game) {
    GameData& data = game.data;
    OutcomePlan plan{"beatUp", {}};
    // On death row the sentence must stay untouched: murderSentence stores -1 in prisonSentence,
    // and adding 20 would turn that into 19.
    if (data.charInfos.deathRow) {
        plan.cards.push_back(OutcomeText{game.texts.text("myDialogue", "beatGuard2"), "red"});
    } else {
        plan.cards.push_back(OutcomeText{game.texts.text("myDialogue", "beatGuard3"), "red"});
        data.sentenceDay += kGuardBeatingDays;
        data.myRecord.prisonSentence += kGuardBeatingDays;
    }
    data.paroleDay = -1;
    plan.cards.push_back(StatChange{"nothing", 0});
    return plan;
}

void carryToSickBay(GameData& data) {
    ++data.myRecord.injured;
    data.injured = true;
    // Set, not added: a new injury during a stay starts again at 6 hours.
    data.sickBayTime = kSickBayHours;
    data.location = Location{scenes::kSickBay, 1};
}

}  // namespace game
