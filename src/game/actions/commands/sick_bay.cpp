/*
 * Runs the presses made in the sick bay and leads the player through the doctor's bargain. The
 * first press for a key asks a question, the second is judged by the doctor's relation, and then
 * either the warden comes in or an origami can be paid in two presses of its own. Between presses
 * the progress is held in game.dispatch.prevButton, in the row's buttons and in the scene's
 * conversation queue, which waits on "continue". Healing and medication go straight to an outcome
 * panel whose last entry carries the callback that passes the hour.
 */
#include "game/actions/commands/sick_bay.h"

#include <array>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/core/scene_ids.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/interface/outcome_panel.h"
#include "game/interface/speech_bubble.h"
#include "game/roll/description_panel.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/stage/create_char.h"
#include "game/stage/figure_kit.h"
#include "game/stage/schedule.h"
#include "game/stage/walking.h"
#include "game/stage/clock.h"
#include "game/stage/change_scene.h"

namespace game {

namespace {

constexpr int kDoctor = 10;
constexpr int kWarden = 11;
constexpr int kFullTrust = 100;
constexpr int kCaughtSolitaryHours = 4;
constexpr double kWardenFrom = 215;  // above bgY
constexpr double kWardenTo = 115;

// What the doctor is asked for, and what each step of the deal says and costs.
struct KeyDeal {
    const char* item;
    const char* list;  // the text list of the deal's lines
    int ask;
    int reminder;      // the player holds it already
    int paid;          // the doctor takes the origami
    const char* panelIcon;
    int panelText;     // 0: none
    int relationLoss;
};
// Both deals need a relation of 100, so at exactly 100 the key card leaves 50 and the handcuff key
// leaves 0. Either result is below kFullTrust, and pressing for a key again without regaining it
// brings the warden.
constexpr std::array<KeyDeal, 2> kDeals = {{
    {"keyCard", "saladKey", 1, 3, 2, "flirt", 0, -50},
    {"unlockHandcuffs", "convinceSalad", 1, 6, 4, "unlockHandcuffs", 5, -100},
}};

// Any item other than the second deal's falls back to the key card. The reference points into
// kDeals, which has static storage, so a callback may keep it after its creator has returned.
const KeyDeal& dealFor(const std::string& item) { return item == kDeals[1].item ? kDeals[1] : kDeals[0]; }

// "origami" counts too, because the price panel's cancel button repeats the key's own command:
// askForKey then finds "origami" as the previous press and returns to the doctor's offer instead
// of the opening question. With no previous press the result is false.
bool isDealPress(const std::optional<std::string>& press) {
    return press == "keyCard" || press == "unlockHandcuffs" || press == "origami";
}

void doctorSays(Game& game, const std::string& text, const std::string& colour = "") {
    if (game.sceneGrp.docChar) sayLine(game, text, *game.sceneGrp.docChar, {.colour = colour});
}

// Figures stop being clickable while the panel waits for an answer, so the step that ends the
// exchange has to turn them on again, as payOrigami does in its closing callback.
void middlePanel(Game& game, DescriptionRequest request, ButtonRow row) {
    removeSidePanel(game.descriptionGrp);
    game.descriptionGrp = createDescriptionGrp(game, request);
    showActionButtons(game, row);
    game.sceneGrp.allCharClickable = false;
}

void hourThenRow(Game& game) {
    updateClock(game, 1);
    showLocationRow(game);
}

void leave(Game& game, Press& press) {
    SceneGrp& scene = game.sceneGrp;
    // With a guard in the scene the first press already leaves. Otherwise the first press only
    // shows the question, and its "leave" button sends the same command again, which then passes.
    const bool confirmed = game.dispatch.prevButton == "leave" || scene.guardChar;
    if (!confirmed) {
        middlePanel(game, {.titlePicture = game.texts.picture("t_description.png"),
                           .text = game.texts.text("myDialogue", "leaveSickBay")},
                    ButtonRow{"back", "leave"});
        return;
    }
    game.data.sickBayTime = 0;
    removeSidePanel(game.descriptionGrp);
    closeDialogue(game);
    // A player still lying down goes directly to the scheduled location, and only this path marks
    // the press as ended.
    if (scene.mainChar && scene.mainChar->lieDown) {
        scene.changeSceneNow = true;
        scene.allCharClickable = false;
        clearActionButtons(game);
        goToScheduledLocation(game);
        press.ended = true;
        return;
    }
    scene.checkChangeScene = true;
    changeScene_f(game);
}

void heal(Game& game, Press&) {
    createOutCome(game, "heal");
    addOutCome(game, "energy", 2);
    addOutCome(game, "health", 8, true, hourThenRow);
}

void medication(Game& game, Press&) {
    // The condition is cleared on the press itself, while the hour and the change to the row wait
    // for the outcome's callback.
    game.data.weeklyReset.medicalCondition = 0;
    createOutCome(game, "medication");
    addOutComeText(game, game.texts.text("myDialogue", "sick3"));
    addOutCome(game, "health", 2, true, [](Game& g) {
        updateClock(g, 1);
        ButtonRow& row = g.sceneGrp.skillButtonArrays;
        if (!row.empty() && row[row.size()] == "medication") row.erase(row.size());
        showLocationRow(g);
    });
}

// Without the doctor's full trust the warden walks in and the player goes to solitary.
void wardenComesIn(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    scene.wardenChar = createChar(game, CharWho::staff(kWarden), {.x = 140, .y = scene.bgY - kWardenFrom});
    if (!scene.wardenChar) return;
    scene.wardenChar->charSkillArray = std::vector<std::string>{"deselect", "flirt", "keyCard", "unlockHandcuffs"};
    scene.allCharClickable = false;
    clearActionButtons(game);
    // The walk is straight down the same x, from bgY - 215 to bgY - 115, a distance of 100.
    scene.wardenChar->destinationArray = {{140, scene.bgY - kWardenTo}};
    // Set before walkToDestination is called, so the scene that follows is in place however soon
    // the walk ends.
    scene.wardenChar->walkFinishFunction = [](Game& g, CharFigure& warden) {
        SceneGrp& s = g.sceneGrp;
        // The callback receives a plain reference, but the queue entries need a shared pointer to
        // their speaker, which shared_from_this supplies.
        const CharFigurePtr self = std::static_pointer_cast<CharFigure>(warden.shared_from_this());
        doctorSays(g, g.texts.text("saladFailed", 1));
        s.conversationArray = std::vector<ConversationEntry>{
            ConversationEntry::line(g.texts.text("saladFailed", 2), self),
            ConversationEntry::line(g.texts.text("saladFailed", 3), self, "red"),
            ConversationEntry::function([](Game& g2) {
                SceneGrp& s2 = g2.sceneGrp;
                showDescription(g2, g2.texts.picture("t_description.png"), g2.texts.text("saladFailed", 4), "red");
                // Set in the last entry, so the sentence takes hold only after the warden's two
                // lines, when "solitary" is the one button left.
                s2.solitaryTime = kCaughtSolitaryHours;
                s2.cannotAvoid = true;
                showActionButtons(g2, ButtonRow{"solitary"});
            })};
        s.conversationNum = 1;
        showActionButtons(g, ButtonRow{"continue"});
    };
    walkToDestination(game, *scene.wardenChar, true);
}

void askForKey(Game& game, Press& press) {
    SceneGrp& scene = game.sceneGrp;
    const KeyDeal& deal = dealFor(press.command);
    // Comes before the deal's steps, so a player who holds the item gets the reminder at whatever
    // stage the press is made. Such a press is not remembered and so does not count as the opening
    // question.
    if (checkInventory(game, deal.item, 1, true)) {
        doctorSays(game, game.texts.text(deal.list, deal.reminder), "blue");
        scene.allCharClickable = true;
        press.rememberPress = false;
        return;
    }
    if (isDealPress(game.dispatch.prevButton)) {
        removeSidePanel(game.descriptionGrp);
        const OneList<int>& relation = game.data.relationGuards;
        // A relation without an entry counts as no trust. At 100 the doctor names the price; at 99
        // the warden comes in.
        if (relation.has(kDoctor) && relation[kDoctor] >= kFullTrust) {
            doctorSays(game, game.texts.text("convinceSalad", 3));
            showActionButtons(game, ButtonRow{"back", "origami"});
        } else {
            wardenComesIn(game);
        }
        return;
    }
    closeDialogue(game, true);
    middlePanel(game, {.titlePicture = game.texts.picture("t_description.png"), .text = game.texts.text(deal.list, deal.ask)},
                ButtonRow{"back", press.command});
}

// Everything the deal changes is booked here, after "continue", so the origami, the relation and
// the key change together.
void payOrigami(Game& game, const KeyDeal& deal) {
    createOutCome(game, deal.panelIcon);
    if (deal.panelText > 0) addOutComeText(game, game.texts.text("convinceSalad", deal.panelText));
    addOutComeRelation(game, {.kind = RelationKind::guards, .number = kDoctor, .delta = deal.relationLoss});
    addOutCome(game, deal.item, 1);
    addOutCome(game, "origami", -1, true, [](Game& g) {
        deselectChar(g);
        g.sceneGrp.allCharClickable = true;
        hourThenRow(g);
    });
}

void origami(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    closeDialogue(game, true);
    // The first press only shows the price. The key being bargained for is taken from the previous
    // press and written into the cancel button, where the second press reads it back.
    if (game.dispatch.prevButton != "origami") {
        const std::string asked = game.dispatch.prevButton.value_or("keyCard");
        middlePanel(game, {.titlePicture = game.texts.picture("t_useUpItems.png"),
                           .data = ItemsData{.items = {{"origami", 1}}},
                           .text = game.texts.text("convinceSalad", 2)},
                    ButtonRow{"cancel", "origami"});
        // "cancel" goes back to the doctor's offer.
        if (!game.btmNavGrp.buttonGrp.empty()) game.btmNavGrp.buttonGrp[0]->whichButton = asked;
        return;
    }
    // Must stay ahead of the steps below: without an origami the press ends here and the price
    // panel stays up.
    if (!checkInventory(game, "origami", 1)) return;
    const std::string asked = game.btmNavGrp.buttonGrp.empty() ? "keyCard" : game.btmNavGrp.buttonGrp[0]->whichButton;
    const KeyDeal& deal = dealFor(asked);
    doctorSays(game, game.texts.text(deal.list, deal.paid), "blue");
    removeSidePanel(game.descriptionGrp);
    scene.conversationArray =
        std::vector<ConversationEntry>{ConversationEntry::function([&deal](Game& g) { payOrigami(g, deal); })};
    scene.conversationNum = 1;
    showActionButtons(game, ButtonRow{"continue"});
}

// The docChar test keeps two null pointers from comparing equal when there is no doctor and nobody
// is selected.
bool doctorSelected(const Game& game, const Press&) {
    return game.sceneGrp.docChar && game.sceneGrp.currentSelectedChar == game.sceneGrp.docChar;
}

}  // namespace

void registerSickBayCommands(CommandTable& table) {
    table.addLocation(scenes::kSickBay, "leave", leave);
    table.addLocation(scenes::kSickBay, "heal", heal);
    table.addLocation(scenes::kSickBay, "medication", medication);
    // In an escape the handcuffs are the escape's own.
    const auto outsideEscape = [](const Game& game, const Press&) { return !game.table.escapingNow; };
    table.addLocation(scenes::kSickBay, "keyCard", askForKey, outsideEscape);
    table.addLocation(scenes::kSickBay, "unlockHandcuffs", askForKey, outsideEscape);
    table.addLocation(scenes::kSickBay, "origami", origami, doctorSelected);
}

}  // namespace game
