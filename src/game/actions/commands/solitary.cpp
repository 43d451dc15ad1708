/*
 * Gives the player ways to spend a stay in solitary. Sleeping and going crazy work out their
 * hours, list the effects on an outcome panel and pass the time in its last callback. The shower
 * is a longer exchange: a trusting guard asks for a joke, the jokes command tells one through the
 * conversation queue, and the queue's final entry grants the shower. During an escape that same
 * final entry opens the escape map, as the tunnel does after its own line.
 */
#include "game/actions/commands/solitary.h"

#include <algorithm>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/core/identifiers.h"
#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/escape/escape_map.h"
#include "game/interface/outcome_panel.h"
#include "game/roll/description_panel.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "game/interface/text_split.h"
#include "game/figure/char_figure.h"
#include "game/stage/figure_kit.h"
#include "game/stage/clock.h"

namespace game {

namespace {

constexpr int kExhausted = 25;  // at or below, the player can sleep here
constexpr int kMostSleep = 4;
constexpr int kSleepEnergy = 5;     // an hour
constexpr int kSleepHappiness = -8;
constexpr int kSleepHealth = -1;
constexpr int kCrazyEnergy = 10;
constexpr int kFullTrust = 100;

std::string solitaryLine(const Game& game, int entry) { return game.texts.text("escapeD", "solitary", entry); }

void say(Game& game, const CharFigurePtr& figure, const std::string& text, const std::string& colour = "") {
    if (figure) sayLine(game, text, *figure, {.colour = colour});
}

// Replaces whatever was queued and starts again at the first entry. A line that should be heard at
// once has to be said separately, since the queue waits for "continue".
void queueThenContinue(Game& game, std::vector<ConversationEntry> queue) {
    game.sceneGrp.conversationArray = std::move(queue);
    game.sceneGrp.conversationNum = 1;
    showActionButtons(game, ButtonRow{"continue"});
}

// The hours an activity takes here: never more than the stay has left.
int hoursLeftFor(const Game& game, int hours) { return std::min(hours, game.data.solitaryTime); }

// The hours are captured by value, because the callback runs after the command that made it has
// returned. The clock moves first, so the row is shown for the new hour.
std::function<void(Game&)> passHours(int hours) {
    return [hours](Game& g) {
        updateClock(g, hours);
        showLocationRow(g);
    };
}

void sleep(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    // At 26 the player refuses to sleep, at 25 it is allowed. The refusal passes no time and makes
    // the figures clickable again.
    if (game.data.stats[2] > kExhausted) {
        say(game, scene.mainChar, solitaryLine(game, 5), "red");
        scene.allCharClickable = true;
        return;
    }
    playSound(game, "sleep");
    const int hours = hoursLeftFor(game, kMostSleep);
    createOutCome(game, "nightmare", "dream2");
    addOutComeText(game, fill(game.texts.text("myDialogue", "slp1"), placeholder::kNumber, kSleepEnergy) + "\n" +
                             fill(game.texts.text("myDialogue", "slp2"), placeholder::kNumber, hours));
    // The three effects are hourly rates: a full 4 hours give 20 energy, -32 happiness and -4
    // health, while 3 remaining hours give 15, -24 and -3.
    addOutCome(game, "energy", kSleepEnergy * hours);
    addOutCome(game, "happiness", kSleepHappiness * hours);
    addOutCome(game, "health", kSleepHealth * hours, true, passHours(hours));
}

void goCrazy(Game& game, Press&) {
    // Tested before the sound and the random draws, so a press without enough energy has no other
    // effect here.
    if (!checkEnergy(game, kCrazyEnergy)) return;
    playSound(game, "crazy");
    const int hours = hoursLeftFor(game, game.random.random(3, 5));
    createOutCome(game, "goCrazy");
    addOutComeText(game, fill(solitaryLine(game, 6), placeholder::kNumber, hours));
    // The energy lost is drawn on its own and does not depend on the hours, unlike the two effects
    // below: 4 hours cost 4 happiness and 12 health.
    addOutCome(game, "energy", -game.random.random(11, 25));
    addOutCome(game, "happiness", -hours);
    addOutCome(game, "health", -3 * hours, true, passHours(hours));
}

void shower(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr guard = scene.currentSelectedChar;
    const OneList<int>& relation = game.data.relationGuards;
    // Trust is looked up for the selected guard, and a missing entry counts as none. At 100 the
    // guard answers and the price of one joke follows on "continue"; below that the player only
    // gets a refusal and a tip.
    if (guard && relation.has(guard->charNum) && relation[guard->charNum] >= kFullTrust) {
        say(game, scene.guardChar, solitaryLine(game, 10));
        queueThenContinue(game, {ConversationEntry::function([](Game& g) {
                              removeSidePanel(g.descriptionGrp);
                              g.descriptionGrp = createDescriptionGrp(
                                  g, {.titlePicture = g.texts.picture("t_useUpItems.png"),
                                      .data = ItemsData{.items = {{"jokes", 1}}},
                                      .text = solitaryLine(g, 11)});
                              showActionButtons(g, ButtonRow{"back", "jokes"});
                          })});
        return;
    }
    say(game, scene.mainChar, solitaryLine(game, 7));
    queueThenContinue(game, {ConversationEntry::line(solitaryLine(game, 8), scene.guardChar, "red"),
                             {.kind = ConversationEntry::Kind::tips, .text = solitaryLine(game, 9), .colour = "red"}});
}

void showerForAJoke(Game& game) {
    // Comes before the outcome panel, so in an escape the joke is not used up and no hour passes
    // here.
    if (game.table.escapingNow) {
        createEscapeMap(game);
        return;
    }
    createOutCome(game, "shower");
    addOutCome(game, "jokes", -1);
    addOutCome(game, "happiness", 40);
    addOutCome(game, "energy", 5);
    addOutCome(game, "health", 10, true, [](Game& g) {
        g.sceneGrp.allCharClickable = true;
        deselectChar(g);
        // passHours only builds the callback, so the second pair of brackets is needed to run it
        // now, after the figures have been released.
        passHours(1)(g);
    });
}

void jokes(Game& game, Press&) {
    // The joke is only required here; it is taken later by showerForAJoke, at the end of the
    // queue.
    if (!checkInventory(game, "jokes", 1)) return;
    SceneGrp& scene = game.sceneGrp;
    removeSidePanel(game.descriptionGrp);
    const std::vector<std::string> joke = split(game.texts.randomText(game.random, "lameJokes"), "\n");
    // The first line is spoken at once and only the second is queued; further lines are not used.
    // A joke of two lines gives a queue of three entries, a joke of one line gives two, and an
    // empty text still leads to the guard's reply.
    say(game, scene.mainChar, joke.empty() ? "" : joke.front());
    std::vector<ConversationEntry> queue;
    if (joke.size() > 1) queue.push_back(ConversationEntry::line(joke[1], scene.mainChar));
    queue.push_back(ConversationEntry::line(solitaryLine(game, 12), scene.guardChar, "blue"));
    queue.push_back(ConversationEntry::function(showerForAJoke));
    queueThenContinue(game, std::move(queue));
}

void tunnel(Game& game, Press&) {
    game.sceneGrp.oppDir = true;
    say(game, game.sceneGrp.mainChar, solitaryLine(game, 4), "blue");
    // The map waits for "continue", which leaves time to read the player's line.
    queueThenContinue(game, {ConversationEntry::function([](Game& g) { createEscapeMap(g); })});
}

}  // namespace

void registerSolitaryCommands(CommandTable& table) {
    table.addLocation(scenes::kSolitary, "sleep", sleep);
    table.addLocation(scenes::kSolitary, "goCrazy", goCrazy);
    // Needs a selected guard, so without one this handler does not take the press.
    table.addLocation(scenes::kSolitary, "shower", shower, [](const Game& game, const Press&) {
        return game.sceneGrp.currentSelectedChar && game.sceneGrp.currentSelectedChar->isGuard;
    });
    table.addLocation(scenes::kSolitary, "jokes", jokes);
    table.addLocation(scenes::kSolitary, "tunnel", tunnel);
}

}  // namespace game
