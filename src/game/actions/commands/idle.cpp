#include "game/actions/commands/idle.h"

#include <functional>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/figure/char_figure.h"
#include "game/stage/scene_lines.h"
#include "game/core/shuffle.h"
#include "game/game.h"
#include "game/interface/outcome_panel.h"
#include "game/rules/logic/quest_progress.h"
#include "game/shell/sounds.h"
#include "game/stage/floating_text.h"
#include "game/stage/walking.h"
#include "game/stage/clock.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kNapEnergy = 10;
constexpr double kHappeningMs = 1000;
constexpr double kSighEveryMs = 400;
constexpr int kSighs = 3;
constexpr int kIdleSounds = 3;
constexpr double kStepAside = 50;
constexpr double kTiring = -5;
constexpr double kBoredom = -2;
constexpr int kBystanderPicks = 10;

std::string idleLine(const Game& game, int entry) { return game.texts.text("idle", entry); }

void sayPlayer(Game& game, const std::string& text, const std::string& colour = "") {
    say(game, game.sceneGrp.mainChar, text, colour);
}

// Figures become clickable and the location's row returns.
void backToThePlace(Game& game) {
    game.sceneGrp.allCharClickable = true;
    showLocationRow(game);
}

void queueCalls(Game& game, std::vector<std::function<void(Game&)>> calls) {
    std::vector<ConversationEntry> queue;
    for (auto& call : calls) queue.push_back(ConversationEntry::function(std::move(call)));
    game.sceneGrp.conversationArray = std::move(queue);
    game.sceneGrp.conversationNum = 1;
}

// The player steps 50 units aside (dx) at double speed, then `then` runs.
void stepAside(Game& game, double dx, std::function<void(Game&)> then) {
    const CharFigurePtr player = game.sceneGrp.mainChar;
    if (!player) {
        then(game);
        return;
    }
    player->doubleSpd = true;
    player->destinationArray = {{player->x + dx, player->y}};
    player->walkFinishFunction = [then = std::move(then)](Game& g, CharFigure& figure) {
        figure.doubleSpd = false;
        then(g);
    };
    walkToDestination(game, *player, true);
}

// The panel of a happening; its close steps back first when the player stepped aside.
void happeningPanel(Game& game, const std::string& text, const std::string& colour,
                    std::vector<std::pair<std::string, double>> changes, bool stepBack) {
    createOutCome(game, "idle");
    addOutComeText(game, text, colour);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const bool last = i + 1 == changes.size();
        addOutCome(game, changes[i].first, changes[i].second, last, last ? Continuation([stepBack](Game& g) {
            if (stepBack) stepAside(g, kStepAside, backToThePlace);
            else backToThePlace(g);
        }) : Continuation{});
    }
}

// A random figure of the scene that is neither the player nor staff, within ten picks.
CharFigurePtr findBystander(Game& game) {
    const auto& figures = game.sceneGrp.allCharArray;
    if (figures.empty()) return nullptr;
    for (int picks = 0; picks < kBystanderPicks; ++picks) {
        const CharFigurePtr& figure = pick(game.random, figures);
        if (figure && !figure->isPlayer && !figure->isGuard && !figure->isRemoved()) return figure;
    }
    return nullptr;
}

void nothingHappens(Game& game) {
    sayPlayer(game, idleLine(game, game.random.random(5, 9)));
    showActionButtons(game, ButtonRow{"continue"});
}

void findSomething(Game& game) {
    const std::string find = game.table.allItems.idleFind.draw(game.random);
    if (find == "gossip") {
        const CharFigurePtr bystander = findBystander(game);
        if (!bystander) {
            nothingHappens(game);
            return;
        }
        say(game, bystander, game.texts.randomText(game.random, "gossips"), "blue");
        queueCalls(game, {[](Game& g) { happeningPanel(g, idleLine(g, 2), "", {{"gossip", 1}}, false); }});
    } else {
        sayPlayer(game, idleLine(game, 4));
        queueCalls(game, {[find](Game& g) {
            stepAside(g, -kStepAside, [find](Game& g) {
                happeningPanel(g, idleLine(g, 3), "blue", {{find, 1}, {"energy", kTiring}}, true);
            });
        }});
    }
    showActionButtons(game, ButtonRow{"continue"});
}

void getBored(Game& game) {
    sayPlayer(game, idleLine(game, game.random.random(10, 14)), "red");
    queueCalls(game, {[](Game& g) { happeningPanel(g, idleLine(g, 15), "", {{"happiness", kBoredom}}, false); }});
    showActionButtons(game, ButtonRow{"continue"});
}

void wornOut(Game& game) {
    const CharFigurePtr bystander = findBystander(game);
    if (!bystander) {
        nothingHappens(game);
        return;
    }
    sayPlayer(game, idleLine(game, 18));
    std::weak_ptr<CharFigure> helper = bystander;
    queueCalls(game, {[helper](Game& g) {
        stepAside(g, -kStepAside, [helper](Game& g) {
            say(g, helper.lock(), idleLine(g, 16));
            auto& queue = g.sceneGrp.conversationArray;
            if (queue && queue->size() == 1)
                queue->push_back(ConversationEntry::function([](Game& g) {
                    happeningPanel(g, idleLine(g, 17), "", {{"energy", kTiring}}, true);
                }));
            showActionButtons(g, ButtonRow{"continue"});
        });
    }});
    showActionButtons(game, ButtonRow{"continue"});
}

void happening(Game& game) {
    updateClock(game, 1);
    std::string event = game.table.idleEvents.draw(game.random);
    if (!game.data.tutorialIdle) {
        event = "findItem";
        game.data.tutorialIdle = 1;
    }
    game.sceneGrp.conversationArray = std::vector<ConversationEntry>{};
    game.sceneGrp.conversationNum = 1;
    if (event == "findItem") findSomething(game);
    else if (event == "happiness") getBored(game);
    else if (event == "energy") wornOut(game);
    else nothingHappens(game);
}

void sigh(Game& game) {
    if (const CharFigurePtr player = game.sceneGrp.mainChar)
        floatText(game, {.text = idleLine(game, 1), .font = kMyFont2, .x = player->x, .y = player->y});
}

void nap(Game& game, Press&) {
    playSound(game, "sleep");
    updateClock(game, 1);
    createOutCome(game, "nap");
    addOutCome(game, "energy", kNapEnergy, true, backToThePlace);
}

void idle(Game& game, Press&) {
    int& sound = game.soundFile.idleCount;
    sound = sound % kIdleSounds + 1;
    playSound(game, "idle", sound);
    MyRecord& record = game.data.myRecord;
    updateQuestItems(game, "idle", ++record.idleCount, true);
    const auto& layer = game.sceneGrp.layer;
    sigh(game);
    for (int later = 1; later < kSighs; ++later)
        game.runtime.timers().after(later * kSighEveryMs, [&game] { sigh(game); }, 1, layer);
    game.sceneGrp.allCharClickable = false;
    clearActionButtons(game);
    game.runtime.timers().after(kHappeningMs, [&game] { happening(game); }, 1, layer);
}

}  // namespace

void registerIdleCommands(CommandTable& table) {
    table.addGeneric("nap", nap);
    table.addGeneric("idle", idle);
}

}  // namespace game
