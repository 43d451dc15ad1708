#include "game/stage/locations/takeover_chatter.h"

#include <memory>

#include "game/core/shuffle.h"
#include "game/game.h"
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

void chatterStep(Game& game, std::weak_ptr<platform::Group> location) {
    const SceneGrp& scene = game.sceneGrp;
    const auto layer = location.lock();
    if (!layer || layer != scene.layer || scene.charTalkArray.empty()) return;
    const CharFigurePtr figure = pick(game.random, scene.charTalkArray);
    if (figure->isRemoved() || figure->parent() != layer.get()) return;
    auto line = std::make_shared<platform::Text>(game.texts.randomText(game.random, "myDialogue", "joinedGang"), kMyFont,
                                                 kFontSize);
    line->fill = {1, 1, 0, 1};
    line->x = figure->x;
    line->y = figure->y - kLineAbove;
    line->rotation = game.random.random(kTiltFrom, kTiltTo);
    layer->insert(line);
    game.runtime.transitions().to(line, {.y = line->y - kLineRise, .time = kLineMs, .easing = platform::Easing::outQuad,
                                         .onComplete = [](const platform::NodePtr& node) { node->removeSelf(); }});
    game.runtime.timers().after(
        game.random.random(kPauseFrom, kPauseTo), [&game, location] { chatterStep(game, location); }, 1, layer);
}

}  // namespace

void startTakeOverChatter(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    scene.charTalkArray.clear();
    for (const CharFigurePtr& figure : scene.allCharArray)
        if (!figure->isGuard && !figure->isPlayer) scene.charTalkArray.push_back(figure);
    for (int chain = 0; chain < kChains; ++chain) chatterStep(game, scene.layer);
}

}  // namespace game
