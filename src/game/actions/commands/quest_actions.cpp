/*
 * Puts the job boards, the gang menu, giving up a quest and the quest actions behind command
 * names. registerQuestCommands ties names to handlers, some with a condition on the player's gang
 * or the selected guard. Deliveries and confessions update quest progress first, then converse
 * says one line and leaves the rest in sceneGrp for the "continue" button. Talks that end in
 * solitary also store the event and its hours there through announceSolitary, and their last line
 * brings up the "solitary" button.
 */
#include "game/actions/commands/quest_actions.h"

#include <string>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/bar/dispatcher.h"
#include "game/actions/outcome_plan_panel.h"
#include "game/actions/random_event.h"
#include "game/stage/figure_kit.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/figure/char_figure.h"
#include "game/stage/scene_lines.h"
#include "game/core/identifiers.h"
#include "game/game.h"
#include "game/interface/outcome_panel.h"
#include "game/interface/speech_bubble.h"
#include "game/pages/list_page.h"
#include "game/rules/logic/fight_outcome.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/logic/quest_targets.h"
#include "game/roll/description_panel.h"
#include "game/stage/clock.h"
#include "game/pages/char_page.h"

namespace game {

namespace {

constexpr int kMyJobsTutorialStep = 2;
constexpr const char* kBoards[] = {"gangJobs", "commonJobs", "snitchJobs", "myJobs"};
// Hours handed to announceSolitary: 4 for a delivery gone wrong, 48 for a confessed killing and 12
// for a confessed theft.
constexpr int kDeliverySolitary = 4;
constexpr int kConfessKillSolitary = 48;
constexpr int kConfessStealSolitary = 12;
// Guard numbers, matched against charNum by selectedIs. Prisoners have a charNum too, so the
// number means nothing without the isGuard test.
constexpr int kConfessKillGuard = 3;
constexpr int kConfessStealGuard = 1;

int playerGang(const Game& game) { return game.table.gangNumber(game.data.charInfos.gang); }

// One opener serves all four boards, because the command name doubles as the list name given to
// createListGrp. Opening "myJobs" at tutorial step 2 moves the tutorial to 3; at another step, or
// on another board, the tutorial stays where it is.
void openBoard(Game& game, Press& press) {
    closeDialogue(game, true);
    createListGrp(game, press.command, playerGang(game));
    showActionButtons(game, ButtonRow{"back"});
    if (press.command == "myJobs" && game.data.tutorial == kMyJobsTutorialStep) game.data.tutorial = kMyJobsTutorialStep + 1;
}

// The index comes from the pressed row and may no longer be held, so a missing entry ends the
// press before any fame is lost. The scene's clicks and location row come back in the callback of
// the last outcome line.
void giveUp(Game& game, Press& press) {
    OneList<QuestEntry>& held = game.data.gangQuest;
    const int index = press.fields.whichJob;
    if (!held.has(index)) return;
    held.erase(index);
    createOutCome(game, "jobFailed");
    addOutCome(game, "fame", -1, true, [](Game& g) {
        g.sceneGrp.allCharClickable = true;
        deselectChar(g);
        showLocationRow(g);
    });
    closeDialogue(game, true);
}

void gangMenu(Game& game, Press&) {
    showActionButtons(game, ButtonRow{"cancel", "gangInfo", "gangJobs"});
    auto& buttons = game.btmNavGrp.buttonGrp;
    // The first button keeps its "cancel" look but sends "back" when pressed. The row has to be
    // built before its front button can be changed.
    if (!buttons.empty()) buttons.front()->whichButton = "back";
    game.sceneGrp.currentSelectedGang = game.data.charInfos.gang;
}

// A conversation: the first line is said now, the rest waits for "continue".
struct Said {
    int entry;
    bool byPlayer;
    const char* colour = "";
};

// The optional row travels with the queued line, so the buttons change when that line is reached
// and not when the talk starts.
ConversationEntry lineOf(Game& game, const char* key, const Said& said, const CharFigurePtr& other,
                         std::optional<ButtonRow> after = {}) {
    const CharFigurePtr& who = said.byPlayer ? game.sceneGrp.mainChar : other;
    return ConversationEntry::line(game.texts.text(key, said.entry), who, said.colour, std::move(after));
}

// Says the first line at once and queues the others. With four lines, entry 0 is spoken, entries 1
// to 3 are queued, and lastRow goes to entry 3 alone. A one-line talk queues nothing, so its
// lastRow would be dropped. The caller shows the "continue" button itself.
void converse(Game& game, const char* key, const CharFigurePtr& other, const std::vector<Said>& lines,
              std::optional<ButtonRow> lastRow = {}) {
    if (lines.empty()) return;
    const Said& first = lines.front();
    say(game, first.byPlayer ? game.sceneGrp.mainChar : other, game.texts.text(key, first.entry), first.colour);
    std::vector<ConversationEntry> queue;
    for (std::size_t n = 1; n < lines.size(); ++n)
        queue.push_back(lineOf(game, key, lines[n], other, n + 1 == lines.size() ? lastRow : std::nullopt));
    SceneGrp& scene = game.sceneGrp;
    // This replaces whatever an earlier talk left behind. Callers that append to conversationArray
    // must do so after converse, which also guarantees that the optional holds a queue, provided
    // the list of lines was not empty.
    scene.conversationArray = std::move(queue);
    scene.conversationNum = 1;
}

// Stores the sentence without starting it; the talk still has to run up to its "solitary" button.
void announceSolitary(Game& game, int hours) {
    SceneGrp& scene = game.sceneGrp;
    scene.currentEvent = "goSolitary";
    scene.solitaryTime = hours;
    scene.cannotAvoid = true;
}

// The delivery goes wrong one time in four, never twice running.
bool deliveryGoesWrong(Game& game, int& draw) {
    bool& lastWentWrong = game.table.questRecord.badMessage;
    // After a failure the range stops at 3, so a 4 cannot come up and the flag clears again.
    // Packages and messages share this flag, so a failed package also protects the next message.
    // On success draw is 1 to 3, which deliver uses to pick a reply.
    draw = game.random.random(1, lastWentWrong ? 3 : 4);
    lastWentWrong = draw == 4;
    return lastWentWrong;
}

void deliver(Game& game, Press& press) {
    const CharFigurePtr receiver = game.sceneGrp.currentSelectedChar;
    if (!receiver) return;
    const std::string& action = press.command;
    const auto row = getQuestActionForChar(game, questPlaceHere(game), {.charNum = receiver->charNum, .isGuard = receiver->isGuard});
    // The press counts only if the quest table offers this very action for the receiver here. The
    // size test must come before reading element 1. Nothing has been counted or drawn yet, so a
    // refused press leaves no trace.
    if (!row || row->size() < 2 || (*row)[1] != action) return;
    updateGangQuestItems(game, receiver->prisonerOrGuard, receiver->charNum, action);
    MyRecord& record = game.data.myRecord;
    int& count = action == "package" ? record.package : record.message;
    // The count is raised before it is passed on, so quest progress sees the total including this
    // delivery.
    updateQuestItems(game, action, ++count, true);
    int draw = 0;
    const bool wrong = deliveryGoesWrong(game, draw);
    // The doctor has separate package lines: entries 2 and 3 in place of 4 and 5 on failure, 7 and
    // 8 in place of 9 and 10 on success.
    const bool doctor = receiver->isGuard && receiver->charNum == staff::kDoctor;
    const ButtonRow solitary{"solitary"};
    if (action == "package") {
        if (wrong) {
            converse(game, "sendPackage", receiver,
                     {{1, true}, {doctor ? 2 : 4, false, "red"}, {doctor ? 3 : 5, false, "red"}, {6, true}}, solitary);
            announceSolitary(game, kDeliverySolitary);
        } else {
            converse(game, "sendPackage", receiver, {{1, true}, {doctor ? 7 : 9, false, "blue"}, {doctor ? 8 : 10, false}});
        }
    } else if (receiver->isGuard) {
        if (wrong) {
            converse(game, "sendMsg", receiver, {{1, true}, {2, true}, {3, false, "red"}, {4, true}}, solitary);
            announceSolitary(game, kDeliverySolitary);
        } else {
            converse(game, "sendMsg", receiver, {{1, true}, {8, true}, {9, false, "blue"}});
        }
    } else if (wrong) {
        converse(game, "sendMsg", receiver, {{1, true}, {5, true}, {6, false, "red"}, {7, true}});
        // The beating is queued behind the last line, so it starts once the talk has been read
        // through.
        game.sceneGrp.conversationArray->push_back(ConversationEntry::function([](Game& g) {
            createRandomEvent(g, "beatUp", true);
        }));
        showActionButtons(game, ButtonRow{"continue"});
        return;  // no hour passes
    } else {
        const Said replies[][2] = {{{10, true}, {11, false, "blue"}}, {{12, true}, {13, false, "red"}}, {{14, true}, {15, false, "blue"}}};
        // Reached only when the delivery went well, so draw is 1, 2 or 3 and draw - 1 stays inside
        // the three replies. A draw of 2, for example, gives entries 12 and 13.
        converse(game, "sendMsg", receiver, {{1, true}, replies[draw - 1][0], replies[draw - 1][1]});
    }
    showActionButtons(game, ButtonRow{"continue"});
    updateClock(game, 1);
}

// The sentence panel sits in the middle of the talk: entries 2 to 4, then the function, then 5 and
// 6. Closing the panel presses "continue" in code, which carries the talk on to entry 5.
void confessKill(Game& game, Press&) {
    const CharFigurePtr guard = game.sceneGrp.currentSelectedChar;
    if (!guard) return;
    updateGangQuestItems(game, "guards", guard->charNum, "confessKill");
    converse(game, "confess", guard, {{1, true}, {2, true, "red"}, {3, false, "blue"}, {4, true, "red"}});
    auto& queue = *game.sceneGrp.conversationArray;
    queue.push_back(ConversationEntry::function([](Game& g) {
        // The kill is counted here, when the confession has been spoken, and before murderSentence
        // works out the plan.
        ++g.data.myRecord.confessKillCount;
        const OutcomePlan plan = murderSentence(g);
        updateClock(g, 0);
        showOutcomePlan(g, plan, [](Game& next) { pressCommand(next, "continue"); });
    }));
    queue.push_back(lineOf(game, "confess", {5, false}, guard));
    queue.push_back(lineOf(game, "confess", {6, false, "red"}, guard, ButtonRow{"solitary"}));
    announceSolitary(game, kConfessKillSolitary);
    showActionButtons(game, ButtonRow{"continue"});
}

void confessSteal(Game& game, Press&) {
    const CharFigurePtr guard = game.sceneGrp.currentSelectedChar;
    if (!guard) return;
    updateGangQuestItems(game, "guards", guard->charNum, "confessSteal");
    converse(game, "confess", guard, {{7, true}, {8, true, "red"}, {9, false, "red"}, {10, false, "red"}},
             ButtonRow{"solitary"});
    ++game.data.myRecord.confessSteal;
    announceSolitary(game, kConfessStealSolitary);
    showActionButtons(game, ButtonRow{"continue"});
}

// The target is the place, not a person, so the location name goes in with number 0. The queue is
// emptied so that "continue" does not pick up lines of an earlier talk.
void write(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    updateGangQuestItems(game, scene.locationName, 0, "write");
    showDescription(game, game.texts.picture("t_description.png"), game.texts.text("myDialogue", "writeMsg"), "");
    scene.conversationArray.reset();
    scene.conversationNum = 0;
    showActionButtons(game, ButtonRow{"continue"});
    updateClock(game, 1);
}

bool selectedIs(const Game& game, int guard) {
    const CharFigurePtr& selected = game.sceneGrp.currentSelectedChar;
    return selected && selected->isGuard && selected->charNum == guard;
}

}  // namespace

void registerQuestCommands(CommandTable& table) {
    for (const char* board : kBoards) table.addGeneric(board, openBoard);
    table.addGeneric("giveUp", giveUp);
    // The lambda copies gang, since the loop variable is gone by the time a logo is pressed. A
    // logo's command passes its condition only for the player's own gang.
    for (int gang = 1; gang <= kGangCount; ++gang)
        table.addGeneric("gangLogo" + std::to_string(gang), gangMenu,
                         [gang](const Game& game, const Press&) { return playerGang(game) == gang; });
    table.addGeneric("gangInfo", [](Game& game, Press&) { createCharPage(game, kGangPage, ""); });
    table.addGeneric("snitchInfo", [](Game& game, Press&) { createCharPage(game, kGuardsPage, ""); });
    table.addGeneric("package", deliver);
    table.addGeneric("message", deliver);
    table.addGeneric("confessKill", confessKill, [](const Game& game, const Press&) { return selectedIs(game, kConfessKillGuard); });
    table.addGeneric("confessSteal", confessSteal, [](const Game& game, const Press&) { return selectedIs(game, kConfessStealGuard); });
    table.addGeneric("write", write);
}

}  // namespace game
