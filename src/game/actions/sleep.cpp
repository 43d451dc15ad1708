/*
 * Builds the night report as a conversation queue and then plays the night. goToSleep queues the
 * opening line, the warnings for happiness and health, the sickness and the hunger, and ends with
 * sleepOutcome, which shows the night's gains and moves the clock. The report starts at once or,
 * when a save is being written, from the save's callback. The counters of bad nights live in the
 * game data and carry over from night to night; at two or more, another bad night announces an
 * ending.
 */
#include "game/actions/sleep.h"

#include <memory>
#include <string>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/bar/dispatcher.h"
#include "game/game.h"
#include "game/interface/emote_faces.h"
#include "game/pages/pages_hooks.h"
#include "game/stage/screen_effect.h"
#include "game/interface/outcome_panel.h"
#include "game/pages/ending.h"
#include "game/rules/logic/night_rules.h"
#include "game/rules/tables/texts.h"
#include "game/shell/game_data_file.h"
#include "game/shell/sounds.h"
#include "game/stage/figure_kit.h"
#include "game/stage/schedule.h"

namespace game {

namespace {

constexpr int kMedicalHealth = -24;
constexpr int kHungerLoss = -30;

// The need watched over the nights, with its counter, its texts and its ending.
struct NightNeed {
    int stat;
    // A pointer to member, so that the same functions can count both needs in the game data.
    int GameData::*nightsBelow;
    const char* list;        // the warnings said and shown
    const char* endingText;  // of endGame
    const char* endResult;
    const char* title;
};

const NightNeed kUnhappiness = {kHappiness, &GameData::notHappyCount, "unhappy", "suicided", "t_final_suicided",
                                "titles_hangMan"};
const NightNeed kPoorHealth = {kHealth, &GameData::notHealthyCount, "lowHealth", "deadHealth", "t_final_deadHealth",
                               "titles_poorHealth"};

// The scene must already hold a queue; goToSleep creates it before it calls anything that adds to
// it.
std::vector<ConversationEntry>& queue(Game& game) { return *game.sceneGrp.conversationArray; }

void playerSays(Game& game, const std::string& text, const std::string& colour) {
    queue(game).push_back(ConversationEntry::line(text, game.sceneGrp.mainChar, colour));
}

void queueCall(Game& game, std::function<void(Game&)> call) {
    queue(game).push_back(ConversationEntry::function(std::move(call)));
}

bool endingComes(const Game& game, const NightNeed& need) {
    return game.data.*need.nightsBelow >= 2 && game.data.stats[need.stat] < kNightWarningBelow;
}

void dieOf(Game& game, const NightNeed& need) {
    Ending ending{.headline = "dead",
                  .text = game.texts.text("endGame", need.endingText),
                  .textColour = "red",
                  .change = {"health", -100},
                  .endResult = need.endResult,
                  .titles = {need.title}};
    if (game.data.myRecord.joinedGang <= 0) ending.titles.push_back("titles_goodBoy");
    stopScreenEffect(game);
    changeMusic(game, "music_ending");
    endGame(game, std::move(ending));
}

// The first line said and "continue" on the bar.
void beginReport(Game& game) {
    const ConversationEntry& first = queue(game).front();
    // If the speaker's figure is gone the line is skipped, but "continue" still appears and the
    // report can go on.
    if (const CharFigurePtr speaker = first.speaker.lock())
        sayLine(game, first.text, *speaker, {.colour = first.colour});
    showActionButtons(game, ButtonRow{"continue"});
}

// The opening line: the warning of a coming ending, or the save's word, which
// begins the report once the save is written; true when it is awaited.
bool openReport(Game& game) {
    // Unhappiness is asked first, so if both endings are due, its warning opens the report.
    for (const NightNeed* need : {&kUnhappiness, &kPoorHealth}) {
        if (!endingComes(game, *need)) continue;
        playerSays(game, game.texts.text(need->list, 1), "red");
        return false;
    }
    playerSays(game, "", "blue");
    saveRunningGame(game, [](Game& g, bool saved) {
        auto& entries = g.sceneGrp.conversationArray;
        // The answer may come when the queue has been replaced. It is dropped if there is no
        // queue, no entry, or a first line that already has its text.
        if (!entries || entries->empty() || !entries->front().text.empty()) return;
        entries->front().text = g.texts.text(saved ? "savegame" : "saveFailed");
        entries->front().colour = saved ? "blue" : "red";
        beginReport(g);
    });
    return true;
}

void warnOf(Game& game, const NightNeed& need) {
    int& nightsBelow = game.data.*need.nightsBelow;
    if (game.data.stats[need.stat] >= kNightWarningBelow) {
        // A good night takes back one bad night, not the whole count: 2 becomes 1, and 0 stays 0.
        nightsBelow = std::max(0, nightsBelow - 1);
        return;
    }
    const NightWarning warning = nightWarning(nightsBelow);
    playerSays(game, game.texts.text(need.list, warning.line), "red");
    if (warning.endsGame) {
        // The queued call runs later and keeps only this pointer, so `need` must outlive the
        // queue, as the two constants above do.
        const NightNeed* dying = &need;
        queueCall(game, [dying](Game& g) { dieOf(g, *dying); });
    } else {
        queue(game).push_back({.kind = ConversationEntry::Kind::tips,
                               .text = game.texts.text(need.list, warning.tips),
                               .colour = "red"});
    }
    // Raised after the warning is chosen, so the first bad night is warned with a count of 0.
    ++nightsBelow;
}

bool moreEntriesQueued(const Game& game) {
    const SceneGrp& scene = game.sceneGrp;
    // conversationNum counts from 1: with three entries, 3 means one is left and 4 means the queue
    // is played out.
    return scene.conversationArray && scene.conversationNum <= static_cast<int>(scene.conversationArray->size());
}

void queueMedicalCondition(Game& game) {
    if (game.data.weeklyReset.medicalCondition < 1) return;
    playerSays(game, game.texts.text("myDialogue", "sick1"), "red");
    queueCall(game, [](Game& g) {
        createOutCome(g, "medicalCondition");
        addOutComeText(g, g.texts.text("myDialogue", "sick2"), "red");
        addOutCome(g, "health", kMedicalHealth, true, [](Game& after) {
            if (moreEntriesQueued(after)) pressCommand(after, "continue");
            else sleepOutcome(after);
        });
    });
}

void queueHungerAndNight(Game& game) {
    // Decided while the report is built and not when it is played, so goToSleep can clear eatFood
    // right afterwards.
    if (game.data.weeklyReset.eatFood) {
        queueCall(game, sleepOutcome);
        return;
    }
    playerSays(game, game.texts.text("myDialogue", "hungry1"), "red");
    queueCall(game, [](Game& g) {
        createOutCome(g, "noFood");
        addOutComeText(g, g.texts.text("myDialogue", "hungry2"), "red");
        addOutCome(g, "happiness", kHungerLoss);
        addOutCome(g, "health", kHungerLoss, true, sleepOutcome);
    });
}

std::string nightText(const Game& game, int hours) {
    // Uses the same rate as the gain in sleepOutcome, so the text and the energy line agree.
    return fill(game.texts.text("myDialogue", "slp1"), placeholder::kNumber, kEnergyPerHourSlept) +
           fill(game.texts.text("myDialogue", "slp2"), placeholder::kNumber, hours) + "\n";
}

}  // namespace

void goToSleep(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    playSound(game, "sleep");
    scene.conversationArray = std::vector<ConversationEntry>{};
    // beginReport says entry 1 itself, so "continue" has to go on with entry 2.
    scene.conversationNum = 2;
    // Must run before warnOf: it adds the first entry, and it needs the counts without tonight.
    // With one bad night counted, a check after warnOf would find 2 and announce the ending a
    // night early.
    const bool saving = openReport(game);
    game.data.petBonus.reset();
    warnOf(game, kUnhappiness);
    warnOf(game, kPoorHealth);
    queueMedicalCondition(game);
    queueHungerAndNight(game);
    // The bar stays empty while the save is written, so the player cannot continue before the
    // first line has its text.
    if (saving) clearActionButtons(game);
    else beginReport(game);
    game.data.weeklyReset.eatFood = false;
}

void sleepOutcome(Game& game) {
    removeAllFaces(game);
    const int hours = hoursSlept(game.data.myTime);
    const int gain = hours * kEnergyPerHourSlept;
    // The draw looks at the energy before sleep, as the gain is added only further down.
    const NightResult& night = nightResult(drawNightResult(game.table, game.random, game.data.stats[kEnergy], hours));
    createOutCome(game, night.icon, night.frame);
    addOutComeText(game, nightText(game, hours) + game.texts.text("myDialogue", night.closing), night.colour);
    // The hours are copied from before the clock moves. The clock goes first, because the schedule
    // picks the location by the new time.
    const auto wakeUp = [hours](Game& g) {
        pagesHooks(g).updateClock(g, hours);
        goToScheduledLocation(g);
    };
    addOutCome(game, "energy", gain);
    // The panel's last line carries the flag for wakeUp: happiness when health does not change,
    // otherwise the health line below.
    addOutCome(game, "happiness", night.happiness, night.health == 0, wakeUp);
    if (night.health != 0) addOutCome(game, "health", night.health, true, wakeUp);
}

}  // namespace game
