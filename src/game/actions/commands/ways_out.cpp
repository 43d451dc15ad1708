/*
 * Gives the player ways out of a threat or a refusal: paying, snitching, naming a protector,
 * winning a seat at a gang's table, and choosing a weapon for the open roll. Where money or a joke
 * is spent, the first press shows a panel with the price and a second press of the same command
 * checks the means. The talk then runs as a queue that ends in a function, and only there is the
 * cost booked, with the closing step hung on its last line. The weapon choice works without a
 * queue and keeps its result in the scene's selectedWeapon.
 */
#include "game/actions/commands/ways_out.h"

#include <string_view>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/rules/tables/game_table.h"
#include "game/figure/char_figure.h"
#include "game/stage/scene_lines.h"
#include "game/actions/service_kit.h"
#include "game/game.h"
#include "game/interface/outcome_panel.h"
#include "game/interface/speech_bubble.h"
#include "game/roll/description_panel.h"
#include "game/stage/figure_kit.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/texts.h"
#include "game/stage/stage_hooks.h"
#include "platform/text.h"

namespace game {

namespace {

// Index of the guards in both gangRelation and gangArray, where they are listed like a gang.
constexpr int kGuardsSide = 5;
constexpr int kWarden = 11;
constexpr int kSnitchCost = -5;
constexpr int kBribeLifePrice = 150;
constexpr int kBribeLifeGangRelation = 15;
constexpr int kTablePrice = 20;

const platform::Color kDarkGreen{0, 0.5, 0, 1};

std::string myLine(const Game& game, std::string_view key) { return game.texts.text("myDialogue", key); }
std::string guardLine(const Game& game, int entry) { return game.texts.text("bribeGuard", entry); }

// True when the command just pressed is also the one before it, so another press in between makes
// the next one a first press again.
bool secondPress(const Game& game, const Press& press) { return game.dispatch.prevButton == press.command; }

bool eventIs(const Game& game, std::string_view event) { return game.sceneGrp.currentEvent == event; }

// An unknown number gives an empty name instead of reading past the table.
std::string gangFullName(const Game& game, int gang) {
    return game.table.gangArray.has(gang) ? game.table.gangArray[gang].gangFullName : "";
}

// The price panel: the money rule, then the cost line in dark green.
void showPricePanel(Game& game, int price, bool withColon) {
    closeDialogue(game, true);
    removeSidePanel(game.descriptionGrp);
    // With the colon a price of 150 ends in ": $150 ", without it a price of 70 ends in " $70 ".
    const std::string cost = game.texts.text("stats", "cost") + (withColon ? ": $" : " $") + std::to_string(price) + " ";
    game.descriptionGrp = createDescriptionGrp(game, {.titlePicture = game.texts.picture("t_description.png"),
                                                      .position = kPanelMid,
                                                      .text = myLine(game, "moneyRules") + "\n" + cost});
    // The cost was put behind a line break, so it is the block's last child. The cast leaves the
    // colour alone if that child is not a text.
    if (const auto& block = game.descriptionGrp->descriptionText; block && block->numChildren() > 0)
        if (const auto last = std::dynamic_pointer_cast<platform::Text>(block->child(block->numChildren() - 1)))
            last->fill = kDarkGreen;
}

// The guard lets the player go: no solitary, and "leave" walks him off.
void guardLetsGo(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    deselectChar(game);
    scene.allCharClickable = false;
    // With 0 the "solitary" command has nothing to carry out any more.
    scene.solitaryTime = 0;
    showActionButtons(game, ButtonRow{"leave"});
}

int lookAwayPrice(const Game& game) {
    // Tested first, so selfDefence has no say in a theft. Apart from that, paying costs 30 after
    // self-defence and 120 without it.
    if (eventIs(game, "stealFailed")) return 70;
    return game.sceneGrp.selfDefence ? 30 : 120;
}

void payTheGuard(Game& game, int price) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr guard = scene.currentSelectedChar;
    const CharFigurePtr player = scene.mainChar;
    const auto priced = [&game, price](int entry) { return fill(guardLine(game, entry), placeholder::kNumber, price); };
    std::vector<ConversationEntry> queue;
    // The cases follow the order of lookAwayPrice, so that the words fit the price that was asked.
    // Change both together.
    if (eventIs(game, "stealFailed")) {
        playerSays(game, priced(1));
        queue = {ConversationEntry::line(guardLine(game, 2), guard), ConversationEntry::line(guardLine(game, 3), guard, "blue")};
    } else if (scene.selfDefence) {
        playerSays(game, guardLine(game, 4));
        queue = {ConversationEntry::line(guardLine(game, 5), player), ConversationEntry::line(guardLine(game, 6), guard),
                 ConversationEntry::line(guardLine(game, 7), guard, "blue")};
    } else {
        playerSays(game, priced(8));
        queue = {ConversationEntry::line(guardLine(game, 9), guard), ConversationEntry::line(guardLine(game, 10), guard, "blue")};
    }
    // The price is captured as it was agreed, since the event or selfDefence may have changed by
    // the time the queue gets here.
    queue.push_back(ConversationEntry::function([price](Game& game) {
        createOutCome(game, "bribe");
        addOutCome(game, "money", -price, true, guardLetsGo);
    }));
    startQueue(game, std::move(queue));
    showActionButtons(game, ButtonRow{"continue"});
}

void lookAway(Game& game, Press& press) {
    // Worked out on both presses by the same rule, so the panel and the charge agree as long as
    // the situation does.
    const int price = lookAwayPrice(game);
    if (!secondPress(game, press)) {
        showPricePanel(game, price, false);
        showActionButtons(game, ButtonRow{"back", "lookAway"});
        return;
    }
    if (!checkMoney(game, price)) return;
    removeSidePanel(game.descriptionGrp);
    payTheGuard(game, price);
}

void snitch(Game& game, Press&) {
    // There is no price and so no confirming press: the talk starts at once.
    const CharFigurePtr guard = game.sceneGrp.currentSelectedChar;
    removeSidePanel(game.descriptionGrp);
    playerSays(game, guardLine(game, 11));
    startQueue(game, {ConversationEntry::line(guardLine(game, 12), guard, "red"),
                      ConversationEntry::line(guardLine(game, 7), guard, "blue"),
                      ConversationEntry::function([](Game& game) {
                          createOutCome(game, "snitch");
                          addOutComeRelation(game, {RelationKind::gang, "snitch", 0, kSnitchCost});
                          OneList<int>& gangs = game.data.gangRelation;
                          // The warden's own relation is overwritten with the guards' value, not
                          // lowered by a step, and only if both entries exist.
                          if (gangs.has(kGuardsSide) && game.data.relationGuards.has(kWarden))
                              game.data.relationGuards[kWarden] = gangs[kGuardsSide];
                          // An entry without effect, needed because the closing step has to hang
                          // on an outcome line.
                          addOutCome(game, "nothing", 0, true, guardLetsGo);
                      })});
    showActionButtons(game, ButtonRow{"continue"});
}

void bribeLife(Game& game, Press& press) {
    if (!secondPress(game, press)) {
        showPricePanel(game, kBribeLifePrice, true);
        showActionButtons(game, ButtonRow{"back", "bribeLife"});
        return;
    }
    if (!checkMoney(game, kBribeLifePrice)) return;
    removeSidePanel(game.descriptionGrp);
    // The bully of the scene comes first; the selected figure stands in when there is none.
    const CharFigurePtr attacker = game.sceneGrp.bullyChar ? game.sceneGrp.bullyChar : game.sceneGrp.currentSelectedChar;
    // An attacker without a gang leaves this empty, and the relation line is then left out. With a
    // gang, the 150 paid also brings 15 relation.
    const std::string gang = attacker && attacker->gangNum > 0 ? attacker->gang : "";
    playerSays(game, myLine(game, "bribeLife1"));
    startQueue(game, {ConversationEntry::line(fill(myLine(game, "bribeLife2"), placeholder::kNumber, kBribeLifePrice),
                                              attacker, "blue"),
                      ConversationEntry::function([gang](Game& game) {
                          createOutCome(game, "bribeLife");
                          if (!gang.empty()) addOutComeRelation(game, {RelationKind::gang, gang, 0, kBribeLifeGangRelation});
                          addOutCome(game, "money", -kBribeLifePrice, true, [](Game& game) { walkOff(game); });
                      })});
    showActionButtons(game, ButtonRow{"continue"});
}

// "gangBully" and "guardBully": the protector's name is enough.
void callForProtection(Game& game, bool ownGang) {
    const CharFigurePtr attacker = game.sceneGrp.bullyChar ? game.sceneGrp.bullyChar : game.sceneGrp.currentSelectedChar;
    // The own gang is looked up by its name, while the guards have a fixed number. Nothing is paid
    // or checked in either case.
    const int protector = ownGang ? game.table.gangNumber(game.data.charInfos.gang) : kGuardsSide;
    playerSays(game, fill(myLine(game, ownGang ? "gangProtect1" : "guardProtect1"), placeholder::kGangName,
                          gangFullName(game, protector)),
               "red");
    startQueue(game, {ConversationEntry::line(myLine(game, ownGang ? "gangProtect2" : "guardProtect2"), attacker),
                      ConversationEntry::function([](Game& game) { walkOff(game, false); })});
    showActionButtons(game, ButtonRow{"continue"});
}

// The lunch table ---------------------------------------------------------------------------

// The confirmations' first button looks like "back" and repeats the refusal.
void showTableConfirmation(Game& game, const std::string& command) {
    showRowRetargeted(game, ButtonRow{"back", command}, 1, "gangTable1");
}

void sitDown(Game& game) {
    // Cleared before lunch starts, so that "jokes" and "bribe" no longer match the gang table's
    // condition.
    game.sceneGrp.currentEvent.reset();
    stageHooks(game).startLunch(game);
}

void tellJoke(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    const int count = game.texts.size("lameJokes");
    // The lower bound of 1 for the count keeps the range valid with an empty list: 1 to 1 instead
    // of 1 to 0.
    const std::string joke = game.texts.text("lameJokes", game.random.random(1, std::max(count, 1)));
    // The first line break parts the question from the punch line, and the player speaks both.
    // Without a break the whole joke is said at once and the queued line is empty.
    const std::size_t cut = joke.find('\n');
    playerSays(game, joke.substr(0, cut));
    startQueue(game, {ConversationEntry::line(cut == std::string::npos ? "" : joke.substr(cut + 1), scene.mainChar),
                      ConversationEntry::line(myLine(game, "jokeLunch2"), scene.gangTableChar, "blue"),
                      ConversationEntry::function([](Game& game) {
                          createOutCome(game, "jokes");
                          addOutCome(game, "jokes", -1, true, sitDown);
                      })});
    showActionButtons(game, ButtonRow{"continue"});
}

void jokes(Game& game, Press& press) {
    // The first press only shows what will be used up. The joke itself is taken at the end of the
    // talk, and its callback seats the player.
    if (!secondPress(game, press)) {
        closeDialogue(game, true);
        removeSidePanel(game.descriptionGrp);
        game.descriptionGrp = createDescriptionGrp(
            game, {.titlePicture = game.texts.picture("t_useUpItems.png"),
                   .data = ItemsData{{{"jokes", 1}}, myLine(game, "jokeLunch1"), 0},
                   .position = kPanelMid});
        showTableConfirmation(game, "jokes");
        return;
    }
    if (!checkInventory(game, "jokes", 1)) return;
    removeSidePanel(game.descriptionGrp);
    tellJoke(game);
}

void bribeForSeat(Game& game, Press& press) {
    if (!secondPress(game, press)) {
        showPricePanel(game, kTablePrice, true);
        showTableConfirmation(game, "bribe");
        return;
    }
    // Checked on the confirming press, before any line is spoken, because the queue that charges
    // the money does not check again.
    if (!checkMoney(game, kTablePrice)) return;
    removeSidePanel(game.descriptionGrp);
    const CharFigurePtr member = game.sceneGrp.gangTableChar;
    playerSays(game, fill(myLine(game, "bribeTable1"), placeholder::kNumber, kTablePrice));
    startQueue(game, {ConversationEntry::line(myLine(game, "bribeTable2"), member),
                      ConversationEntry::line(myLine(game, "bribeTable3"), member, "blue"),
                      ConversationEntry::function([](Game& game) {
                          createOutCome(game, "bribe");
                          addOutCome(game, "money", -kTablePrice, true, sitDown);
                      })});
    showActionButtons(game, ButtonRow{"continue"});
}

void refuseSeat(Game& game, Press&) {
    // The first button of both confirmations leads here too, so a price or item panel may still be
    // open.
    removeSidePanel(game.descriptionGrp);
    // Without a member at the table nobody speaks and just the location's row returns. For gang 3
    // the icon is "gangLogo3".
    if (const CharFigurePtr member = game.sceneGrp.gangTableChar)
        createDialogue(game, myLine(game, "getLost"), speakerOf(*member),
                       {.colour = "red", .icon = "gangLogo" + std::to_string(member->gangNum)});
    showLocationRow(game);
}

// Limits "jokes" and "bribe" to this event, as both are general words that can mean something else
// in other places.
bool atTheGangTable(const Game& game, const Press&) { return eventIs(game, "gangTable"); }

// The weapon choice ---------------------------------------------------------------------------

bool killingEvent(const Game& game) { return eventIs(game, "gangKill") || eventIs(game, "cheatKill"); }

// Empty without a roll panel; the weapon commands put this name on the button that goes on with
// the roll.
std::string rolledAction(const Game& game) { return game.rollDiceGrp ? game.rollDiceGrp->currentAction : ""; }

// The two killing events have bonus lists of their own: an action named "beatUp", say, would be
// looked up as "beatUp2" there.
std::string baseBonusKey(const Game& game) { return rolledAction(game) + (killingEvent(game) ? "2" : ""); }

void showBonus(Game& game, const BonusList& bonus) {
    removeSidePanel(game.playerBonusGrp);
    game.playerBonusGrp = createDescriptionGrp(
        game, {.titlePicture = game.texts.picture("t_playerBonus.png"), .data = bonus, .position = kPanelBtm});
}

void selectWeapon(Game& game, Press&) {
    // Opening the list gives up the earlier choice, so a weapon is set only by a new press on one.
    game.sceneGrp.selectedWeapon.reset();
    ButtonRow row{"deselect2"};
    // Only weapons the player holds get a button, and the spider follows the same rule as a pet.
    for (const std::string& weapon : game.table.allItems.items("weapons"))
        if (checkInventory(game, weapon, 1, true)) row.push_back(weapon);
    if (checkPets(game, "petSpider", true)) row.push_back("petSpider");
    // The first button sends "goBack", which leads to chooseNoWeapon.
    showRowRetargeted(game, row, 1, "goBack");
}

void chooseNoWeapon(Game& game, Press&) {
    const BonusList* base = game.table.bonusList(baseBonusKey(game));
    // An action without a bonus list shows an empty panel.
    showBonus(game, base ? *base : BonusList{});
    game.sceneGrp.selectedWeapon.reset();
    // Going on without a weapon takes one of the two skills, a running event or an escape.
    // Otherwise "selectWeapon" stays the only button.
    const bool mayGoOn = checkSkill(game, "killer", true) || checkSkill(game, "shaolinKungfu", true) ||
                         game.sceneGrp.currentEvent.has_value() || game.table.escapingNow;
    ButtonRow row{"selectWeapon"};
    if (mayGoOn) row.push_back(rolledAction(game));
    showActionButtons(game, row);
}

void chooseWeapon(Game& game, Press& press) {
    // The command is the weapon's own name, so it serves both for the bonus and as the stored
    // choice. With a weapon the action is offered without further conditions.
    showBonus(game, game.table.bonusWithWeapon(baseBonusKey(game), press.command));
    game.sceneGrp.selectedWeapon = press.command;
    showActionButtons(game, ButtonRow{"selectWeapon", rolledAction(game)});
}

// A weapon's name or "goBack" counts as a choice only right after the list was opened.
bool choosingWeapon(const Game& game, const Press&) { return game.dispatch.prevButton == "selectWeapon"; }

// What the weapon list can offer: the weapons and the spider pet.
constexpr std::string_view kChoosable[] = {"spike", "dart", "dagger", "knife", "gun", "baton", "petSpider"};

}  // namespace

void registerWaysOutCommands(CommandTable& table) {
    table.addGeneric("lookAway", lookAway);
    table.addGeneric("snitch", snitch);
    table.addGeneric("bribeLife", bribeLife);
    table.addGeneric("gangBully", [](Game& game, Press&) { callForProtection(game, true); });
    table.addGeneric("guardBully", [](Game& game, Press&) { callForProtection(game, false); });
    table.addGeneric("jokes", jokes, atTheGangTable);
    table.addGeneric("bribe", bribeForSeat, atTheGangTable);
    table.addGeneric("gangTable1", refuseSeat);
    table.addGeneric("selectWeapon", selectWeapon);
    table.addGeneric("goBack", chooseNoWeapon, choosingWeapon);
    // Every name that selectWeapon can list has to be in kChoosable as well, or its button would
    // have no handler from here.
    for (const std::string_view weapon : kChoosable) table.addGeneric(std::string(weapon), chooseWeapon, choosingWeapon);
}

}  // namespace game
