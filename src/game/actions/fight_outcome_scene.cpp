/*
 * Plays out a fight whose side is already decided. resolveFightOutcome fixes the opponent's
 * figure, asks fightOutcome for a result, applies its flags to the scene and shows its panel; a
 * death ending skips the panel. The step after the panel is a continuation picked by thenOf, which
 * closes the dice group and sends the scene on to a fall, a walk-off, the guards, lunch, the sick
 * bay or solitary. scene.currentEvent links these steps: they branch on it and also rewrite it, so
 * the order of reads and writes matters.
 */
#include "game/actions/fight_outcome_scene.h"

#include <memory>

#include "game/bar/action_bar.h"
#include "game/bar/dispatcher.h"
#include "game/actions/outcome_plan_panel.h"
#include "game/actions/punishment.h"
#include "game/core/scene_ids.h"
#include "game/stage/crowd_frame.h"
#include "game/stage/figure_kit.h"
#include "game/stage/screen_effect.h"
#include "game/roll/panel_situation.h"
#include "game/figure/char_figure.h"
#include "game/stage/scene_lines.h"
#include "game/core/contains.h"
#include "game/core/shuffle.h"
#include "game/game.h"
#include "game/interface/command_button.h"
#include "game/pages/ending.h"
#include "game/roll/roll_close.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/day_rollover.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/logic/roster_upkeep.h"
#include "game/shell/sounds.h"
#include "game/stage/char_leave.h"
#include "game/stage/location.h"
#include "game/stage/schedule.h"
#include "game/stage/walking.h"
#include "game/stage/lunch_hall.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kFallMs = 700;
constexpr double kFirstEmoteMs = 400;
constexpr double kNextEmoteMs = 300;
constexpr double kRunLineMs = 1500;
const std::vector<std::string> kCrowdEmotes = {"excited", "sad", "satisfy", "angry", "happy"};

// Copied by value into the continuations, so the action and the opponent's figure stay available
// after resolveFightOutcome has returned and the selection has been cleared.
struct FightScene {
    std::string action;
    CharFigurePtr opponent;
};

void after(Game& game, double ms, std::function<void()> fn) {
    game.runtime.timers().after(ms, std::move(fn), 1, game.sceneGrp.layer);
}

void injure(Game& game, const CharFigurePtr& figure) {
    SceneGrp& scene = game.sceneGrp;
    // charDie is passed no figure, so the slot has to be filled before the timer is started.
    scene.tempInjuredChar = figure;
    deselectChar(game);
    after(game, kFallMs, [&game] { charDie(game); });
    game.data.weeklyReset.injuredList.push_back(figure->charNum);
}

void stayAwayInjured(Game& game, CharFigure& figure) {
    addStayAwayList(game, figure);
    game.data.weeklyReset.injuredList.push_back(figure.charNum);
}

// Undoes what createRandomEvent set up for a confrontation: the locked figure, bullyChar, the
// event's buttons and the event lock. The figure is unlocked before its pointer is dropped,
// because afterwards it could not be reached from here.
void releaseAttacker(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    if (scene.bullyChar) scene.bullyChar->lockChar = false;
    scene.bullyChar.reset();
    game.dispatch.eventButtonArray.reset();
    game.dispatch.eventLock = false;
}

// The victim falls dead; the player is pleased and the crowd reacts one by one.
void killed(Game& game, const CharFigurePtr& victim) {
    SceneGrp& scene = game.sceneGrp;
    scene.tempDieChar = victim;
    victim->died = true;
    after(game, kFallMs, [&game] { charDie(game); });
    const int number = victim->charNum;
    // A guard's number is a staff slot: only an inmate's death goes into the roster's records.
    const bool inmate = !victim->isGuard;
    // A gangleader table without this gang gives a null pointer, which skips the branch just as a
    // guard's or another inmate's number does.
    if (const int* leader = findIn(game.data.gangleader, "rosesAndGuns"); inmate && leader && *leader == number) {
        updateGangQuestItems(game, "rosesAndGuns", 0, "dead");
        ++game.data.myRecord.rosesAndGunsLeader;
    }
    if (inmate) removeDeadChar(game, number);
    emote(game, scene.mainChar, "happy");
    double delay = kFirstEmoteMs;
    for (const CharFigurePtr& figure : scene.allCharArray) {
        if (!figure || figure == victim || figure->isPlayer || figure->isGuard) continue;
        // The figure may be gone before its turn comes. The weak pointer does not keep it alive,
        // and a failed lock skips the emote.
        std::weak_ptr<CharFigure> watch = figure;
        after(game, delay, [&game, watch] {
            if (const CharFigurePtr inmate = watch.lock()) emote(game, inmate, pick(game.random, kCrowdEmotes));
        });
        // Grows only for figures that react, so three bystanders emote at 400, 700 and 1000 ms,
        // with no gap for the guards, the player or the victim passed over.
        delay += kNextEmoteMs;
    }
    // The list name tells which numbering the number belongs to: inmate numbers for "prisoner",
    // staff slots for "guards".
    updateGangQuestItems(game, inmate ? "prisoner" : "guards", number, "dead");
}

void mustRun(Game& game, const FightScene& fight) {
    SceneGrp& scene = game.sceneGrp;
    MyRecord& record = game.data.myRecord;
    // Set for a beating in the showers too, so from here on both cases run under the same event.
    scene.currentEvent = "assassinate";
    say(game, scene.mainChar, game.texts.text("myDialogue", "gotToRun"), "blue");
    scene.skillButtonArrays = {"leave"};
    game.dispatch.eventLock = true;
    if (fight.opponent) updateGangQuestItems(game, "prisoner", fight.opponent->charNum, fight.action);
    if (fight.action == "assassinate") {
        ++record.assassinateCount;
        // The quest counts both kinds of killing, with the new one already added: 2 kills and 1
        // earlier assassination give 2 + 2 = 4.
        updateQuestItems(game, "dead", record.killCount + record.assassinateCount, true);
    }
    if (fight.action == "beatUp" && fight.opponent) stayAwayInjured(game, *fight.opponent);
    showActionButtons(game, ButtonRow{"continue"});
}

// Runs when the panel of a won fight closes. A fight at the gang table ends in lunch and returns
// early; the other wins deal with the loser first and then with what the win brings on the player.
void afterWin(Game& game, const FightScene& fight) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr& o = fight.opponent;
    closeRollDiceGrp(game, {.noRestore = true});
    if (scene.currentEvent == "gangTable") {
        if (o) {
            addStayAwayList(game.data, o->charNum);
            game.data.weeklyReset.injuredList.push_back(o->charNum);
            emote(game, o, "angry");
            // The lunch hall's own exit is tried first; the ordinary walk-off is used only when
            // lunchExit returns false.
            if (!lunchExit(game, *o)) charLeave(game, *o);
            o->cannotClick = true;
        }
        // Cleared before lunch starts, so that the table fight is no longer the current event when
        // startLunch runs.
        scene.currentEvent.reset();
        startLunch(game);
        return;
    }
    scene.allCharClickable = true;
    // After a failed killing the opponent is neither killed nor walked off here, because the
    // killFailed branch of guardsStepIn needs him in place for his fall as an injured man.
    if (o && scene.currentEvent != "killFailed") {
        if (fight.action == "kill" || fight.action == "assassinate") {
            killed(game, o);
        } else {
            emote(game, o, "cry");
            charLeave(game, *o);
        }
    }
    deselectChar(game);
    // The order of the tests decides: during shower time a "beatUp" or a "kill" also ends in
    // mustRun, and guardsStepIn is not called.
    if (fight.action == "assassinate" || scene.showerTime) mustRun(game, fight);
    else if (fight.action == "boxing") leaveTheRing(game);
    else guardsStepIn(game, fight.action, o);
    for (const auto& arrow : {scene.b_walk_left, scene.b_walk_right})
        if (arrow) arrow->isVisible = false;
}

// The cases are tried in order: the gang table, a failed assassination, a pending solitary, and
// the sick bay when none of these applies.
void afterLoss(Game& game, const FightScene& fight) {
    SceneGrp& scene = game.sceneGrp;
    closeRollDiceGrp(game, {.noRestore = true});
    if (scene.currentEvent == "gangTable") {
        addInventory(game, "food", -1);
        addInventory(game, "desert", -1);
        if (scene.lunch) scene.lunch->tableFightLost = true;  // the back-down takes no second lunch
        pressCommand(game, "backDown");
        return;
    }
    if (scene.currentEvent == "assassinateFailed") {
        if (fight.opponent) injure(game, fight.opponent);
        scene.currentEvent = "assassinate";
        // The fall started by injure comes at 700 ms, so at 1500 ms the player speaks after it.
        // The "leave" row is set at that point too.
        after(game, kRunLineMs, [&game] {
            SceneGrp& scene = game.sceneGrp;
            say(game, scene.mainChar, game.texts.text("murder", 6), "red");
            scene.skillButtonArrays = {"leave"};
            showActionButtons(game, ButtonRow{"continue"});
            game.dispatch.eventLock = true;
        });
        return;
    }
    // Hours of solitary still to serve take the place of the sick bay, and the schedule picks the
    // location.
    if (game.data.solitaryTime > 0) {
        goToScheduledLocation(game);
        return;
    }
    carryToSickBay(game.data);
    createLocation(game, scenes::kSickBay, true);
}

void toSickBay(Game& game) {
    closeRollDiceGrp(game, {.noRestore = true});
    carryToSickBay(game.data);
    createLocation(game, scenes::kSickBay, true);
}

// Each lambda holds its own copy of the fight. A deathEnding does not get this far, since
// resolveFightOutcome returns before calling this; the default therefore serves the won fights.
Continuation thenOf(const FightResult& result, const FightScene& fight) {
    switch (result.then) {
    case FightThen::afterLoss:
        return [fight](Game& game) { afterLoss(game, fight); };
    case FightThen::sickBay:
        return toSickBay;
    default:
        return [fight](Game& game) { afterWin(game, fight); };
    }
}

// The ending's own panel is the fight's: its text and its change card.
void dieInTheFight(Game& game, const FightResult& result) {
    // Only text and stat cards are carried over, and with several of a kind the last one wins.
    // Titles come from the result, not from title cards.
    Ending ending{.headline = result.panel.headline, .endResult = result.ending, .titles = result.titles};
    for (const OutcomeCard& card : result.panel.cards) {
        if (const auto* line = std::get_if<OutcomeText>(&card)) {
            ending.text = line->text;
            ending.textColour = line->colour;
        }
        if (const auto* stat = std::get_if<StatChange>(&card)) ending.change = *stat;
    }
    endGame(game, std::move(ending));
}

// At a watched match the side picks the boxer: boxer1 for won, boxer2 otherwise. The result may be
// null, so users of the opponent check it.
CharFigurePtr opponentOf(const Game& game, const std::string& event, FightSide side) {
    const SceneGrp& scene = game.sceneGrp;
    if (event == "gangTable") return scene.gangTableChar;
    if (event == "watchBoxing") return side == FightSide::won ? scene.boxer1 : scene.boxer2;
    return scene.currentSelectedChar;
}

}  // namespace

// Handles both a watched match, where boxingLose picks text 6 in red or text 5 in blue, and the
// player's own win, which gets text 7.
void leaveTheRing(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    MyRecord& record = game.data.myRecord;
    std::string line;
    std::string colour = "blue";
    if (scene.currentEvent == "watchBoxing") {
        line = game.texts.text("boxing", scene.boxingLose ? 6 : 5);
        if (scene.boxingLose) colour = "red";
    } else {
        line = game.texts.text("boxing", 7);
        // Incremented before it is passed, so the quest check sees this win: a record of 4 is
        // reported as 5.
        updateQuestItems(game, "boxing", ++record.boxingWin, true);
    }
    say(game, scene.mainChar, line, colour);
    showActionButtons(game, ButtonRow{"leave"});
    scene.checkChangeScene = true;
}

void resolveFightOutcome(Game& game, const std::string& action, FightSide side) {
    SceneGrp& scene = game.sceneGrp;
    // The opponent is looked up from the event as it stood during the fight. This must come before
    // the result is applied, which may clear or replace that event.
    const FightScene fight{action, opponentOf(game, scene.currentEvent.value_or(""), side)};
    FightSituation situation{rollSituation(game, action, RollTurn::player), {}, scene.selectedWeapon};
    // A guard is passed with an empty gang; with no opponent at all the field keeps its default.
    if (fight.opponent)
        situation.opponent = RollPerson{fight.opponent->charNum, fight.opponent->isGuard,
                                        fight.opponent->isGuard ? "" : fight.opponent->gang};
    const FightResult result = fightOutcome(game, situation, side);

    if (result.releaseAttacker) releaseAttacker(game);
    // Clearing comes before setting, so a result that asks for both ends with the new event.
    if (result.clearEvent) scene.currentEvent.reset();
    if (result.event) scene.currentEvent = result.event;
    if (result.boxingLose) scene.boxingLose = *result.boxingLose;
    if (result.weaponUsedUp) scene.selectedWeapon.reset();
    if (result.heartEffect) startScreenEffect(game, "heart");
    if (result.endingMusic) changeMusic(game, "music_ending");
    if (result.then == FightThen::deathEnding) {
        dieInTheFight(game, result);
        return;
    }
    Continuation then = thenOf(result, fight);
    if (result.petPanel) {
        // The capture copies the old continuation before the assignment replaces it. The fight's
        // panel thus opens the pet's panel, and closing that one runs the original step.
        then = [pet = *result.petPanel, then](Game& game) {
            startScreenEffect(game, "heart");
            showOutcomePlan(game, pet, then);
        };
    }
    showOutcomePlan(game, result.panel, then);
}

}  // namespace game
