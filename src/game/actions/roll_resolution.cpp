/*
 * Turns a finished roll into its result. resolveRoll collects facts about the screen in factsOf,
 * lets chooseResolution pick a case and hands over to the branch for it. On a roll panel, timers
 * pace the rest: the verdict is written, its line blinks or stays, then outcome applies the result
 * and may open an outcome panel, after which a continuation from afterOutcome sets the bar.
 * Meanwhile the follow-up command waits in game.dispatch.nextbutton. The situation and the rolled
 * number are captured before the first timer starts, so the later steps judge the roll as it
 * ended.
 */
#include "game/actions/roll_resolution.h"

#include <memory>

#include "game/bar/action_bar.h"
#include "game/actions/commands/tunnel_digging.h"
#include "game/actions/fight_outcome_scene.h"
#include "game/actions/fight_tutorial.h"
#include "game/actions/outcome_plan_panel.h"
#include "game/actions/random_event.h"
#include "game/pages/pages_hooks.h"
#include "game/roll/description_panel.h"
#include "game/roll/roll_hooks.h"
#include "game/stage/stage_hooks.h"
#include "game/stage/screen_effect.h"
#include "game/figure/char_figure.h"
#include "game/stage/scene_lines.h"
#include "game/core/shuffle.h"
#include "game/game.h"
#include "game/stage/location_helpers.h"
#include "game/interface/command_button.h"
#include "game/interface/bars.h"
#include "game/roll/panel_situation.h"
#include "game/roll/roll_close.h"
#include "game/rules/logic/day_rollover.h"
#include "game/rules/logic/roll_resolution.h"
#include "game/shell/sounds.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace game {

namespace {

constexpr double kVerdictMs = 100;
constexpr double kBlinkStepMs = 200;
constexpr int kBlinks = 3;
constexpr double kDigVerdictMs = 400;

// Knows two colour names; for another name writeStatus gets nullopt and leaves the line's fill as
// it was.
std::optional<platform::Color> lineColour(const std::string& colour) {
    if (colour == "red") return platform::Color{1, 0, 0, 1};
    if (colour == "blue") return platform::Color{0, 0, 1, 1};
    return std::nullopt;
}

// Does nothing on a panel without a status line. The timers of blinkStatus run regardless, so the
// outcome still follows.
void writeStatus(RollDiceGrp& panel, const std::string& text, const std::string& colour) {
    if (!panel.barStatus_t) return;
    panel.barStatus_t->text = text;
    if (const auto fill = lineColour(colour)) panel.barStatus_t->fill = *fill;
    panel.barStatus_t->isVisible = true;
}

// Hides and shows the status line `blinks` times in 200 ms steps (or keeps
// it shown), then runs `then`; the timers belong to the panel.
void blinkStatus(Game& game, const std::shared_ptr<RollDiceGrp>& panel, bool hide, std::function<void()> then) {
    // The timer calls outlive this function and must share one count, so the counter lives on the
    // heap.
    auto step = std::make_shared<int>(0);
    game.runtime.timers().after(
        kBlinkStepMs,
        [panel, hide, step, then] {
            ++*step;
            // Odd steps hide and even ones show, so the line is visible again after the sixth
            // step.
            if (hide && panel->barStatus_t) panel->barStatus_t->isVisible = *step % 2 == 0;
            // Must equal the repeat count passed below: 6 - 0 = 6 steps (1200 ms) when hiding, 6 -
            // 3 = 3 steps (600 ms) when the line stays. If the two formulas drift apart, `then`
            // runs too early or not at all.
            if (*step == 2 * kBlinks - (hide ? 0 : kBlinks)) then();
        },
        hide ? 2 * kBlinks : kBlinks, panel);
}

// With a follow-up the button still comes from the "back" row, but it sends the follow-up command
// instead.
void showBackRow(Game& game, const std::optional<std::string>& followUp) {
    showActionButtons(game, ButtonRow{"back"});
    auto& buttons = game.btmNavGrp.buttonGrp;
    if (followUp && !buttons.empty()) buttons.front()->whichButton = *followUp;
}

// A "goldCoin" member on the scene, not the player, drawn uniformly.
CharFigurePtr goldCoinMember(Game& game) {
    const std::vector<CharFigurePtr> members = gangFiguresOnStage(game, "goldCoin");
    return members.empty() ? nullptr : pick(game.random, members);
}

Continuation afterOutcome(AfterAction after, int stake) {
    return [after, stake](Game& game) {
        // Taken and cleared in one go, whichever case follows, so that a stale command cannot end
        // up on a later "back" button.
        const std::optional<std::string> followUp = std::exchange(game.dispatch.nextbutton, std::nullopt);
        switch (after) {
        case AfterAction::pricing:
            // A stake of 2 gives the command "price2".
            showActionButtons(game, ButtonRow{"back", "price" + std::to_string(stake)});
            return;
        case AfterAction::gambleEnds:
            say(game, goldCoinMember(game), game.texts.text("gamble", 1), "red");
            closeRollDiceGrp(game, {.nextRow = ButtonRow{"back"}, .noRestore = true});
            return;
        case AfterAction::cheatKill:
            // The closing call below names no next row, as the confrontation leaves the player's
            // answers on the bar.
            createRandomEvent(game, "cheatKill", false);
            closeRollDiceGrp(game, {.noRestore = true});
            return;
        default:
            showBackRow(game, followUp);
        }
    };
}

void soapDropped(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    scene.skillButtonArrays = {};
    clearActionButtons(game);
    showActionNotice(game, game.texts.text("notice", "pokedInShower"));
    scene.dropSoapRaped = true;
    startScreenEffect(game, "heart");
}

// Works in a fixed order: the effects on the scene first, then the two fight cases, which return
// without using a panel or follow-up, and last the outcome panel or, if there is none, the bar's
// row at once.
void outcome(Game& game, const RollDiceGrp& panel, const RollSituation& situation, bool won) {
    SceneGrp& scene = game.sceneGrp;
    ActionResult result = resolveAction(game, situation, won, panel.editBackButton);
    if (result.staysAway && scene.currentSelectedChar && !scene.currentSelectedChar->isGuard)
        addStayAwayList(game, *scene.currentSelectedChar);
    // Written only when the result names an event; otherwise the current one stays.
    if (result.event) scene.currentEvent = result.event;
    if (result.soapDropped) soapDropped(game);
    switch (result.after) {
    case AfterAction::fightOn:
        showActionButtons(game, ButtonRow{"fightOn"});
        return;
    case AfterAction::fight:
        resolveFightOutcome(game, situation.action, won ? FightSide::won : FightSide::lost);
        return;
    default:
        break;
    }
    if (!result.panel) {
        showBackRow(game, result.followUp);
        return;
    }
    // Has to be stored before the panel opens, because the continuation from afterOutcome fetches
    // it there.
    game.dispatch.nextbutton = result.followUp;
    showOutcomePlan(game, *result.panel, afterOutcome(result.after, situation.stake));
}

void resolveRollPanel(Game& game, const std::shared_ptr<RollDiceGrp>& panel) {
    // Set before the delay, unlike in the dig, where it waits until the tunnel is complete and the
    // line has blinked.
    panel->rollFinished = true;
    // Read now and copied into the callbacks, since the selection may be another one by the time
    // they run.
    const RollSituation situation = panelSituation(game);
    const double total = panel->myRollNum;
    // A panel without a bar is measured against a target of 1.
    const double target = panel->rollBar ? panel->rollBar->maxNum : 1;
    game.runtime.timers().after(
        kVerdictMs,
        [&game, panel, situation, total, target] {
            panel->count = 0;
            panel->count2 = 1;
            const Verdict verdict = rollVerdict(game, situation, total, target);
            writeStatus(*panel, verdict.text, verdict.colour);
            // Cut to a whole number, while the verdict above was given on the uncut total.
            if (situation.turn == RollTurn::opponent) game.sceneGrp.opponentNumber = static_cast<int>(total);
            if (!verdict.sound.empty()) playSound(game, verdict.sound);
            const bool opponent = situation.turn == RollTurn::opponent;
            // The opponent's line stays steady and moves on after 600 ms; otherwise the line
            // blinks for 1200 ms first.
            blinkStatus(game, panel, !opponent,
                        [&game, panel, situation, won = verdict.won] { outcome(game, *panel, situation, won); });
        },
        1, panel);
}

// The dig is worked out and the clock moved by 1 straight away; the timers then pace what is
// shown. The panel must carry a digTunnel, which factsOf reports as digPanel.
void resolveDigPanel(Game& game, const std::shared_ptr<RollDiceGrp>& panel) {
    const std::string tunnel = *panel->digTunnel;
    const DigResult dig = resolveDig(game, tunnel, panel->myRollNum);
    pagesHooks(game).updateClock(game, 1);
    game.runtime.timers().after(
        kDigVerdictMs,
        [&game, panel, tunnel, dig] {
            panel->count = 0;
            panel->count2 = 1;
            // An unfinished tunnel gets the dig's row again, and rollFinished is not touched.
            if (!dig.complete) {
                showDigRow(game);
                return;
            }
            writeStatus(*panel, game.texts.text("rollDice", "complete"), "blue");
            // The first hiding comes 400 ms after the line, so the panel opens at 1800 ms.
            game.runtime.timers().after(
                kDigVerdictMs - kBlinkStepMs,
                [&game, panel, tunnel, dig] {
                    // The line was written at 400 ms and this call comes at 600 ms; six steps of
                    // 200 ms then end at 600 + 1200 = 1800 ms.
                    blinkStatus(game, panel, true, [&game, panel, tunnel, dig] {
                        panel->rollFinished = true;
                        showOutcomePlan(game, *dig.panel, [tunnel](Game& game) {
                            openTunnelPassage(game, tunnel);
                            showActionButtons(game, ButtonRow{"back"});
                        });
                    });
                },
                1, panel);
        },
        1, panel);
}

// The job's function entry, played by "continue": the delivery's line and
// effect, then the panel closes.
void deliverJob(Game& game, int whichQuest) {
    const CharFigurePtr selected = game.sceneGrp.currentSelectedChar;
    const auto& rows = game.data.gangQuest[whichQuest].items;
    const auto deliver = [&](int entry) { say(game, selected, game.texts.text("deliverMsg", entry)); };
    // The first match wins, and each key is looked for in one fixed row: "boxer2" in row 1, the
    // other two in row 2. has() is asked first so that a missing row is not read. A job that
    // matches none of them closes the panel without a line.
    if (rows.has(1) && rows[1].key == "boxer2") {
        deliver(1);
        BoxingInfo& boxing = game.data.weeklyReset.boxingInfo;
        // The line is said either way, but a bribe is recorded only if the week's fighters have an
        // entry 2.
        if (boxing.fighters.has(2)) boxing.bribeBoxer.push_back(boxing.fighters[2]);
    } else if (rows.has(2) && rows[2].key == "bribeGuards") {
        deliver(2);
    } else if (rows.has(2) && rows[2].key == "social") {
        deliver(3);
    }
    closeRollDiceGrp(game, {.nextRow = ButtonRow{"continue"}, .noRestore = true});
}

void checkJob(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    TopRelationGrp& top = game.topRelationGrp;
    const int whichQuest = top.whichQuest;
    // While the bar is not full, the current command is offered again next to "back", so the
    // player can go on filling it.
    if (!jobBarFull(game, whichQuest)) {
        showActionButtons(game, ButtonRow{"back", game.dispatch.currentAction.value_or("back")});
        return;
    }
    if (top.myDescription) top.myDescription->text = game.texts.text("notice", "fillUpBar2");
    // The delivery waits as a queue of one entry, and conversationNum 1 makes "continue" play it.
    // whichQuest is copied, so the job delivered is the one checked here.
    scene.conversationArray = std::vector<ConversationEntry>{
        ConversationEntry::function([whichQuest](Game& game) { deliverJob(game, whichQuest); })};
    scene.conversationNum = 1;
    showActionButtons(game, ButtonRow{"continue"});
}

void bestFriend(Game& game) {
    OutcomePlan plan{"bestFriend", {OutcomeText{game.texts.text("recruit", 1), "blue"}, StatChange{"happiness", 1}}};
    showOutcomePlan(game, plan, [](Game& game) {
        // The old description goes before the new one is shown. The new one is then passed as
        // `keep`, so that closing the roll panel leaves it standing.
        removeDescriptionGrp(game);
        showDescription(game, game.texts.picture("t_description.png"), game.texts.text("recruit", 1), "");
        closeRollDiceGrp(game, {.keep = game.descriptionGrp,
                                .nextRow = ButtonRow{"back", "learnSkills", "recruit"},
                                .noRestore = true});
    });
}

ResolutionFacts factsOf(const Game& game) {
    const SceneGrp& scene = game.sceneGrp;
    const TopRelationGrp& top = game.topRelationGrp;
    const auto& panel = game.rollDiceGrp;
    ResolutionFacts facts;
    // A visible bar inside a hidden group does not count as shown, so both are asked.
    facts.jobBarShown = top.jobBar && top.jobBar->isVisible && top.group && top.group->isVisible;
    facts.digPanel = panel && panel->digTunnel;
    facts.rollPanelWithBar = panel && panel->rollBar;
    facts.rollPanelRecord = panel != nullptr;
    facts.latestCommand = game.dispatch.currentAction.value_or("");
    if (const CharFigurePtr& selected = scene.currentSelectedChar) {
        facts.selected = RollPerson{selected->charNum, selected->isGuard, selected->gang};
        const OneList<int>& relations = game.data.relationPrisoner;
        // For a guard, or a prisoner without an entry, relationWithSelected keeps its default.
        if (!selected->isGuard && relations.has(selected->charNum))
            facts.relationWithSelected = relations[selected->charNum];
    }
    return facts;
}

}  // namespace

void resolveRoll(Game& game) {
    switch (chooseResolution(factsOf(game))) {
    case ResolutionKind::jobCheck:
        checkJob(game);
        return;
    case ResolutionKind::dig:
        resolveDigPanel(game, game.rollDiceGrp);
        return;
    case ResolutionKind::rollPanel:
        resolveRollPanel(game, game.rollDiceGrp);
        return;
    case ResolutionKind::bestFriend:
        bestFriend(game);
        return;
    case ResolutionKind::relationRoll:
        showActionButtons(game, relationRollRow(game, game.dispatch.currentAction.value_or("")));
        return;
    // Neither case has a roll to judge, so only the way back is offered.
    case ResolutionKind::panelWithoutBar:
    case ResolutionKind::backOnly:
        showActionButtons(game, ButtonRow{"back"});
        return;
    }
}

void setRollResolutionHooks(Game& game) {
    rollHooks(game).resolveRoll.install(resolveRoll);
    rollHooks(game).createTutorialRoll_f2.install([](Game& game) { createTutorialRoll_f2(game); });
    stageHooks(game).leaveTheRing.install(leaveTheRing);
}

}  // namespace game
