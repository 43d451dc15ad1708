/*
 * Plays a queued conversation one entry per press and takes the player out of a scene. The queue
 * is sceneGrp.conversationArray, with conversationNum as a position counted from 1: "continue"
 * plays the entry there and moves on, and a position outside the queue ends the conversation.
 * Leaving and going back share the clearing of dialogue, relation panel, roll panel and screen
 * effect; leaving then changes the scene, while going back stays in it or runs the pending
 * tutorial step.
 */
#include "game/actions/commands/conversation.h"

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/bar/dispatcher.h"
#include "game/game.h"
#include "game/actions/roll_tutorial.h"
#include "game/bar/bar_hooks.h"
#include "game/interface/top_relation_panel.h"
#include "game/pages/pages_hooks.h"
#include "game/roll/description_panel.h"
#include "game/roll/roll_close.h"
#include "game/stage/figure_kit.h"
#include "game/stage/screen_effect.h"
#include "game/rules/tables/texts.h"
#include "game/figure/figure_speaker.h"
#include "game/interface/speech_bubble.h"
#include "platform/runtime.h"

namespace game {

namespace {

// A made-up "sleep" follows leaving the own cell, after the roll panel's slide.
constexpr double kSleepAfterLeavingMs = 610;

// A call returns early and gets no buttons here, so it has to put up its own row if the queue is
// to go on.
void playEntry(Game& game, const ConversationEntry& entry) {
    switch (entry.kind) {
    case ConversationEntry::Kind::call:
        entry.call(game);
        return;
    case ConversationEntry::Kind::tips:
    case ConversationEntry::Kind::description: {
        const std::string title = entry.kind == ConversationEntry::Kind::tips ? "t_tips.png" : "t_description.png";
        showDescription(game, game.texts.picture(title), entry.text, entry.colour);
        break;
    }
    case ConversationEntry::Kind::line:
        // The speaker is held weakly: if the figure is gone the line is skipped, but the buttons
        // still come.
        if (const CharFigurePtr speaker = entry.speaker.lock()) createDialogue(game, entry.text, figureSpeaker(*speaker), {.colour = entry.colour});
        break;
    }
    showActionButtons(game, entry.buttonsAfter.value_or(ButtonRow{"continue"}));
}

void endConversation(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    scene.conversationArray.reset();
    scene.conversationNum = 0;
    // A selected figure with lockChar keeps the bar; otherwise the selection is dropped and the
    // location's row returns.
    const CharFigurePtr selected = scene.currentSelectedChar;
    if (selected && selected->lockChar) {
        if (selected->charSkillArray_t) showActionNotice(game, *selected->charSkillArray_t);
        else showActionButtons(game, *selected);
    } else {
        deselectChar(game);
        showLocationRow(game);
    }
    if (!scene.changeSceneNow) scene.allCharClickable = true;
}

void continueConversation(Game& game, Press& press) {
    SceneGrp& scene = game.sceneGrp;
    closeDialogue(game);
    removeDescriptionGrp(game);
    const int position = scene.conversationNum;
    // With three entries, positions 1 to 3 play indices 0 to 2, and position 4 ends the
    // conversation.
    if (!scene.conversationArray || position < 1 || position > static_cast<int>(scene.conversationArray->size())) {
        endConversation(game);
        return;
    }
    // The entry is copied: a call may start a new conversation.
    const ConversationEntry entry = (*scene.conversationArray)[static_cast<std::size_t>(position - 1)];
    if (entry.changePrevButton) {
        game.dispatch.prevButton = entry.changePrevButton;
        press.rememberPress = false;
    }
    // Moved on before the entry plays, because a call that starts a new conversation sets
    // conversationNum itself and a later write would spoil it.
    scene.conversationNum = position + 1;
    playEntry(game, entry);
}

void leaveScene(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    if (scene.locationName == "ownCell") {
        deselectChar(game);
        clearActionButtons(game);
        closeRollDiceGrp(game, {.noRestore = true});
        game.runtime.timers().after(kSleepAfterLeavingMs, [&game] { pressCommand(game, "sleep"); }, 1, game.btmNavGrp.group);
        return;
    }
    closeDialogue(game);
    hideTopRelationGrp(game);
    closeRollDiceGrp(game);
    stopScreenEffect(game);
    scene.currentSelectedGang.reset();
    barHooks(game).changeScene_f(game);
}

void back(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    resetTutorialRoll(game);
    // Cleared before the clock is updated, so one set flag leads to one update.
    if (scene.timePassed) {
        scene.timePassed = false;
        pagesHooks(game).updateClock(game, 1);
    }
    closeDialogue(game);
    hideTopRelationGrp(game);
    if (scene.tutorial_f) {
        closeRollDiceGrp(game, {.noRestore = true});
        if (scene.currentSelectedChar) deselectChar(game);
        // Copied before the call, since the tutorial may replace tutorial_f while it is still
        // running.
        const auto tutorial = scene.tutorial_f;
        tutorial(game);
    } else {
        closeRollDiceGrp(game);
    }
    scene.allCharClickable = true;
    stopScreenEffect(game);
    scene.currentSelectedGang.reset();
}

}  // namespace

void registerConversationCommands(CommandTable& table) {
    table.addGeneric("continue", continueConversation);
    table.addGeneric("leaveScene", leaveScene);
    table.addGeneric("leaveSleep", [](Game&, Press&) {});
    table.addGeneric("back", back, [](const Game&, const Press& press) { return !press.backHandled; });
}

}  // namespace game
