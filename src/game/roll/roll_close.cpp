/*
 * Closes the roll panel in two stages: closeRollDiceGrp captures what is open and starts the
 * animations, and a timer later runs finish, which removes the captured nodes and decides what
 * follows. Game slots can be refilled in between, so a slot is emptied only while it still holds
 * the captured node. closeRollDiceGrpNow shares the removal but skips the animations and whatever
 * would follow them.
 */
#include "game/roll/roll_close.h"

#include <memory>
#include <string>

#include "game/bar/action_bar.h"
#include "game/game.h"
#include "game/roll/description_panel.h"
#include "game/roll/roll_panel.h"
#include "game/roll/spin_box.h"
#include "platform/runtime.h"
#include "platform/scroll_view.h"

namespace game {

namespace {

constexpr double kSlideUpMs = 600;
constexpr double kFadeMs = 500;
constexpr double kAboveTopBar = -100;

// What one close takes down: what was open when it was called.
struct Closing {
    std::shared_ptr<RollDiceGrp> panel;
    std::shared_ptr<DescriptionGrp> descriptionGrp, itemRequiredGrp, playerBonusGrp, opponentBonusGrp;
    platform::NodePtr talkingGrp;
    std::shared_ptr<platform::ScrollView> listScrollView;
};

// The kept node is left out of the capture, so it is neither faded nor removed. The roll panel and
// the list are captured regardless of keep.
Closing capture(const Game& game, const platform::NodePtr& keep) {
    auto unlessKept = [&keep](auto node) { return node == keep ? decltype(node){} : node; };
    return {game.rollDiceGrp,
            unlessKept(game.descriptionGrp),
            unlessKept(game.itemRequiredGrp),
            unlessKept(game.playerBonusGrp),
            unlessKept(game.opponentBonusGrp),
            unlessKept(game.talkingGrp),
            game.listScrollView};
}

// Removes the captured node and empties its slot while the slot still holds it.
template <class Slot, class Node>
void takeDown(Slot& slot, const Node& captured) {
    if (!captured) return;
    captured->removeSelf();
    // If another panel took the slot during the wait, the old node goes and the slot keeps the new
    // one.
    if (slot == captured) slot.reset();
}

void takeDownAll(Game& game, const Closing& closing) {
    takeDown(game.descriptionGrp, closing.descriptionGrp);
    takeDown(game.talkingGrp, closing.talkingGrp);
    takeDown(game.itemRequiredGrp, closing.itemRequiredGrp);
    takeDown(game.playerBonusGrp, closing.playerBonusGrp);
    takeDown(game.opponentBonusGrp, closing.opponentBonusGrp);
    takeDown(game.listScrollView, closing.listScrollView);
    takeDown(game.rollDiceGrp, closing.panel);
}

void fadeOut(Game& game, const Closing& closing) {
    const platform::NodePtr fading[] = {closing.playerBonusGrp, closing.opponentBonusGrp, closing.descriptionGrp,
                                        closing.itemRequiredGrp, closing.talkingGrp, closing.listScrollView};
    for (const auto& node : fading)
        if (node) game.runtime.transitions().to(node, {.alpha = 0, .time = kFadeMs, .easing = platform::Easing::outQuad});
}

// Either opens the player's turn or deals with the bar, not both. The panel's fields are read here
// and not at the call, so a createNextAction set during the slide still counts.
void finish(Game& game, const Closing& closing, const CloseRoll& options) {
    std::optional<std::string> nextTurn;
    std::optional<std::string> persuadFor;
    if (closing.panel && closing.panel->nextAction && closing.panel->createNextAction) {
        nextTurn = closing.panel->nextAction;
        persuadFor = closing.panel->persuadFor;
    }
    takeDownAll(game, closing);
    if (nextTurn) {
        // Item "spin" marks the new panel as the player's turn in the contested action. The early
        // return leaves the bar's row to that panel, which shows its own after sliding in.
        createRollDiceGrp(game, *nextTurn, "spin", true);
        game.rollDiceGrp->persuadFor = persuadFor;
        return;
    }
    if (!options.keep && !options.noRestore) restoreRow(game);
    if (options.nextRow) showActionButtons(game, *options.nextRow);
}

double topBarY(const Game& game) { return game.topNavGrp.group ? game.topNavGrp.group->y : 0; }

}  // namespace

void closeRollDiceGrp(Game& game, CloseRoll options) {
    const Closing closing = capture(game, options.keep);
    double finishMs = kCloseFinishWithoutPanelMs;
    if (closing.panel) {
        stopBlinking(game);
        auto& transitions = game.runtime.transitions();
        // A slide-in may still be running on the same y, so it is stopped before the slide up
        // starts.
        transitions.cancel(closing.panel->tran1);
        closing.panel->tran1 = transitions.to(closing.panel, {.y = topBarY(game) + kAboveTopBar, .time = kSlideUpMs,
                                                              .easing = platform::Easing::outQuad});
        finishMs = kCloseFinishMs;
    }
    fadeOut(game, closing);
    hideSpinBoxGrp(game);
    if (options.nextRow) clearActionButtons(game);
    // The closure holds the captured nodes, which keeps them alive until finish. The delays of 610
    // and 510 ms outlast the 600 ms slide and the 500 ms fade.
    game.runtime.timers().after(
        finishMs, [&game, closing, options] { finish(game, closing, options); }, 1, game.btmNavGrp.group);
}

void closeRollDiceGrpNow(Game& game) {
    stopBlinking(game);
    takeDownAll(game, capture(game, nullptr));
    hideSpinBoxGrp(game);
}

}  // namespace game
