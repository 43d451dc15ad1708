/*
 * Sells the services of staff members: bribes, which end in a roll, and favours, which trade an
 * item for a mold or an ID sample. Both show their terms on the first press and act on the second,
 * told apart by comparing the previous button with the current command. A bribe costs money
 * whatever the roll brings. A favour is decided by the officer's relation alone, and its exchange
 * is booked only at the end of the conversation queue.
 */
#include "game/actions/commands/staff_services.h"

#include <array>
#include <string_view>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/interface/emote_faces.h"
#include "game/rules/tables/game_table.h"
#include "game/stage/scene_lines.h"
#include "game/actions/service_kit.h"
#include "game/game.h"
#include "game/interface/outcome_panel.h"
#include "game/interface/speech_bubble.h"
#include "game/roll/description_panel.h"
#include "game/roll/roll_start.h"
#include "game/roll/spin_box.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/texts.h"
#include "game/stage/clock.h"

namespace game {

namespace {

constexpr int kFavourRelation = 75;
// A favour at exactly 75 leaves 55, too low for another. From 100 two are possible in a row, at
// 100 and at 80, after which 60 is refused.
constexpr int kFavourRelationCost = -20;

struct Favour {
    std::string_view command;  // also the item gained
    int officer;
    std::string_view item;     // used up
    int panelLine;             // of getKeyMold
    int playerLine;            // the player's line of the fourth queue entry
};

// The officer's number serves both to look up the relation and to match the selected figure, so it
// must be right for both. The line numbers go with the item: soap uses 6, paper 12.
constexpr std::array<Favour, 4> kFavours = {{
    {"keyKitchenMold", 1, "soap", 1, 6},
    {"sampleID", 2, "paper", 12, 12},
    {"keyLaundryMold", 4, "soap", 13, 6},
    {"keyExecutionMold", 3, "soap", 14, 6},
}};

// Only the same command twice in a row counts. Pressing bribeGuards and then bribeBoxer shows the
// second offer rather than paying for the first.
bool secondPress(const Game& game, const Press& press) { return game.dispatch.prevButton == press.command; }

// Every command except bribeBoxer gets the guards' price, so another kind of bribe would need its
// own case here.
int bribePrice(const Game& game, const std::string& command) {
    return command == "bribeBoxer" ? game.table.bribeBoxerPrice : game.table.bribeGuardsPrice;
}

void offerBribe(Game& game, const std::string& command, int price) {
    SceneGrp& scene = game.sceneGrp;
    say(game, scene.currentSelectedChar, fill(game.texts.text("myDialogue", "bribe1"), placeholder::kNumber, price));
    showActionButtons(game, ButtonRow{"back", command});
    // Both kinds of bribe share one reel and one bonus list, both named "bribe"; they differ only
    // in price and command.
    createSpinBoxGrp(game, {"bribe"});
    removeSidePanel(game.playerBonusGrp);
    const BonusList* bonus = game.table.bonusList("bribe");
    game.playerBonusGrp = createDescriptionGrp(game, {.titlePicture = game.texts.picture("t_playerBonus.png"),
                                                      .data = bonus ? *bonus : BonusList{},
                                                      .position = kPanelBtm});
    showSpinBoxGrp(game);
    scene.allCharClickable = false;
}

void payAndRollBribe(Game& game, int price) {
    // The money is tested before anything changes, so a player who cannot pay keeps the offer on
    // screen.
    if (!checkMoney(game, price)) return;
    closeDialogue(game);
    emote(game, game.sceneGrp.currentSelectedChar, "happy");
    // Paid before the roll starts, so a failed bribe is not refunded here.
    changeStat(game, "money", -price);
    updateClock(game, 1);
    startRoll(game);
    clearActionButtons(game);
}

void bribe(Game& game, Press& press) {
    const int price = bribePrice(game, press.command);
    if (secondPress(game, press)) payAndRollBribe(game, price);
    else offerBribe(game, press.command, price);
}

void offerFavour(Game& game, const Favour& favour) {
    closeDialogue(game, true);
    removeSidePanel(game.descriptionGrp);
    game.descriptionGrp = createDescriptionGrp(
        game, {.titlePicture = game.texts.picture("t_useUpItems.png"),
               .data = ItemsData{{{std::string(favour.item), 1}}, game.texts.text("getKeyMold", favour.panelLine), 0},
               .position = kPanelMid});
    showRowRetargeted(game, ButtonRow{"cancel", std::string(favour.command)}, 1, "back");
    game.sceneGrp.allCharClickable = false;
}

// Runs as the last queue entry. The relation, the used item and the gained item change together,
// and endService follows from the final entry.
void grantFavour(Game& game, const Favour& favour) {
    const std::string command(favour.command);
    const std::string item(favour.item);
    createOutCome(game, command);
    addOutComeRelation(game, {RelationKind::guards, "", favour.officer, kFavourRelationCost});
    addOutCome(game, item, -1);
    addOutCome(game, command, 1, true, endService);
}

void doFavour(Game& game, const Favour& favour) {
    // Checks for the item without taking it. If the officer then refuses, the player has lost
    // neither the item nor any relation.
    if (!checkInventory(game, favour.item, 1)) return;
    SceneGrp& scene = game.sceneGrp;
    removeSidePanel(game.descriptionGrp);
    const CharFigurePtr officer = scene.currentSelectedChar;
    const CharFigurePtr player = scene.mainChar;
    const auto line = [&game](int entry) { return game.texts.text("getKeyMold", entry); };
    const OneList<int>& relations = game.data.relationGuards;
    // An officer without an entry counts as 0 and therefore refuses.
    const int relation = relations.has(favour.officer) ? relations[favour.officer] : 0;
    if (relation >= kFavourRelation) {
        playerSays(game, line(2));
        // The player's opening line is spoken at once, so the queue starts with the officer's
        // answer. The favour is captured by reference, which relies on it being an element of the
        // static kFavours.
        startQueue(game, {ConversationEntry::line(line(3), officer), ConversationEntry::line(line(4), player),
                          ConversationEntry::line(line(5), officer, "red"),
                          ConversationEntry::line(line(favour.playerLine), player),
                          ConversationEntry::line(line(7), officer, "red"),
                          ConversationEntry::function([&favour](Game& game) { grantFavour(game, favour); })});
    } else {
        playerSays(game, line(8));
        startQueue(game, {ConversationEntry::line(line(9), officer, "red"),
                          ConversationEntry::line(line(10), player, "red")});
    }
    showActionButtons(game, ButtonRow{"continue"});
}

void registerFavour(CommandTable& table, const Favour& favour) {
    table.addSelectedChar(
        std::string(favour.command),
        [&favour](Game& game, Press& press) {
            // Done on both presses, so no face from an earlier exchange is left over the offer or
            // the talk.
            removeAllFaces(game);
            if (secondPress(game, press)) doFavour(game, favour);
            else offerFavour(game, favour);
        },
        [&favour](const Game& game, const Press&) { return selectedStaff(game, favour.officer); });
}

}  // namespace

void registerStaffServiceCommands(CommandTable& table) {
    table.addSelectedChar("bribeGuards", bribe);
    table.addSelectedChar("bribeBoxer", bribe);
    // Must loop by reference: the handlers keep the address of each favour, and a copy would end
    // with its turn of the loop.
    for (const Favour& favour : kFavours) registerFavour(table, favour);
}

}  // namespace game
