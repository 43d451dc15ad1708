/*
 * Plays a parole hearing as numbered steps: testimonies first, then the verdict. The state sits in
 * scene.parole, where paroleFcount is the current step and parolePointArray gathers the scores. A
 * testimony step calls a witness to the desk, queues his lines and ends with his dismissal; when
 * he has faded out, the counter goes up and runStep starts the next step. The verdict step adds up
 * the scores and queues the entries that lead to release or refusal. Witnesses must be called
 * before their lines are queued, because a line is tied to its speaker's figure at that moment.
 */
#include "game/stage/locations/parole_hearing.h"

#include <array>

#include "game/bar/action_bar.h"
#include "game/core/scene_ids.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/interface/outcome_panel.h"
#include "game/pages/parole_page.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/parole.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/stage/figure_kit.h"
#include "game/stage/freedom_ending.h"
#include "game/stage/location.h"
#include "game/stage/location_helpers.h"
#include "game/stage/scene_script.h"
#include "game/stage/schedule.h"
#include "game/stage/walking.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr int kOfficer = 13;
constexpr int kWarden = 11;
constexpr double kWitnessX = 175;
constexpr double kBackOfOffice = 65;  // above bgY
constexpr double kBeforeDesk = 15;    // above bgY
constexpr double kFadeMs = 500;
// Follows straight after the last testimony.
constexpr int kVerdictStep = kParoleSteps + 1;

// By ParoleSpeaker: the player, the witness, the officer, the warden.
constexpr std::array<CharFigurePtr SceneGrp::*, 4> kSpeakers = {&SceneGrp::mainChar, &SceneGrp::guardChar,
                                                                &SceneGrp::paroleChar, &SceneGrp::wardenChar};

// The enum value is the index into kSpeakers, so both must keep the same order. The result is null
// while that figure isn't in the scene.
CharFigurePtr speakerOf(const SceneGrp& scene, ParoleSpeaker who) { return scene.*kSpeakers[static_cast<std::size_t>(who)]; }

// Looks the speaker up now, not when the line is said.
ConversationEntry entryOf(const SceneGrp& scene, const ParoleLine& line) {
    return ConversationEntry::line(line.text, speakerOf(scene, line.who), line.colour);
}

// Adds to the running conversation, or opens a new one at entry 1 if there is none.
void append(Game& game, ConversationEntry entry) {
    SceneGrp& scene = game.sceneGrp;
    if (!scene.conversationArray) {
        scene.conversationArray.emplace();
        scene.conversationNum = 1;
    }
    scene.conversationArray->push_back(std::move(entry));
}

// Declared early because the steps form a loop: runStep leads to dismissWitness, whose fade calls
// runStep again.
void runStep(Game& game);

// The witness comes from the back of the office to the desk, where his
// arrival line is said.
void callWitness(Game& game, int staff, ParoleLine arrival) {
    // The buttons go away for the walk, and "continue" comes back on arrival, so the player can't
    // press on before the witness is at the desk.
    SceneGrp& scene = game.sceneGrp;
    clearActionButtons(game);
    CharFigurePtr witness =
        createChar(game, CharWho::staff(staff), {.x = kWitnessX, .y = scene.bgY - kBackOfOffice});
    if (!witness) return;
    (staff == kWarden ? scene.wardenChar : scene.guardChar) = witness;
    witness->charSkillArray = std::vector<std::string>{"deselect"};
    // From 65 to 15 above bgY: a straight walk of 50 units down the screen.
    witness->destinationArray = {{kWitnessX, scene.bgY - kBeforeDesk}};
    // Captures the line by value, since the parameter is gone by the time the walk ends.
    witness->walkFinishFunction = [arrival](Game& g, CharFigure&) {
        if (const CharFigurePtr speaker = speakerOf(g.sceneGrp, arrival.who)) sayLine(g, arrival.text, *speaker, {.colour = arrival.colour});
        showActionButtons(g, ButtonRow{"continue"});
    };
    walkToDestination(game, *witness, true);
}

// The witness walks back and fades; then the next step runs.
void dismissWitness(Game& game) {
    // Works on guardChar, so a warden called through callWitness is not the one sent away here.
    SceneGrp& scene = game.sceneGrp;
    clearActionButtons(game);
    const CharFigurePtr witness = scene.guardChar;
    if (!witness) return;
    witness->destinationArray = {{witness->x, scene.bgY - kBackOfOffice}};
    witness->walkFinishFunction = [](Game& g, CharFigure& figure) {
        g.runtime.transitions().to(figure.shared_from_this(),
                                   {.alpha = 0, .time = kFadeMs, .onComplete = [&g](const platform::NodePtr&) {
                                        if (!g.sceneGrp.parole) return;  // the hearing has ended
                                        // The step moves on only after the fade, so two witnesses'
                                        // steps don't overlap.
                                        ++g.sceneGrp.parole->paroleFcount;
                                        runStep(g);
                                    }});
    };
    walkToDestination(game, *witness, true);
}

// Records the score both in the running total and in the list that verdictStep adds up. The
// dismissal is queued last, so it runs after the witness's lines.
void testimonyStep(Game& game, int step) {
    SceneGrp& scene = game.sceneGrp;
    const ParoleTestimony testimony = paroleTestimony(game.data, game.texts, step, game.table.paroleDay);
    scene.parole->parolePoints += testimony.score;
    scene.parole->parolePointArray.push_back(testimony.score);
    callWitness(game, testimony.witness, testimony.arrival);
    for (const ParoleLine& line : testimony.lines) append(game, entryOf(scene, line));
    append(game, ConversationEntry::function(dismissWitness));
}

void showPage(Game& game, bool refused) {
    clearActionButtons(game);
    createParolePage(game, refused);
}

// Shows the refusal with its effect on happiness; the callback then leads back to the scheduled
// location.
void refuseParole(Game& game, int happiness) {
    createOutCome(game, "parole");
    addOutComeText(game, game.texts.text("parole6", 15), "red");
    addOutCome(game, "happiness", happiness, true, [](Game& g) { goToScheduledLocation(g); });
}

ConversationEntry verdictEntry(const SceneGrp& scene, const ParoleVerdictEntry& entry) {
    using Kind = ParoleVerdictEntry::Kind;
    switch (entry.kind) {
    case Kind::line: return entryOf(scene, entry.line);
    case Kind::negativePage: return ConversationEntry::function([](Game& g) { showPage(g, true); });
    case Kind::grant: return ConversationEntry::function([](Game& g) { walkOutFree(g, kParoled); });
    case Kind::refuse:
        // Copies the number alone, because the entry belongs to a list that is gone when this
        // function runs.
        return ConversationEntry::function([amount = entry.happiness](Game& g) { refuseParole(g, amount); });
    }
    // Reached only by a kind outside the enum's cases above; it gives the conversation an entry
    // that does nothing.
    return ConversationEntry::function([](Game&) {});
}

void verdictStep(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    // The warden has to be in the scene before the verdict's lines are made, or his lines would
    // have no speaker.
    callWitness(game, kWarden, {ParoleSpeaker::officer, game.texts.text("parole6", 1), ""});
    int total = 0;
    // Summed afresh from the list and written over the running total: scores of 10, -5 and 20 give
    // 25.
    for (const int score : scene.parole->parolePointArray) total += score;
    scene.parole->parolePoints = total;
    // Only his own skills count before the board.
    const ParoleSkills skills{.banker = checkSkill(game, "banker", true), .architect = checkSkill(game, "architect", true)};
    // The page with the result so far comes before the verdict's own entries; refused is false
    // here, and true only for a negativePage entry.
    append(game, ConversationEntry::function([](Game& g) { showPage(g, false); }));
    for (const ParoleVerdictEntry& entry : paroleVerdict(game.data, game.texts, total, skills))
        append(game, verdictEntry(scene, entry));
}

// Needs scene.parole. A step outside 1 to kVerdictStep does nothing.
void runStep(Game& game) {
    const int step = game.sceneGrp.parole->paroleFcount;
    if (step >= 1 && step <= kParoleSteps) testimonyStep(game, step);
    else if (step == kVerdictStep) verdictStep(game);
}

}  // namespace

void buildParoleHearing(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    scene.currentEvent = "parole";
    // A new object for each hearing, so no scores carry over from an earlier one.
    scene.parole = std::make_unique<ParoleHearing>();
    scene.parole->paroleFcount = 1;
    scene.paroleChar = createChar(game, CharWho::staff(kOfficer), {.x = 100, .y = scene.bgY - 15});
    if (scene.paroleChar) scene.paroleChar->charSkillArray = std::vector<std::string>{"deselect"};
    placeMainChar(game, {.x = 270, .y = bottomLine(game) + 100 - 120});
    // The officer speaks first; the script's last entry is runStep, which starts step 1 since the
    // counter was set above.
    startScript(game, scene.paroleChar, game.texts.text("parole", 1), "",
                {ConversationEntry::line(game.texts.text("parole", 2), scene.paroleChar),
                 ConversationEntry::line(game.texts.text("parole", 3), scene.paroleChar),
                 ConversationEntry::function(runStep)});
}

void openParoleHearing(Game& game) {
    // The location is stored first because createLocation takes its scene from there.
    game.data.location = Location{.scene = scenes::kWardenOffice, .area = 1};
    createLocation(game, game.data.location.scene, false);
}

}  // namespace game
