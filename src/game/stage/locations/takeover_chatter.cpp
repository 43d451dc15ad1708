/*
 * Keeps a crowd talking by letting random figures send up short lines that rise, fade from use and
 * are removed. Starting the chatter stores the crowd in the scene and launches two chains; each
 * step shows one line and books the next step with a timer. The chains share that stored crowd, so
 * a new start changes the figures for any chain still running in the same location.
 */
#include "game/stage/locations/takeover_chatter.h"

#include <memory>

#include "game/core/shuffle.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/rules/tables/texts.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace game {

namespace {

constexpr int kChains = 2;
constexpr double kLineRise = 20;
constexpr double kLineAbove = 70;
constexpr double kLineMs = 1000;
constexpr int kFontSize = 16;
constexpr int kTiltFrom = -24;
constexpr int kTiltTo = 25;
constexpr int kPauseFrom = 301;
constexpr int kPauseTo = 1100;

void chatterStep(Game& game, std::weak_ptr<platform::Group> location, const std::string& lines) {
    const SceneGrp& scene = game.sceneGrp;
    const auto layer = location.lock();
    // A chain outlives the call that began it, so each step first checks that its location still
    // exists and is the current one. An empty crowd ends it too, before pick needs an entry.
    if (!layer || layer != scene.layer || scene.charTalkArray.empty()) return;
    const CharFigurePtr figure = pick(game.random, scene.charTalkArray);
    if (figure->isRemoved() || figure->parent() != layer.get()) return;
    auto line = std::make_shared<platform::Text>(game.texts.randomText(game.random, "myDialogue", lines), kMyFont,
                                                 kFontSize);
    line->fill = {1, 1, 0, 1};
    line->x = figure->x;
    line->y = figure->y - kLineAbove;
    line->rotation = game.random.random(kTiltFrom, kTiltTo);
    layer->insert(line);
    // A line lives 1000 ms and the next follows after roughly 300 to 1100 ms, so lines of one
    // chain can overlap.
    game.runtime.transitions().to(line, {.y = line->y - kLineRise, .time = kLineMs, .easing = platform::Easing::outQuad,
                                         .onComplete = [](const platform::NodePtr& node) { node->removeSelf(); }});
    // The lambda holds its own copy of the text list's name, since the caller's string may be gone
    // when the timer fires, and only a weak pointer to the location.
    game.runtime.timers().after(
        game.random.random(kPauseFrom, kPauseTo), [&game, location, lines] { chatterStep(game, location, lines); }, 1, layer);
}

}  // namespace

void startCrowdChatter(Game& game, std::vector<CharFigurePtr> figures, const std::string& lines) {
    SceneGrp& scene = game.sceneGrp;
    scene.charTalkArray = std::move(figures);
    for (int chain = 0; chain < kChains; ++chain) chatterStep(game, scene.layer, lines);
}

void startTakeOverChatter(Game& game, const std::string& lines) {
    std::vector<CharFigurePtr> figures;
    for (const CharFigurePtr& figure : game.sceneGrp.allCharArray)
        if (!figure->isGuard && !figure->isPlayer) figures.push_back(figure);
    startCrowdChatter(game, std::move(figures), lines);
}

}  // namespace game
