/*
 * Turns presses on the stealing panel into an item list, a roll and, after a failure, one of two
 * endings. A theft from a selected inmate costs relation, happiness and energy; in the other cases
 * a guard arrives and announces solitary. The scene then carries the punishment between presses in
 * solitaryTime, guardChar and helpConvince, until the player accepts it, blames an inmate through
 * a second roll, or is cleared by witnesses or the doctor. Talks wait in conversationArray, with
 * conversationNum as the position and a "continue" button to move on. Several commands read
 * prevButton to tell a first press from a confirming one.
 */
#include "game/actions/commands/stealing.h"

#include <string>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/core/scene_ids.h"
#include "game/stage/figure_kit.h"
#include "game/rules/tables/game_table.h"
#include "game/figure/char_figure.h"
#include "game/stage/scene_lines.h"
#include "game/core/identifiers.h"
#include "game/game.h"
#include "game/interface/outcome_panel.h"
#include "game/interface/speech_bubble.h"
#include "game/pages/list_page.h"
#include "game/roll/description_panel.h"
#include "game/roll/roll_close.h"
#include "game/roll/roll_panel.h"
#include "game/roll/roll_start.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/logic/roll_target.h"
#include "game/rules/tables/texts.h"
#include "game/stage/char_leave.h"
#include "game/stage/create_char.h"
#include "game/stage/clock.h"
#include "game/stage/change_scene.h"

namespace game {

namespace {

constexpr int kCaughtSolitaryHours = 12;
constexpr int kWitnessPrice = 15;
// One threshold for inmates and the doctor alike; nobodyVouches also prints it in its tip, so the
// text follows a change made here.
constexpr int kVouchRelation = 45;
constexpr int kWitnessesNeeded = 2;
constexpr int kVictimRelation = -50;
constexpr int kCaughtHappiness = -6;
// Splits the refusals of inmates: from 10 up the line is plain, below that it is red.
constexpr int kFriendlyRefusal = 10;
constexpr int kSnitchRelation = 70;
constexpr int kGuardSlots = 5;
constexpr const char* kSteal = "steal";
constexpr const char* kFlower = "flower";

// Where the arriving guard stands. The flags change the stacking after he has been created, so
// they have to be applied once he exists.
struct CaughtPlace {
    double x;
    double dy;  // from bgY
    bool othersToFront = false;
    bool playerToFront = false;
};
// Used for scenes without an entry below: with bgY at 200 the guard stands at x 100, y 230.
constexpr CaughtPlace kDefaultPlace{100, 30};
const ByName<CaughtPlace> kCaughtPlaces{
    {scenes::kSickBay, {40, 60}},
    {scenes::kKitchen, {50, -90}},
    {scenes::kBreakroom, {190, -50, true}},
    {scenes::kLaundry, {50, -60, false, true}},
};

// A work place's job id: its scene id without "bg_".
std::string jobOfScene(const std::string& scene) { return scene.starts_with("bg_") ? scene.substr(3) : scene; }

std::string line(const Game& game, int entry) { return game.texts.text("stealFailed", entry); }

ConversationEntry spoken(const Game& game, int entry, const CharFigurePtr& who, std::string colour = {}) {
    return ConversationEntry::line(line(game, entry), who, std::move(colour));
}

ConversationEntry tips(std::string text) { return {.kind = ConversationEntry::Kind::tips, .text = std::move(text)}; }

// A queue whose first entry is played at once; the bar then shows "continue".
void startQueueAtTwo(Game& game, std::vector<ConversationEntry> queue) {
    // The front entry has to be a spoken line: only its speaker, text and colour are read here, so
    // a function entry in that place would be skipped. If the speaker is gone, nothing is said but
    // the position still becomes 2.
    SceneGrp& scene = game.sceneGrp;
    if (!queue.empty())
        if (const CharFigurePtr speaker = queue.front().speaker.lock()) say(game, speaker, queue.front().text, queue.front().colour);
    // Moved only after the front entry was read, since the move leaves the local queue without its
    // entries.
    scene.conversationArray = std::move(queue);
    scene.conversationNum = 2;
    showActionButtons(game, ButtonRow{"continue"});
}

// Guards and inmates are numbered separately, so the same charNum can mean two people and isGuard
// picks the table. A figure without an entry counts as 0, which is too low to vouch.
int relationWith(const Game& game, const CharFigure& figure) {
    const OneList<int>& relations = figure.isGuard ? game.data.relationGuards : game.data.relationPrisoner;
    return relations.has(figure.charNum) ? relations[figure.charNum] : 0;
}

// The flag alone is not enough: prevButton has to be "steal" as well, which is why the handlers
// below take care to keep it so.
bool stealingPanelOpen(const Game& game) {
    return game.dispatch.prevButton == kSteal && game.rollDiceGrp && game.rollDiceGrp->stealing;
}

// "steal", and "cancel" on the stealing roll: the stealing list.
void openStealingList(Game& game, Press& press) {
    SceneGrp& scene = game.sceneGrp;
    scene.allCharClickable = false;
    game.dispatch.prevButton = kSteal;
    // A panel is still open when "cancel" leaves the roll. It goes at once, before the list is
    // created in the same rollDiceGrp.
    if (game.rollDiceGrp) {
        press.rememberPress = false;
        closeRollDiceGrpNow(game);
    }
    createListGrp(game, kSteal);
    showActionButtons(game, ButtonRow{"back"});
    // Set last, because the flag belongs to the panel that createListGrp has just made.
    if (game.rollDiceGrp) game.rollDiceGrp->stealing = true;
}

// A press on the stealing list (the item chosen) or on its roll (the item's button).
void stealingPress(Game& game, Press& press) {
    SceneGrp& scene = game.sceneGrp;
    press.rememberPress = false;
    // The first press names the item, and its command becomes the subject of the roll panel that
    // replaces the list. The new panel needs the stealing flag again, or the next press would not
    // come back here.
    if (game.rollDiceGrp->isList) {
        closeRollDiceGrpNow(game);
        createRollDiceGrp(game, kSteal, press.command, true);
        scene.allCharClickable = false;
        if (game.rollDiceGrp) game.rollDiceGrp->stealing = true;
        return;
    }
    // Energy is only a condition outside events; while an event is on, the roll starts whatever
    // energy is left.
    if (!scene.currentEvent && !checkEnergy(game, energyCostOf(game, kSteal))) return;
    updateClock(game, 1);
    startRoll(game);
    clearActionButtons(game);
    // Takes the panel out of the catch-all command. Otherwise a later press such as "stealFailed"
    // would still match it and start another roll.
    game.rollDiceGrp->stealing = false;
}

void noticedByVictim(Game& game, CharFigure& victim) {
    createOutCome(game, "stealFailed");
    addOutComeRelation(game, {.kind = RelationKind::prisoner, .number = victim.charNum, .delta = kVictimRelation});
    addOutCome(game, "happiness", kCaughtHappiness);
    // The closing step hangs on the last line added. It clears currentEvent only if that is still
    // "stealFailed", so an event set in the meantime survives.
    addOutCome(game, "energy", -energyCostOf(game, kSteal), true, [](Game& g) {
        if (g.sceneGrp.currentEvent == "stealFailed") g.sceneGrp.currentEvent.reset();
        closeRollDiceGrp(g);
    });
}

// Picks one of the guards 1 to 5 at random and returns null if no figure could be created, so the
// result may be empty for the caller too.
CharFigurePtr guardArrives(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    const CaughtPlace* found = findIn(kCaughtPlaces, scene.whichScene);
    const CaughtPlace place = found ? *found : kDefaultPlace;
    const CharFigurePtr guard = createChar(game, CharWho::staff(game.random.random(1, kGuardSlots)),
                                           {.x = place.x, .y = scene.bgY + place.dy});
    if (!guard) return nullptr;
    // Raising everyone but the guard, one after another, leaves him behind them and keeps their
    // own order.
    if (place.othersToFront)
        for (const CharFigurePtr& figure : scene.allCharArray)
            if (figure && figure != guard) figure->toFront();
    if (place.playerToFront && scene.mainChar) scene.mainChar->toFront();
    return guard;
}

// Takes a plain pointer and accepts null, so an absent doctor or guard needs no test at the call.
void setLine(CharFigure* figure, std::vector<std::string> row, std::string text, std::string colour = "") {
    if (!figure) return;
    figure->charSkillArray = std::move(row);
    figure->myDialogue = std::move(text);
    figure->myDialogueColor = std::move(colour);
}

// Caught at a work place: a guard comes and announces solitary.
void caughtAtWorkPlace(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr guard = guardArrives(game);
    scene.guardChar = guard;
    scene.skillButtonArrays = {"solitary"};
    scene.charSkillArray = {"deselect", "blame", "help"};
    // Must come before the setLine calls below, which give a few figures a row of their own;
    // afterwards it would wipe those rows again.
    for (const CharFigurePtr& figure : scene.allCharArray)
        if (figure) figure->charSkillArray.reset();
    if (scene.whichScene == scenes::kSickBay) {
        setLine(scene.docChar.get(), {"deselect", "help"}, line(game, 3));
        setLine(scene.madDocChar.get(), {"deselect"}, line(game, 4));
    }
    if (scene.whichScene == scenes::kWardenOffice) setLine(scene.wardenChar.get(), {"deselect"}, line(game, 5), "red");
    std::vector<std::string> guardRow{"deselect", "lookAway"};
    // "snitch" needs a relation of at least 70 with the guards' gang; a missing entry leaves it
    // out.
    const OneList<int>& gangs = game.data.gangRelation;
    if (gangs.has(kGuardsGang) && gangs[kGuardsGang] >= kSnitchRelation) guardRow.push_back("snitch");
    setLine(guard.get(), guardRow, line(game, 2), "red");
    scene.solitaryTime = kCaughtSolitaryHours;
    // Witnesses count per incident, so those of an earlier one must not carry over.
    scene.helpConvince = 0;
    // This line is spoken directly and is not in the queue, so the position starts at 1.
    // startQueueAtTwo differs: its queue contains the line already spoken.
    say(game, guard, line(game, 1), "red");
    scene.conversationArray = std::vector<ConversationEntry>{
        spoken(game, 2, guard, "red"),
        tips(game.texts.text("solitary", 2) + "\n" + game.texts.text("solitary", 3))};
    scene.conversationNum = 1;
    // The place's own job is closed for the day; the sick bay is nobody's job.
    if (scene.whichScene != scenes::kSickBay) game.data.weeklyReset.stealFailed.push_back(jobOfScene(scene.whichScene));
    closeRollDiceGrp(game, {.nextRow = ButtonRow{"continue"}, .noRestore = true});
}

void stealFailed(Game& game, Press&) {
    // With nobody selected, or with a guard or the player himself selected, there is no victim and
    // the work place ending applies.
    const CharFigurePtr& selected = game.sceneGrp.currentSelectedChar;
    if (selected && !selected->isGuard && !selected->isPlayer) noticedByVictim(game, *selected);
    else caughtAtWorkPlace(game);
}

void acceptSolitary(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    // A stay has to be announced first: solitaryTime of 0 means there is nothing to accept.
    if (scene.solitaryTime <= 0 || game.table.escapingNow) return;
    // The first press only asks for confirmation; when the stay cannot be avoided, that question
    // is left out.
    if (!scene.cannotAvoid && game.dispatch.prevButton != "solitary") {
        say(game, scene.mainChar, game.texts.text("solitary", 4), "red");
        showActionButtons(game, ButtonRow{"back", "solitary"});
        return;
    }
    GameData& data = game.data;
    data.sickBayTime = 0;
    // A stay under way is extended, a negative value is not counted: 5 becomes 17 with 12
    // announced, while -1 becomes 12 and not 11.
    data.solitaryTime = data.solitaryTime >= 0 ? data.solitaryTime + scene.solitaryTime : scene.solitaryTime;
    ++data.myRecord.solitary;
    scene.checkChangeScene = true;
    changeScene_f(game);
}

void blame(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    // The same command opens the panel and starts its roll: an open panel that is no list and has
    // not finished is taken as waiting to be rolled.
    if (game.rollDiceGrp && !game.rollDiceGrp->isList && !game.rollDiceGrp->rollFinished) {
        startRoll(game);
        clearActionButtons(game);
        return;
    }
    createRollDiceGrp(game, "blame");
    scene.allCharClickable = false;
}

void blameSuccess(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    // Both figures are copied before deselectChar, and the queued function needs them later still.
    const CharFigurePtr blamed = scene.currentSelectedChar;
    const CharFigurePtr guard = scene.guardChar;
    if (!blamed) return;
    const bool caughtStealing = scene.currentEvent != "beatUpSuccess";
    std::vector<ConversationEntry> queue;
    queue.push_back(spoken(game, caughtStealing ? 7 : 9, guard));
    queue.push_back(spoken(game, 10, blamed, "red"));
    // A queued step, so the inmate leaves only after his own protest has been shown.
    queue.push_back(ConversationEntry::function([blamed, guard](Game& g) {
        emote(g, g.sceneGrp.mainChar, "happy");
        emote(g, blamed, "angry");
        charLeave(g, *blamed);
        say(g, guard, line(g, 11));
        showActionButtons(g, ButtonRow{"leave"});
    }));
    scene.conversationArray = std::move(queue);
    scene.conversationNum = 1;
    if (guard) guard->catchHim = blamed;
    updateGangQuestItems(game, "prisoner", blamed->charNum, "solitary");
    game.data.weeklyReset.solitaryList.push_back(blamed->charNum);
    deselectChar(game);
    closeRollDiceGrp(game, {.nextRow = ButtonRow{"continue"}, .noRestore = true});
    say(game, scene.mainChar, line(game, caughtStealing ? 6 : 8));
}

// The guard's word once a witness has vouched.
std::vector<ConversationEntry> verdict(Game& game) {
    // Relies on helpConvince being raised beforehand: the first witness makes it 1 and the guard
    // wants more, the second makes it 2 and he gives in.
    const CharFigurePtr guard = game.sceneGrp.guardChar;
    if (game.sceneGrp.helpConvince < kWitnessesNeeded)
        return {spoken(game, 26, guard, "red"), tips(line(game, 27))};
    return {ConversationEntry::function([guard](Game& g) {
        say(g, guard, line(g, 25), "blue");
        g.sceneGrp.skillButtonArrays = {"leave"};
        g.sceneGrp.changeSceneNow = true;
        g.sceneGrp.allCharClickable = false;
        showActionButtons(g, ButtonRow{"continue"});
    })};
}

void vouched(Game& game, CharFigurePtr witness, std::vector<ConversationEntry> queue) {
    ++game.sceneGrp.helpConvince;
    // Dropping "help" from the row keeps one person from vouching twice.
    witness->charSkillArray = std::vector<std::string>{"deselect", "blame"};
    // The verdict goes behind the witness's lines. For the first escape team member that makes
    // three lines and two verdict entries, five in all.
    for (ConversationEntry& entry : verdict(game)) queue.push_back(std::move(entry));
    startQueueAtTwo(game, std::move(queue));
}

void nobodyVouches(Game& game, const CharFigurePtr& selected) {
    SceneGrp& scene = game.sceneGrp;
    scene.conversationArray = std::vector<ConversationEntry>{
        tips(fill(line(game, 20), placeholder::kNumber, kVouchRelation))};
    scene.conversationNum = 1;
    if (selected->isGuard) {
        say(game, selected, line(game, 21), "red");
    } else {
        const int relation = relationWith(game, *selected);
        if (relation >= kFriendlyRefusal) say(game, selected, line(game, 32));
        else say(game, selected, line(game, relation >= 0 ? 33 : 34), "red");
    }
    showActionButtons(game, ButtonRow{"continue"});
}

void help(Game& game, Press& press) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr selected = scene.currentSelectedChar;
    if (!selected) return;
    removeDescriptionGrp(game);
    const CharFigurePtr guard = scene.guardChar;
    // The second "help" in a row is the agreement to pay.
    if (game.dispatch.prevButton == "help") {
        if (!checkMoney(game, kWitnessPrice)) {
            press.rememberPress = false;
            return;
        }
        createOutCome(game, "help");
        addOutComeText(game, line(game, 31));
        // The witness speaks only in the callback of the payment. Both figures are captured, so a
        // changed selection does not matter by then.
        addOutCome(game, "money", -kWitnessPrice, true, [selected, guard](Game& g) {
            vouched(g, selected, {spoken(g, 29, selected), spoken(g, 30, guard)});
        });
        return;
    }
    // Members of the escape team vouch without payment and whatever their relation, so they are
    // tested before the relation is.
    if (selected->escapeTeam) {
        vouched(game, selected, {spoken(game, 22, selected), spoken(game, 23, selected), spoken(game, 24, guard)});
        return;
    }
    // The inmates' test comes first, so the flower is offered only to a doctor who counts as a
    // guard.
    const bool doctor = selected == scene.docChar;
    if (!selected->isGuard && relationWith(game, *selected) >= kVouchRelation) {
        say(game, selected, fill(line(game, 28), placeholder::kNumber, kWitnessPrice));
        showActionButtons(game, ButtonRow{"back", "help"});
    } else if (doctor && relationWith(game, *selected) >= kVouchRelation) {
        say(game, selected, line(game, 19));
        showActionButtons(game, ButtonRow{"back", kFlower});
    } else {
        nobodyVouches(game, selected);
    }
}

void flower(Game& game, Press& press) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr doctor = scene.currentSelectedChar;
    if (!doctor || doctor != scene.docChar) return;
    closeDialogue(game, true);
    removeDescriptionGrp(game);
    if (game.dispatch.prevButton != kFlower) {
        // The first button looks like "cancel" but sends the press that led here, for instance
        // "help", or "help" if there was none.
        const std::string before = game.dispatch.prevButton.value_or("help");
        game.descriptionGrp = createDescriptionGrp(game, {.titlePicture = game.texts.picture("t_useUpItems.png"),
                                                         .data = ItemsData{{{kFlower, 1}}, line(game, 12), 0},
                                                         .position = kPanelMid});
        showActionButtons(game, ButtonRow{"cancel", kFlower});
        auto& buttons = game.btmNavGrp.buttonGrp;
        if (!buttons.empty()) buttons.front()->whichButton = before;
        return;
    }
    if (!checkInventory(game, kFlower, 1)) {
        press.rememberPress = false;
        return;
    }
    const CharFigurePtr guard = scene.guardChar;
    createOutCome(game, "help");
    addOutCome(game, kFlower, -1, true, [doctor, guard](Game& g) {
        SceneGrp& s = g.sceneGrp;
        // The doctor's word is enough by itself: helpConvince is not touched, and the row changes
        // to "leave" directly.
        s.conversationArray = std::vector<ConversationEntry>{
            spoken(g, 14, doctor, "blue"), spoken(g, 15, s.mainChar), spoken(g, 16, doctor), spoken(g, 17, guard),
            spoken(g, 18, guard, "blue")};
        s.conversationNum = 1;
        s.skillButtonArrays = {"leave"};
        s.changeSceneNow = true;
        say(g, doctor, line(g, 13), "blue");
        showActionButtons(g, ButtonRow{"continue"});
    });
}

}  // namespace

void registerStealingCommands(CommandTable& table) {
    // Item names are open-ended, so any command counts while the panel is open. "back" and
    // "cancel" are left out to reach their own handlers.
    table.addGeneric(kAnyCommand, stealingPress, [](const Game& game, const Press& press) {
        return stealingPanelOpen(game) && press.command != "back" && press.command != "cancel";
    });
    table.addGeneric(kSteal, openStealingList);
    // Tied to prevButton so that "cancel" on other panels does not open the stealing list.
    table.addGeneric("cancel", openStealingList, [](const Game& game, const Press&) { return game.dispatch.prevButton == kSteal; });
    table.addGeneric("stealFailed", stealFailed);
    table.addGeneric("solitary", acceptSolitary);
    table.addGeneric("blame", blame);
    table.addGeneric("blameSuccess", blameSuccess);
    table.addGeneric("help", help);
    table.addGeneric(kFlower, flower);
}

}  // namespace game
