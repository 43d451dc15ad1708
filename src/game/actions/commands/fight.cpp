#include "game/actions/commands/fight.h"

#include <array>
#include <string_view>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/actions/fight_tutorial.h"
#include "game/actions/outcome_plan_panel.h"
#include "game/stage/figure_kit.h"
#include "game/roll/panel_situation.h"
#include "game/rules/tables/game_table.h"
#include "game/figure/char_figure.h"
#include "game/stage/scene_lines.h"
#include "game/actions/service_kit.h"
#include "game/interface/speech_bubble.h"
#include "game/game.h"
#include "game/interface/command_button.h"
#include "game/roll/description_panel.h"
#include "game/roll/roll_close.h"
#include "game/roll/roll_panel.h"
#include "game/roll/roll_start.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/confrontation.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/logic/roll_target.h"
#include "game/rules/tables/texts.h"
#include "game/stage/char_leave.h"
#include "game/stage/clock.h"
#include "game/stage/change_scene.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 6> kConfrontations = {"bully", "extort", "beatUp", "kill", "assassinate",
                                                             "boxing"};

bool isKilling(std::string_view action) { return action == "kill" || action == "assassinate"; }

// The energy of `action` suffices, or is not asked for.
bool energyAllows(Game& game, const std::string& action) {
    const RollSituation situation = rollSituation(game, action);
    return energyWaived(situation) || checkEnergy(game, energyCostOf(game, action));
}

void fightMenuCommand(Game& game, Press&) { showActionButtons(game, fightMenu(game.sceneGrp.locationName)); }

// The first press: the opponent's panel opens.
void beginContest(Game& game, const std::string& action) {
    SceneGrp& scene = game.sceneGrp;
    closeDialogue(game);
    clearActionButtons(game);
    const bool outsideEvent = !scene.currentEvent;
    if (isKilling(action) && outsideEvent && !canKill(game)) {
        playerSays(game, game.texts.text("murder", 14), "red");
        showActionButtons(game, ButtonRow{"back"});
        return;
    }
    scene.allCharClickable = false;
    createRollDiceGrp(game, "spin", action);
    if (isKilling(action) && outsideEvent) return;
    if (!game.data.tutorialRoll2) {
        game.data.tutorialRoll2 = 1;
        createTutorialRoll_f2(game);
    }
}

// The press on the player's own panel: his roll starts.
void playerRoll(Game& game, const std::string& action) {
    const SceneGrp& scene = game.sceneGrp;
    if (!energyAllows(game, action)) return;
    if (!scene.lunchTime && !scene.showerTime && !game.table.escapingNow) updateClock(game, 1);
    startRoll(game);
    clearActionButtons(game);
}

void confrontation(Game& game, Press& press) {
    if (game.rollDiceGrp && !game.rollDiceGrp->isList) playerRoll(game, press.command);
    else beginContest(game, press.command);
}

void spin(Game& game, Press&) {
    const std::shared_ptr<RollDiceGrp> panel = game.rollDiceGrp;
    if (!panel) return;
    const std::string next = panel->nextAction.value_or("");
    if (!energyAllows(game, next)) return;
    startRoll(game);
    clearActionButtons(game);
    panel->createNextAction = true;
}

void fightOn(Game& game, Press&) {
    closeRollDiceGrp(game);
    clearActionButtons(game);
}

// The attacker of the event leaves; the event, its row and its lock end.
void endEvent(Game& game, const std::string& attackerFace) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr attacker = scene.bullyChar;
    if (attacker) {
        emote(game, attacker, attackerFace);
        charLeave(game, *attacker);
        attacker->lockChar = false;
    }
    scene.allCharClickable = true;
    deselectChar(game);
    scene.bullyChar.reset();
    scene.currentEvent.reset();
    game.dispatch.eventButtonArray.reset();
    game.dispatch.eventLock = false;
}

void wonEvent(Game& game, const std::string& event) {
    SceneGrp& scene = game.sceneGrp;
    const EventEndLines lines = eventEndLines(event, game.random.random(1, 5));
    const std::string bully = "bully";
    playerSays(game, game.texts.text(bully, lines.playerLine), "red");
    std::vector<ConversationEntry> queue;
    for (const EventEndLine& line : lines.queued) {
        queue.push_back(line.byPlayer
                            ? ConversationEntry::line(game.texts.text(bully, line.entry), scene.mainChar, "red")
                            : ConversationEntry::line(game.texts.text(bully, line.entry), scene.bullyChar));
    }
    queue.push_back(ConversationEntry::function([closing = lines.closingLine](Game& game) {
        endEvent(game, "sad");
        showActionButtons(game, ButtonRow{"continue"});
        playerSays(game,
                   fill(game.texts.text("bully", closing), placeholder::kPlayerName, game.data.charStats.name), "red");
    }));
    scene.conversationArray = std::move(queue);
    scene.conversationNum = 1;
    closeRollDiceGrp(game, {.nextRow = ButtonRow{"continue"}, .noRestore = true});
}

void bullySuccess(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    if (scene.currentEvent == "bully" || scene.currentEvent == "extort") {
        wonEvent(game, *scene.currentEvent);
        return;
    }
    const CharFigurePtr victim = scene.currentSelectedChar;
    clearActionButtons(game);
    closeRollDiceGrp(game);
    scene.allCharClickable = true;
    emote(game, scene.mainChar, "happy");
    emote(game, victim, "cry");
    if (victim) charLeave(game, *victim);
    deselectChar(game);
    changeScene_f(game);
}

bool duringBullyEvent(const Game& game, const Press&) {
    const auto& event = game.sceneGrp.currentEvent;
    return event == "bully" || event == "extort";
}

void bullyFailed(Game& game, Press&) {
    emote(game, game.sceneGrp.mainChar, "sad");
    endEvent(game, "happy");
    clearActionButtons(game);
    closeRollDiceGrp(game);
}

void drugTheBoxer(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr inmate = scene.currentSelectedChar;
    if (!inmate) return;
    updateClock(game, 1);
    game.data.weeklyReset.druggedCoffee.push_back(inmate->charNum);
    const auto coffee = [&game](int entry) { return game.texts.text("escapeD", "druggCoffee", entry); };
    const RelationChange relation{RelationKind::prisoner, "", inmate->charNum, -45};
    std::weak_ptr<CharFigure> watch = inmate;
    scene.conversationArray = std::vector<ConversationEntry>{
        ConversationEntry::line(coffee(1), inmate),
        ConversationEntry::line(coffee(2), inmate, "red"),
        ConversationEntry::function([relation, watch](Game& game) {
            const OutcomePlan plan{"druggedCoffee",
                                   {relation, StatChange{"druggedCoffee", -1}, StatChange{"happiness", 6}}};
            showOutcomePlan(game, plan, [watch](Game& game) {
                if (const CharFigurePtr inmate = watch.lock()) {
                    emote(game, inmate, "angry");
                    charLeave(game, *inmate);
                }
                deselectChar(game);
                game.sceneGrp.allCharClickable = true;
                showLocationRow(game);
            });
        })};
    scene.conversationNum = 1;
    removeSidePanel(game.descriptionGrp);
    playerSays(game, coffee(7), "");
    showActionButtons(game, ButtonRow{"continue"});
    updateGangQuestItems(game, "boxer2", 0, "druggedCoffee");
}

void druggedCoffee(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    if (game.dispatch.prevButton != "druggedCoffee") {
        removeSidePanel(game.descriptionGrp);
        game.descriptionGrp = createDescriptionGrp(
            game, {.titlePicture = game.texts.picture("t_useUpItems.png"),
                   .data = ItemsData{{{"druggedCoffee", 1}}, game.texts.text("escapeD", "druggCoffee", 8), 0},
                   .position = kPanelMid});
        showActionButtons(game, ButtonRow{"cancel", "druggedCoffee"});
        if (!game.btmNavGrp.buttonGrp.empty()) game.btmNavGrp.buttonGrp.front()->whichButton = "back";
        scene.allCharClickable = false;
        return;
    }
    if (checkInventory(game, "druggedCoffee", 1)) drugTheBoxer(game);
}

bool notEscaping(const Game& game, const Press&) { return !game.table.escapingNow; }

}  // namespace

void registerFightCommands(CommandTable& table) {
    table.addGeneric("fight", fightMenuCommand);
    for (const std::string_view action : kConfrontations) table.addGeneric(std::string(action), confrontation);
    table.addGeneric("spin", spin);
    table.addGeneric("fightOn", fightOn);
    table.addGeneric("bullySuccess", bullySuccess);
    table.addGeneric("extortSuccess", bullySuccess);
    table.addGeneric("bullyFailed", bullyFailed, duringBullyEvent);
    table.addGeneric("extortFailed", bullyFailed, duringBullyEvent);
    table.addGeneric("druggedCoffee", druggedCoffee, notEscaping);
}

}  // namespace game
