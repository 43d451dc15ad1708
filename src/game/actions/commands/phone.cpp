/*
 * Carries a phone call from the guard's permission to its result. The contact on the line is kept
 * in currentSelectedOutsider, and the favour handlers look up their data and text list through
 * that name. Bribes and purchases take two steps, with the previous button telling an offer from
 * its acceptance. A finished favour goes through completeFavour(), which counts the call, moves
 * the clock and marks the talking overlay as ended. back() reads that mark to choose between the
 * contact list and leaving the call.
 */
#include "game/actions/commands/phone.h"

#include <array>
#include <type_traits>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/core/scene_ids.h"
#include "game/stage/screen_effect.h"
#include "game/rules/tables/game_table.h"
#include "game/stage/scene_lines.h"
#include "game/actions/talking_grp.h"
#include "game/game.h"
#include "game/interface/bars.h"
#include "game/interface/outcome_panel.h"
#include "game/interface/top_relation_panel.h"
#include "game/roll/description_panel.h"
#include "game/roll/roll_close.h"
#include "game/roll/roll_start.h"
#include "game/roll/spin_box.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/phone_calls.h"
#include "game/rules/tables/texts.h"
#include "game/stage/clock.h"
#include "platform/runtime.h"

namespace game {

namespace {

// The key of the guard whose relation decides on the phone and on visits.
constexpr int kPhoneGuard = 2;
constexpr double kReshowAlpha = 0.1;
constexpr double kReshowMs = 300;
constexpr int kFoodRelation = -20;
constexpr int kMoneyRelation = -30;
constexpr int kCallHours = 1;
// Each name is also the command that openCall() receives, so a contact shown by contactRow() needs
// its name here to get there.
constexpr const char* kContacts[] = {"gf", "wife", "kids", "grandma", "gangster", "lawyer", "quenlo"};
constexpr const char* kPurchases[] = {"shirt", "dress", "car", "helicopter", "parole"};

// The lawyer's answer to "parole" at relation 100, by ParoleOffer: its entry and colour.
constexpr std::array<std::pair<int, const char*>, 4> kParoleAnswerLines = {{
    {23, "blue"},  // pending: the days left
    {24, "red"},   // death row
    {25, "blue"},  // the sentence ends first: the days left of it
    {17, ""},      // offered: the fee
}};
constexpr int kParoleOfferPanel = 18;
constexpr int kParolePendingRefusal = 20;
constexpr int kParoleTips = 11;
constexpr int kParoleCard = 12;

int guardRelation(const Game& game) {
    const OneList<int>& guards = game.data.relationGuards;
    return guards.has(kPhoneGuard) ? guards[kPhoneGuard] : 0;
}

std::string onLine(const Game& game) { return game.sceneGrp.currentSelectedOutsider.value_or(""); }

// Points into the game table and is null when the name has no entry, which callers test before
// using it.
const Outsider* outsiderOnLine(const Game& game) { return findIn(game.table.outsiderInfo, onLine(game)); }

int relationOnLine(const Game& game) { return contactRelation(game.data, onLine(game)); }

// Entry numbers belong to the contact's own text list, so the same number can be a different line
// for another contact.
std::string contactLine(const Game& game, int entry) {
    return game.texts.text(contactLines(onLine(game)).list, entry);
}

// The text with the contact's name and possessive put in.
std::string aboutContact(const Game& game, std::string text) {
    const std::string contact = onLine(game);
    text = fill(std::move(text), placeholder::kCallWho, game.texts.text("phoneCall", contact));
    return fill(std::move(text), placeholder::kPhoneYour, game.texts.text("phoneCall", "your", contact));
}

// The refusal tips naming the relation needed.
void showRejected(Game& game, int threshold) {
    std::string text = fill(game.texts.text("phoneCall", "rejected"), placeholder::kNumber, threshold);
    showCallPanel(game, CallPanel::tips, aboutContact(game, std::move(text)), "red");
}

ButtonRow contactRow(const Game& game) {
    ButtonRow row{"back"};
    for (const auto& [contact, relation] : game.data.outsider) row.push_back(contact);
    return row;
}

// Without an overlay the counts and the clock still change. The weekly count feeds callAllowance()
// at the next request, while the other is kept in the player's record.
void completeFavour(Game& game) {
    if (const auto overlay = talkingGrp(game)) overlay->endCall = true;
    ++game.data.weeklyReset.phoneCall;
    ++game.data.myRecord.phoneCall;
    updateClock(game, kCallHours);
}

void showBack(Game& game) { showActionButtons(game, ButtonRow{"back"}); }

void askForPhone(Game& game, Press&) {
    const CallAllowance answer = callAllowance(game.data.weeklyReset.phoneCall, guardRelation(game));
    std::string text = game.texts.text("pc_slave", answer.entry);
    if (answer.callsLeft) text = fill(std::move(text), placeholder::kNumber, *answer.callsLeft);
    say(game, game.sceneGrp.guardChar, text, answer.colour);
    showActionButtons(game, answer.granted ? contactRow(game) : ButtonRow{"back"});
    game.sceneGrp.allCharClickable = false;
}

// The contact's greeting, the tips and the contact's row.
void greet(Game& game) {
    const Outsider* outsider = outsiderOnLine(game);
    if (!outsider) return;
    // greet() also serves the back2 button, so a panel or guard left by an earlier answer is
    // cleared first.
    removeCallPanel(game);
    removePhoneGuard(game);
    contactSays(game, contactLine(game, greetingEntry(onLine(game), relationOnLine(game))));
    showCallPanel(game, CallPanel::tips,
                  game.texts.text("phoneCall", "relation") + "\n" +
                      game.texts.text("phoneCall", outsider->bribe ? "bribe" : "social"));
    // The bars are raised after the overlay has been opened, so that they stay above it; a bar
    // that does not exist is skipped.
    for (const auto& front : {game.topNavGrp.group, game.topRelationGrp.group, game.btmNavGrp.group})
        if (front) front->toFront();
    showActionButtons(game, ButtonRow(outsider->skillArray));
}

void openCall(Game& game, const std::string& contact) {
    // The contact must be set first, since greet() finds its outsider through it.
    game.sceneGrp.currentSelectedOutsider = contact;
    showTopRelationGrp(game, {.kind = RelationSubject::Kind::outsider, .outsider = contact});
    openTalkingGrp(game, contact);
    greet(game);
}

void backToGreeting(Game& game, Press&) {
    const auto overlay = talkingGrp(game);
    if (!overlay) return;
    // talk() only hides the overlay, so it is brought back here, fading from 0.1 to 1 in 300 ms,
    // and named as the one to keep while the roll panels are closed.
    if (!overlay->isVisible) {
        overlay->isVisible = true;
        overlay->alpha = kReshowAlpha;
        game.runtime.transitions().to(overlay, {.alpha = 1, .time = kReshowMs, .easing = platform::Easing::inQuad});
        closeRollDiceGrp(game, {.keep = overlay});
    }
    greet(game);
}

// First press: the roll's description, the bonuses and the charisma reel;
// second press (the reel showing): the roll, which ends the call's screen.
void talk(Game& game, Press& press) {
    const auto overlay = talkingGrp(game);
    const bool reelShowing = game.spinBoxGrp && game.spinBoxGrp->isOn;
    if (reelShowing) {
        startRoll(game);
        clearActionButtons(game);
        // This comes before removeTalkingGrp() because it sets endCall on the overlay. With the
        // overlay gone, back() no longer returns to the contact list.
        completeFavour(game);
        removeTalkingGrp(game);
        return;
    }
    if (!overlay) return;
    overlay->isVisible = false;
    removeSidePanel(game.descriptionGrp);
    game.descriptionGrp = createDescriptionGrp(game, {.titlePicture = game.texts.picture("t_description.png"),
                                                      .position = kPanelTop,
                                                      .text = game.texts.text("recruit", 18)});
    removeSidePanel(game.playerBonusGrp);
    // phone2 takes the social bonuses and flirt2 the flirt ones; if the table has none, no bonus
    // panel is shown.
    if (const BonusList* bonus = findIn(game.table.bonus, press.command == "phone2" ? "social" : "flirt"))
        game.playerBonusGrp = createDescriptionGrp(
            game, {.titlePicture = game.texts.picture("t_playerBonus.png"), .data = *bonus, .position = kPanelBtm});
    // The same command is offered again, and the reel now showing turns its next press into the
    // roll.
    showActionButtons(game, ButtonRow{"back2", press.command});
    game.sceneGrp.allCharClickable = false;
    createSpinBoxGrp(game, {"cha"});
    showSpinBoxGrp(game);
}

// Keeps outsiderAction set until the outcome panel is done; visit() and askFor() fill it before
// the entries are added.
void afterOutcomeShowBack(Game& game) {
    game.data.outsiderAction = {};
    showBack(game);
}

void bribe(Game& game, Press&) {
    const Outsider* outsider = outsiderOnLine(game);
    if (!outsider || !outsider->bribe) return;
    const ContactLines& lines = contactLines(onLine(game));
    const OutsiderBribe& price = *outsider->bribe;
    // The first press asks for the sum; only a second one right after it pays.
    if (game.dispatch.prevButton != "bribe") {
        contactSays(game, fill(contactLine(game, lines.bribeAsk), placeholder::kNumber, price.socialCost));
        showActionButtons(game, ButtonRow{"back2", "bribe"});
        return;
    }
    if (!checkMoney(game, price.socialCost)) return;
    // A copy for the continuation, which must not depend on who is on the line by the time it
    // runs.
    const std::string contact = onLine(game);
    createOutCome(game, "bribe");
    contactSays(game, contactLine(game, lines.bribeThanks));
    addOutComeText(game, contactLine(game, lines.bribeCard));
    addOutComeRelation(game, {.kind = RelationKind::outsider, .name = contact, .delta = price.socialIncrease});
    addOutCome(game, "money", -price.socialCost, true, [contact](Game& g) {
        if (g.topRelationGrp.relationBar)
            updateRelationBar(g, *g.topRelationGrp.relationBar, contactRelation(g.data, contact), false);
        showBack(g);
    });
    completeFavour(game);
    removeCallPanel(game);
}

void offerParole(Game& game, const Offer& offer) {
    const GameData& data = game.data;
    const ParoleOffer answer = paroleOffer(data, game.table.paroleDay);
    // This array and kParoleAnswerLines are both indexed by the enum's value, so their order has
    // to match ParoleOffer. An offered parole has index 3, which pairs entry 17 with the price.
    // The 0 belongs to the death row answer, which has no number to show.
    const int shown[] = {data.paroleDay, 0, data.sentenceDay, offer.price};
    const auto index = static_cast<std::size_t>(answer);
    const auto& [entry, colour] = kParoleAnswerLines[index];
    contactSays(game, fill(contactLine(game, entry), placeholder::kNumber, shown[index]), colour);
    showCallPanel(game, CallPanel::description, contactLine(game, kParoleOfferPanel));
    showActionButtons(game, answer == ParoleOffer::offered ? ButtonRow{"back2", "parole"} : ButtonRow{"back2"});
}

void offerOrRefuse(Game& game, const std::string& item, const PurchaseLines& lines, const Offer& offer) {
    removeCallPanel(game);
    // Reaching kOfferRelation exactly is enough for an offer. Parole has its own answers, since a
    // good relation alone does not make it available.
    if (relationOnLine(game) >= kOfferRelation) {
        if (item == "parole") {
            offerParole(game, offer);
            return;
        }
        contactSays(game, fill(contactLine(game, lines.offer), placeholder::kNumber, offer.price));
        showCallPanel(game, CallPanel::description, contactLine(game, lines.offerPanel));
        showActionButtons(game, ButtonRow{"back2", item});
        return;
    }
    // A value above -1 means a parole is pending, so day 0 still counts. The player is then told
    // the days left instead of the relation needed.
    if (item == "parole" && game.data.paroleDay > -1) {
        contactSays(game, fill(contactLine(game, kParolePendingRefusal), placeholder::kNumber, game.data.paroleDay),
                    "blue");
        showCallPanel(game, CallPanel::tips, contactLine(game, kParoleTips));
    } else {
        contactSays(game, contactLine(game, lines.refusal));
        showRejected(game, kOfferRelation);
    }
    showActionButtons(game, ButtonRow{"back2"});
}

void buy(Game& game, Press& press) {
    const Outsider* outsider = outsiderOnLine(game);
    const std::string& item = press.command;
    // The lines depend on both item and contact, and the offer on the contact's own data; if
    // either is missing the press does nothing.
    const PurchaseLines* lines = purchaseLines(item, onLine(game));
    const std::optional<Offer> offer = outsider ? offerOf(*outsider, item) : std::nullopt;
    if (!lines || !offer) return;
    if (game.dispatch.prevButton != item) {
        offerOrRefuse(game, item, *lines, *offer);
        return;
    }
    if (!checkMoney(game, offer->price)) return;
    const int paroleDays = game.table.paroleDay;
    removeCallPanel(game);
    contactSays(game, fill(contactLine(game, lines->bought), placeholder::kNumber, paroleDays), "blue");
    const bool parole = item == "parole";
    showCallPanel(game, parole ? CallPanel::tips : CallPanel::description, contactLine(game, lines->boughtPanel));
    if (parole) {
        // Parole is a waiting period and not an item: the countdown starts at the table's length,
        // the working hours restart from 0, and nothing enters the inventory.
        game.data.paroleDay = paroleDays;
        game.data.paroleWorkingHour = 0;
    } else {
        addInventory(game, item, 1);
    }
    // A pointer to a member of the player's record; it is null for purchases that set no flag
    // there.
    if (lines->flag) game.data.myRecord.*(lines->flag) = true;
    createOutCome(game, item);
    if (parole) addOutComeText(game, fill(contactLine(game, kParoleCard), placeholder::kNumber, paroleDays), "blue");
    addOutComeRelation(game, {.kind = RelationKind::outsider, .name = onLine(game), .delta = offer->relation});
    addOutCome(game, "money", -offer->price, true, [](Game& g) {
        // Unlike in bribe(), the call is counted and the clock moved only when the outcome panel
        // is done.
        completeFavour(g);
        showBack(g);
    });
}

void visit(Game& game, Press&) {
    const Outsider* outsider = outsiderOnLine(game);
    if (!outsider || !outsider->visit) return;
    const Visit& record = *outsider->visit;
    const ContactLines& lines = contactLines(onLine(game));
    removeCallPanel(game);
    // The answer weighs the contact's relation and the guard's relation, so two different people
    // can refuse.
    switch (visitAnswer(record, relationOnLine(game), guardRelation(game))) {
    case VisitAnswer::granted: {
        const std::string contact = onLine(game);
        contactSays(game, contactLine(game, lines.visitAgrees));
        showCallPanel(game, CallPanel::tips, aboutContact(game, game.texts.text("phoneCall", lines.visitTips)));
        game.data.outsiderAction = {.contact = contact, .kind = "visit"};
        createOutCome(game, "visit");
        // A visitCard of 0 means the contact has no card text of its own, and the shared one is
        // filled with its name.
        addOutComeText(game,
                       lines.visitCard ? contactLine(game, lines.visitCard)
                                       : aboutContact(game, game.texts.text("phoneCall", "visit")),
                       "blue");
        startScreenEffect(game, "heart");
        addOutComeRelation(game, {.kind = RelationKind::outsider, .name = contact, .delta = record.relation});
        // A visit without an energy change adds no entry for it; happiness comes last because it
        // ends the panel.
        if (record.energy != 0) addOutCome(game, "energy", record.energy);
        addOutCome(game, "happiness", record.happiness, true, afterOutcomeShowBack);
        completeFavour(game);
        showBack(game);
        return;
    }
    case VisitAnswer::guardRefuses:
        contactSays(game, contactLine(game, lines.visitGuardRefused));
        phoneGuardSays(game, fill(game.texts.text("pc_slave", 6), placeholder::kNumber, record.guards), "red");
        break;
    case VisitAnswer::contactRefuses:
        contactSays(game, contactLine(game, lines.visitRefused));
        showRejected(game, record.relationship);
        break;
    }
    showActionButtons(game, ButtonRow{"back2"});
}

// A parcel of food or money: the best the relation reaches, or a refusal.
template <typename T>
void askFor(Game& game, const std::vector<RelationRow<T>>& rows, const std::array<int, 4>& answers, bool food) {
    const std::string contact = onLine(game);
    const ContactLines& lines = contactLines(contact);
    const IndexedReward<T> reward = findOutsiderReward(relationOnLine(game), rows);
    // An index of 0 means no row was reached and takes the fourth answer; index 1 takes answers[0]
    // and index 3 takes answers[2]. A fourth reward row would land on the refusal line.
    const int answer = answers[static_cast<std::size_t>(reward.index == 0 ? 3 : reward.index - 1)];
    std::string text = contactLine(game, answer);
    // The sum sent is named; a refusal names none.
    if constexpr (std::is_same_v<T, int>)
        if (reward.row) text = fill(std::move(text), placeholder::kNumber, reward.row->reward);
    contactSays(game, text, reward.index == 0 && !lines.plainAnswers ? "red" : "");
    removeCallPanel(game);
    if (!reward.row) {
        showRejected(game, refusalMinimum(rows));
        showActionButtons(game, ButtonRow{"back2"});
        return;
    }
    std::string card;
    // The branch is chosen at compile time because a money row holds a number and a food row the
    // name of an item.
    if constexpr (std::is_same_v<T, int>) {
        game.data.outsiderAction = {.contact = contact, .kind = "money", .amount = reward.row->reward};
        showCallPanel(game, CallPanel::tips, aboutContact(game, game.texts.text("phoneCall", "getMoney")));
        card = "money";
    } else {
        game.data.outsiderAction = {.contact = contact, .kind = reward.row->reward};
        showCallPanel(game, CallPanel::tips, aboutContact(game, game.texts.text("phoneCall", "getFood")));
        card = reward.row->reward;
    }
    completeFavour(game);
    showBack(game);
    createOutCome(game, food ? "askFood" : "money");
    addOutComeText(game, aboutContact(game, game.texts.text("phoneCall", food ? "getFood2" : "getMoney2")));
    // A gift costs relation, 20 for food and 30 for money, except with contacts that have
    // plainAnswers.
    if (!lines.plainAnswers)
        addOutComeRelation(game, {.kind = RelationKind::outsider, .name = contact,
                                  .delta = food ? kFoodRelation : kMoneyRelation});
    // Food counts as one piece; money uses the sum itself, so a reward of 50 adds 50.
    double amount = 1;
    if constexpr (std::is_same_v<T, int>) amount = reward.row->reward;
    addOutCome(game, card, amount, true, afterOutcomeShowBack);
}

void askFood(Game& game, Press&) {
    if (const Outsider* outsider = outsiderOnLine(game))
        askFor(game, outsider->food, contactLines(onLine(game)).food, true);
}

void askMoney(Game& game, Press&) {
    if (const Outsider* outsider = outsiderOnLine(game))
        askFor(game, outsider->money, contactLines(onLine(game)).money, false);
}

// Back to the contact list while nothing was done on the call; otherwise the
// generic back ends the call too.
void back(Game& game, Press& press) {
    const auto overlay = talkingGrp(game);
    if (overlay && !overlay->endCall) {
        showActionButtons(game, contactRow(game));
        // Setting this keeps the generic back from ending the call as well, and also leaves the
        // contact selected at the end of this function.
        press.backHandled = true;
    }
    if (!game.sceneGrp.currentSelectedChar && overlay) {
        hideTopRelationGrp(game);
        removeTalkingGrp(game);
    }
    if (!press.backHandled) game.sceneGrp.currentSelectedOutsider.reset();
}

}  // namespace

// Names such as back and money are registered here for one scene, so these handlers answer at the
// phone and not in other places.
void registerPhoneCommands(CommandTable& table) {
    table.addLocation(scenes::kOutdoor5, "phone", askForPhone);
    for (const char* contact : kContacts)
        table.addLocation(scenes::kOutdoor5, contact, [](Game& game, Press& press) { openCall(game, press.command); });
    table.addLocation(scenes::kOutdoor5, "back2", backToGreeting);
    table.addLocation(scenes::kOutdoor5, "phone2", talk);
    table.addLocation(scenes::kOutdoor5, "flirt2", talk);
    table.addLocation(scenes::kOutdoor5, "bribe", bribe);
    for (const char* item : kPurchases) table.addLocation(scenes::kOutdoor5, item, buy);
    table.addLocation(scenes::kOutdoor5, "visit", visit);
    table.addLocation(scenes::kOutdoor5, "askFood", askFood);
    table.addLocation(scenes::kOutdoor5, "money", askMoney);
    table.addLocation(scenes::kOutdoor5, "back", back);
}

}  // namespace game
