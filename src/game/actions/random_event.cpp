/*
 * Starts a confrontation between an inmate and the player. createRandomEvent turns a named or
 * drawn event into a plan, then either has the selected character attack where he stands or walks
 * a figure in from the right edge; arrive runs when that walk ends and sets the line and the
 * answer buttons. currentEvent, bullyChar, the figure's lockChar and the dispatcher's eventLock
 * mark the confrontation as open. When nobody can be sent, noConfrontation clears the event and
 * the lock.
 */
#include "game/actions/random_event.h"

#include <vector>

#include "game/bar/action_bar.h"
#include "game/bar/bar_hooks.h"
#include "game/stage/figure_kit.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/figure/char_figure.h"
#include "game/stage/scene_lines.h"
#include "game/core/identifiers.h"
#include "game/core/shuffle.h"
#include "game/game.h"
#include "game/interface/command_button.h"
#include "game/rules/logic/random_event.h"
#include "game/rules/tables/texts.h"
#include "game/stage/create_char.h"
#include "game/stage/location_helpers.h"
#include "game/stage/walking.h"

namespace game {

namespace {

constexpr double kEntryX = 360;  // beyond the right edge of the design space
constexpr double kStandX = 210;
constexpr int kGuardsHelpRelation = 40;

std::string eventText(const Game& game, const std::string& key) { return game.texts.text("myEvent", key); }

std::string gangFullName(const Game& game, int gang) {
    // An unknown gang number gives an empty name, so the line is still filled in.
    const auto& gangs = game.table.gangArray;
    return gangs.has(gang) ? gangs[gang].gangFullName : "";
}

// His line on arrival; a hired or a gang's beating becomes a plain "beatUp".
std::string arrivalLine(Game& game, const RandomEventPlan& plan, CharFigure& attacker) {
    SceneGrp& scene = game.sceneGrp;
    const std::string& event = plan.event;
    if (event == "bully") return eventText(game, plan.gangForm ? "bullyGang" : "bully");
    if (event == "extort") return eventText(game, plan.gangForm ? "extortGang" : "extort");
    if (event == "beatUp") {
        attacker.isBored = true;
        return eventText(game, "beatUp");
    }
    if (event == "beatUpOffend") {
        scene.currentEvent = "beatUp";
        // Without a hirer the plain offended line is used; otherwise the hirer's name is put into
        // the line.
        if (!plan.hiredBy) return eventText(game, "beatUpOffend");
        return fill(eventText(game, "beatUpHired"), placeholder::kPrisonerName,
                    game.roster.prisoner(*plan.hiredBy).charStats.name);
    }
    if (event == "beatUpGang") {
        scene.currentEvent = "beatUp";
        return fill(eventText(game, "beatUpGang"), placeholder::kGangName, gangFullName(game, plan.gang));
    }
    if (event == "gangKill") return fill(eventText(game, "gangKill"), placeholder::kGangName, gangFullName(game, plan.gang));
    return eventText(game, "cheatKill");
}

// The answers: the event and persuasion, or for a killing also the bribe; a
// bullying or an extortion may instead call the player's gang or the guards.
std::vector<std::string> answerRow(const Game& game, const RandomEventPlan& plan) {
    // Reads the scene's event rather than the plan's, because arrivalLine may have reduced it to
    // "beatUp". The plan's event serves only when the scene has none.
    const std::string event = game.sceneGrp.currentEvent.value_or(plan.event);
    if (event == "gangKill" || event == "cheatKill") return {"kill", "persuade", "bribeLife"};
    return {event, "persuade"};
}

std::optional<std::pair<std::string, std::string>> helpButton(const Game& game, const RandomEventPlan& plan) {
    if (plan.event != "bully" && plan.event != "extort") return std::nullopt;
    // 0 stands for no gang, which rules out the call to the player's own gang below.
    const int ownGang = game.data.charInfos.gang.empty() ? 0 : game.table.gangNumber(game.data.charInfos.gang);
    // The pair holds the button's name and its command. Against a lone attacker a player in gang 2
    // gets "gangLogo2" with "gangBully"; when the attacker comes for a gang, only the guards can
    // be called, from a relation of 40.
    if (!plan.gangForm && ownGang > 0) return std::pair{"gangLogo" + std::to_string(ownGang), std::string("gangBully")};
    const OneList<int>& relations = game.data.gangRelation;
    if (relations.has(kGuardsGang) && relations[kGuardsGang] >= kGuardsHelpRelation)
        return std::pair{"gangLogo" + std::to_string(kGuardsGang), std::string("guardBully")};
    return std::nullopt;
}

void arrive(Game& game, const RandomEventPlan& plan, CharFigure& attacker) {
    // Must come before answerRow: for "beatUpGang" it rewrites the event, and the answers become
    // "beatUp" and "persuade".
    const std::string line = arrivalLine(game, plan, attacker);
    attacker.myDialogue = line;
    attacker.myDialogueColor = "red";
    attacker.charSkillArray = answerRow(game, plan);
    showActionButtons(game, attacker);
    if (const auto help = helpButton(game, plan)) {
        attacker.charSkillArray = std::vector<std::string>{help->first};
        showActionButtons(game, attacker);
        // The row carried only the logo's name, so the button is given its real command here.
        if (!game.btmNavGrp.buttonGrp.empty()) game.btmNavGrp.buttonGrp.front()->whichButton = help->second;
    }
    game.dispatch.eventButtonArray = ButtonRow(*attacker.charSkillArray);
}

// The figure of the attacker: the one standing here, sent off to the right
// edge, or a new one there.
CharFigurePtr bringOn(Game& game, int attacker) {
    SceneGrp& scene = game.sceneGrp;
    const double y = scene.mainChar->y;
    for (const CharFigurePtr& figure : scene.allCharArray) {
        // Guards are passed over because their charNum is a staff slot, which could equal an
        // inmate's number.
        if (!figure || figure->isPlayer || figure->isGuard || figure->charNum != attacker || figure->isRemoved()) continue;
        // Movement under way and its finish action are dropped before the figure is moved, so they
        // cannot interfere with the new walk.
        cancelCharTransitions(game, *figure);
        figure->walkFinishAction.clear();
        figure->cannotClick = false;
        figure->toFront();
        figure->x = kEntryX;
        figure->y = y;
        figure->walkRange1.reset();
        figure->walkRange2.reset();
        figure->tripleSpd = true;
        return figure;
    }
    CharFigurePtr figure = createChar(game, CharWho::inmate(attacker), {.x = kEntryX, .y = y});
    if (figure) figure->tripleSpd = true;
    return figure;
}

CharFigurePtr goldCoinOnStage(Game& game) {
    // Gives null when no figure of this gang is on stage, and the caller then keeps the attacker
    // it had.
    const std::vector<CharFigurePtr> hosts = gangFiguresOnStage(game, "goldCoin");
    return hosts.empty() ? nullptr : pick(game.random, hosts);
}

bool noConfrontation(Game& game) {
    // Returns false so that createRandomEvent can hand the result straight back as "nothing
    // started".
    game.sceneGrp.currentEvent.reset();
    game.dispatch.eventLock = false;
    return false;
}

// The selected character turns on the player where he stands.
void attackOnTheSpot(Game& game, const RandomEventPlan& plan) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr attacker = scene.currentSelectedChar;
    // bullyChar keeps hold of the attacker after the deselection at the end, so releaseAttacker
    // can still find and unlock him.
    scene.bullyChar = attacker;
    attacker->lockChar = true;
    if (plan.event == "beatUp") {
        attacker->myDialogue = eventText(game, "beatUp2");
        attacker->myDialogueColor = "red";
        say(game, attacker, attacker->myDialogue, "red");
        const ButtonRow row{"beatUp", "persuade"};
        showActionButtons(game, row);
        game.dispatch.eventButtonArray = row;
    }
    deselectChar(game);
}

}  // namespace

bool createRandomEvent(Game& game, const std::string& event, bool useSelected) {
    SceneGrp& scene = game.sceneGrp;
    const std::string entry = event.empty() ? drawTodaysEvent(game) : event;
    const std::optional<RandomEventPlan> plan = planRandomEvent(game, entry);
    // Checked before the event, the buttons and the lock are touched. The helpers below rely on
    // it: bringOn uses mainChar and attackOnTheSpot uses the selected character without a test.
    if (!plan || !scene.mainChar || (useSelected && !scene.currentSelectedChar)) return noConfrontation(game);
    scene.currentEvent = plan->event;
    clearActionButtons(game);
    game.dispatch.eventLock = true;

    if (useSelected) {
        attackOnTheSpot(game, *plan);
    } else {
        int number = choosePlanAttacker(game, *plan);
        // A member of the goldCoin gang who is already on stage takes the place of the attacker
        // chosen by the plan.
        if (plan->event == "cheatKill")
            if (const CharFigurePtr host = goldCoinOnStage(game)) number = host->charNum;
        const CharFigurePtr attacker = number ? bringOn(game, number) : nullptr;
        // Number 0 means that no attacker was found, and creating the figure may fail as well.
        // Both undo the event and the lock set above.
        if (!attacker) return noConfrontation(game);
        scene.bullyChar = attacker;
        // The plan is copied into the callback, since the local one is gone by the time the walk
        // ends.
        attacker->walkFinishFunction = [plan = *plan](Game& g, CharFigure& figure) { arrive(g, plan, figure); };
        // The old selection is dropped before the attacker becomes the new one; in the reverse
        // order it would be his selection that is dropped.
        deselectChar(game);
        scene.currentSelectedChar = attacker;
        attacker->lockChar = true;
        createSelectMarker(game, *attacker, "y");
        attacker->doubleSpd = true;
        // The walk runs level with the player, from x 360 to 210 for a figure placed by bringOn.
        attacker->destinationArray = {{kStandX, scene.mainChar->y}};
        walkToDestination(game, *attacker, true);
    }
    // The selection is tested again because attackOnTheSpot ends by deselecting.
    if (scene.currentSelectedChar) showTopRelationGrp(game, *scene.currentSelectedChar);
    return true;
}

void setRandomEventHooks(Game& game) { barHooks(game).createRandomEvent.install(createRandomEvent); }

}  // namespace game
