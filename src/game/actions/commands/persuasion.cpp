/*
 * Settles confrontations by a persuasion roll and builds up the escape team. persuade() first
 * tests the relation, then opens the roll panel, and its next press starts the roll;
 * persuadeSuccess() and persuadeFailed() are commands of their own that play the result. On
 * success the scene's current event decides which ending follows, and without a matching event a
 * roll made for recruiting leads back into recruit(). That return works by setting the figure's
 * persuadeSuccess flag and the previous button before pressing the command again.
 */
#include "game/actions/commands/persuasion.h"

#include <array>
#include <string_view>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/bar/dispatcher.h"
#include "game/core/scene_ids.h"
#include "game/rules/tables/roster.h"
#include "game/figure/char_figure.h"
#include "game/stage/scene_lines.h"
#include "game/actions/service_kit.h"
#include "game/core/contains.h"
#include "game/game.h"
#include "game/interface/outcome_panel.h"
#include "game/roll/description_panel.h"
#include "game/roll/roll_close.h"
#include "game/roll/roll_panel.h"
#include "game/roll/roll_start.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/fight_outcome.h"
#include "game/rules/logic/persuasion.h"
#include "game/rules/logic/roll_target.h"
#include "game/rules/tables/texts.h"
#include "game/stage/location.h"
#include "game/stage/clock.h"

namespace game {

namespace {

// Counted against data.escapeTeam, so recruit() turns people down once seven are listed.
constexpr int kTeamLimit = 7;
constexpr int kCheatKillGoldCoinRelation = -30;

bool eventIn(const SceneGrp& scene, std::initializer_list<std::string_view> events) {
    if (!scene.currentEvent) return false;
    for (const std::string_view event : events)
        if (*scene.currentEvent == event) return true;
    return false;
}

bool rollPanelOpen(const Game& game) { return game.rollDiceGrp && !game.rollDiceGrp->isList; }

// Guards and prisoners are kept in separate lists. A person with no entry counts as 0, which
// reaches the threshold only when that is 0 or lower.
int relationWith(const Game& game, const CharFigure& figure) {
    const OneList<int>& relations = figure.isGuard ? game.data.relationGuards : game.data.relationPrisoner;
    return relations.has(figure.charNum) ? relations[figure.charNum] : 0;
}

void closeToContinue(Game& game) { closeRollDiceGrp(game, {.nextRow = ButtonRow{"continue"}, .noRestore = true}); }

void refusePersuasion(Game& game, const CharFigurePtr& person, int threshold) {
    playerSays(game, game.texts.text("myDialogue", "persuadeFailed1"));
    std::string tips = fill(game.texts.text("phoneCall", "rejected"), placeholder::kNumber, threshold);
    tips = fill(tips, placeholder::kCallWho, person->name);
    startQueue(game, {ConversationEntry::line(game.texts.text("myDialogue", "persuadeFailed2"), person, "red"),
                      {.kind = ConversationEntry::Kind::tips, .text = tips, .colour = "red"}});
    showActionButtons(game, ButtonRow{"continue"});
}

void persuade(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr person = scene.currentSelectedChar;
    if (!person) return;
    const int threshold = persuadeThreshold(
        {.bored = person->isBored, .event = scene.currentEvent.value_or(""), .selfDefence = scene.selfDefence});
    // Three ways in: arriving from the recruit button, a relation that reaches the threshold
    // (equal is enough), or being a prisoner already in the escape team.
    const bool allowed = game.dispatch.prevButton == "recruit" || relationWith(game, *person) >= threshold ||
                         (!person->isGuard && person->escapeTeam);
    if (!allowed) {
        refusePersuasion(game, person, threshold);
        return;
    }
    // The panel is open from an earlier press, so this one rolls; the row is cleared so that the
    // roll cannot be started twice.
    if (rollPanelOpen(game)) {
        startRoll(game);
        clearActionButtons(game);
        return;
    }
    // A team member who attacks gives in without a roll. This stands after the open-panel test, so
    // it is settled before a roll panel is created.
    if (eventIn(scene, {"beatUp", "kill"}) && person->escapeTeam) {
        say(game, person, game.texts.text("myDialogue", "sameTeam"), "blue");
        startQueue(game, {ConversationEntry::function([](Game& game) { walkOff(game); })});
        closeToContinue(game);
        showActionButtons(game, ButtonRow{"continue"});
        return;
    }
    scene.allCharClickable = false;
    createRollDiceGrp(game, "spin", "persuade");
}

// Run from the conversation queue set up by persuadedGamblers(). The energy entry is last because
// it carries the continuation that moves the player on.
void injuredByTheGamblers(Game& game) {
    createOutCome(game, "injured");
    addOutComeText(game, game.texts.text("beatUp", 5), "red");
    addOutCome(game, "happiness", -50);
    addOutComeRelation(game, {RelationKind::gang, "goldCoin", 0, kCheatKillGoldCoinRelation});
    addOutCome(game, "health", -100);
    addOutCome(game, "energy", -energyCostOf(game, "beatUp"), true, [](Game& game) {
        closeRollDiceGrp(game, {.noRestore = true});
        carryToSickBay(game.data);
        createLocation(game, scenes::kSickBay, true);
    });
}

// The bully speaks if the scene has one, otherwise the selected person; walkOff() is queued to
// follow the line.
void persuadedAttacker(Game& game) {
    say(game, game.sceneGrp.bullyChar ? game.sceneGrp.bullyChar : game.sceneGrp.currentSelectedChar,
        game.texts.text("myDialogue", "convinceSuccess1"), "blue");
    startQueue(game, {ConversationEntry::function([](Game& game) { walkOff(game); })});
}

// Winning this roll still ends in injury: after the pleading, the queue runs
// injuredByTheGamblers(), with health -100 and the goldCoin relation -30.
void persuadedGamblers(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    playerSays(game, game.texts.text("myDialogue", "beg1"));
    const CharFigurePtr attacker = scene.bullyChar ? scene.bullyChar : scene.currentSelectedChar;
    startQueue(game, {ConversationEntry::line(game.texts.text("myDialogue", "beg2"), attacker, "blue"),
                      ConversationEntry::function(injuredByTheGamblers)});
    scene.skillButtonArrays = {"leave"};
}

void persuadedGuard(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    const auto line = [&game](int entry) { return game.texts.text("bribeGuard", entry); };
    playerSays(game, line(4));
    startQueue(game, {ConversationEntry::line(line(5), scene.mainChar),
                      ConversationEntry::line(line(6), scene.currentSelectedChar),
                      ConversationEntry::line(line(7), scene.currentSelectedChar, "blue")});
    scene.skillButtonArrays = {"leave"};
    scene.changeSceneNow = true;
}

// Leads into recruit() as if its button had been pressed twice: the flag satisfies the persuasion
// test and the previous button skips the description, so joinTheTeam() follows unless the team is
// full. Both must be set before pressCommand().
void recruitAfterPersuasion(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    emote(game, scene.mainChar, "happy");
    scene.currentEvent.reset();
    if (scene.currentSelectedChar) scene.currentSelectedChar->persuadeSuccess = true;
    game.dispatch.prevButton = "recruit";
    pressCommand(game, "recruit");
    closeRollDiceGrp(game, {.noRestore = true});
}

void persuadeSuccess(Game& game, Press&) {
    const SceneGrp& scene = game.sceneGrp;
    // The event is tested before persuadFor, so a recruiting roll is recognised only when none of
    // the listed events is current.
    if (eventIn(scene, {"beatUp", "kill", "gangKill", "bully", "extort"})) persuadedAttacker(game);
    else if (eventIn(scene, {"cheatKill"})) persuadedGamblers(game);
    else if (eventIn(scene, {"beatUpSuccess"})) persuadedGuard(game);
    else if (game.rollDiceGrp && game.rollDiceGrp->persuadFor == "recruit") {
        // Returns early because recruit() puts up its own row, which the continue button below
        // would replace.
        recruitAfterPersuasion(game);
        return;
    }
    closeToContinue(game);
    showActionButtons(game, ButtonRow{"continue"});
}

void persuadeFailed(Game& game, Press&) {
    const CharFigurePtr person = game.sceneGrp.currentSelectedChar;
    playerSays(game, game.texts.text("myDialogue", "convinceFailed1"));
    startQueue(game, {ConversationEntry::line(game.texts.text("myDialogue", "convinceFailed2"), person, "red")});
    closeToContinue(game);
    showActionButtons(game, ButtonRow{"continue"});
    if (person) person->persuadeFailed = true;
}

// The recruit rows' cancel button leads back to the best friend's offer.
void showWithCancel(Game& game, ButtonRow row) {
    // The row is a copy, so the caller's is untouched: {recruit} is shown as cancel, recruit, and
    // an empty row as cancel alone.
    row.vector().insert(row.vector().begin(), "cancel");
    showRowRetargeted(game, row, 1, "social");
}

std::string randomLine(Game& game, const char* key, int first, int last) {
    return game.texts.text(key, game.random.random(first, last));
}

// Membership is recorded only in the continuation of the outcome panel. The figure is captured by
// value because the lambda can run after this function has returned.
void joinTheTeam(Game& game, const CharFigurePtr& friendFigure) {
    const auto line = [&game](int entry) { return game.texts.text("recruit", entry); };
    createOutCome(game, "recruit");
    addOutComeText(game, fill(line(4), placeholder::kPrisonerName, friendFigure->name), "blue");
    // An entry with amount 0 gives the panel a last entry to hang the continuation on.
    addOutCome(game, "nothing", 0, true, [friendFigure, line](Game& game) {
        updateClock(game, 1);
        say(game, friendFigure, randomLine(game, "recruit", 9, 12), "blue");
        startQueue(game, {ConversationEntry::line(line(13), friendFigure), ConversationEntry::line(line(14), friendFigure),
                          ConversationEntry::line(line(15), friendFigure), ConversationEntry::line(line(16), friendFigure)});
        // Both records are needed: recruit() counts the list, while persuade() reads the flag on
        // the figure.
        game.data.escapeTeam.push_back(friendFigure->charNum);
        friendFigure->escapeTeam = true;
        showActionButtons(game, ButtonRow{"continue"});
    });
}

// The tests run in order: a full team, the first press with its description, then persuasion if
// the roster asks for it. Only a person who passes them all joins.
void recruit(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr person = scene.currentSelectedChar;
    if (!person) return;
    removeSidePanel(game.descriptionGrp);
    if (game.data.escapeTeam.size() >= kTeamLimit) {
        playerSays(game, game.texts.text("recruit", 2));
        showWithCancel(game, {});
        return;
    }
    if (game.dispatch.prevButton != "recruit") {
        game.descriptionGrp = createDescriptionGrp(
            game, {.titlePicture = game.texts.picture("t_description.png"), .text = game.texts.text("recruit", 3)});
        showWithCancel(game, {"recruit"});
        return;
    }
    const bool needsPersuading = game.roster.prisoner(person->charNum).charInfos.needPersuadeToRecruit;
    if (needsPersuading && !person->persuadeSuccess) {
        say(game, person, randomLine(game, "recruit", 5, 8));
        showWithCancel(game, {"persuade", "petParrot"});
        return;
    }
    joinTheTeam(game, person);
}

// The other way past the persuasion test in recruit(): the first press shows the item needed, the
// second checks for it and sets the same flag that a won roll would.
void petParrot(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    if (game.dispatch.prevButton != "petParrot") {
        removeSidePanel(game.descriptionGrp);
        game.descriptionGrp = createDescriptionGrp(
            game, {.titlePicture = game.texts.picture("t_itemsRequired.png"),
                   .data = ItemsData{{{"petParrot", 1}}, game.texts.text("actions", "petParrot"), 0},
                   .position = kPanelMid});
        showActionButtons(game, ButtonRow{"back", "petParrot"});
        return;
    }
    if (!checkPets(game, "petParrot")) return;
    if (scene.currentSelectedChar) scene.currentSelectedChar->persuadeSuccess = true;
    game.dispatch.prevButton = "recruit";
    pressCommand(game, "recruit");
    // The parrot is offered beside persuade, so there may be no roll panel to close.
    if (rollPanelOpen(game)) closeRollDiceGrp(game, {.noRestore = true});
}

}  // namespace

void registerPersuasionCommands(CommandTable& table) {
    table.addGeneric("persuade", persuade);
    table.addGeneric("persuadeSuccess", persuadeSuccess);
    table.addGeneric("persuadeFailed", persuadeFailed);
    table.addGeneric("recruit", recruit);
    table.addGeneric("petParrot", petParrot);
}

}  // namespace game
