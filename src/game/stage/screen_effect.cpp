/*
 * Keeps a layer of floating pictures above the stage. The start and stop calls only set or clear
 * effectType; screenEffect_f does the work, moving the pictures, dropping those that have left and
 * adding new ones while a type is set. createScreenEffectGrp has to run first, as the step does
 * nothing without the group.
 */
#include "game/stage/screen_effect.h"

#include "game/game.h"
#include "game/interface/interface_hooks.h"
#include "game/pages/pages_hooks.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kPictureSize = 64;
constexpr double kStartY = 600;
// A picture that has risen this far above the screen is taken away.
constexpr double kGoneY = -200;

int nextCountMax(Game& game) { return 3 + game.random.random(1, 9); }

// Reads effectType without a check, so it may be called only while an effect is on.
void addPicture(Game& game, ScreenEffectGrp& layer) {
    Random& random = game.random;
    FloatingPicture picture;
    picture.image = std::make_shared<platform::Image>(*layer.effectType + ".png", kPictureSize, kPictureSize);
    picture.image->x = random.random(1, static_cast<int>(kContentWidth));
    picture.image->y = kStartY;
    picture.image->xScale = picture.image->yScale = (random.random(1, 5) + 8) * 0.1;
    picture.image->alpha = (random.random(1, 7) + 3) * 0.1;
    picture.xSpdMax = (random.random(1, 3) + 6) * 0.3;
    // The sideways speed changes by a twentieth of its limit per step, so a swing from one extreme
    // to the other takes about 40 steps.
    picture.xSpd2 = 0.05 * picture.xSpdMax;
    if (random.random(1, 2) == 2) picture.xSpd2 = -picture.xSpd2;
    // The rise is 2.7 to 7.8 per step, so the 800 from start to removal take 103 to 297 steps.
    picture.ySpd = (random.random(1, 18) + 8) * 0.3;
    layer.group->insert(picture.image);
    layer.pictures.push_back(std::move(picture));
    layer.countMax = nextCountMax(game);
}

}  // namespace

void createScreenEffectGrp(Game& game) {
    ScreenEffectGrp& layer = game.screenEffectGrp;
    layer.group = std::make_shared<platform::Group>();
    // The layer covers the screen in front of everything, so touches must pass through it.
    layer.group->isHitTestable = false;
    game.runtime.stage().insert(layer.group);
    layer.count = 0;
    layer.countMax = nextCountMax(game);
    pagesHooks(game).startScreenEffect.install(startScreenEffect);
    interfaceHooks(game).stopScreenEffect.install(stopScreenEffect);
}

void startScreenEffect(Game& game, const std::string& effectType) { game.screenEffectGrp.effectType = effectType; }

void stopScreenEffect(Game& game) { game.screenEffectGrp.effectType.reset(); }

void screenEffect_f(Game& game) {
    ScreenEffectGrp& layer = game.screenEffectGrp;
    if (!layer.group) return;
    for (FloatingPicture& picture : layer.pictures) {
        picture.image->y -= picture.ySpd;
        picture.image->x -= picture.xSpd;
        ++picture.count;
        picture.xSpd -= picture.xSpd2;
        if (picture.xSpd > picture.xSpdMax || picture.xSpd < -picture.xSpdMax) picture.xSpd2 = -picture.xSpd2;
    }
    std::erase_if(layer.pictures, [](const FloatingPicture& picture) {
        if (picture.image->y > kGoneY) return false;
        // The group holds the image too; erasing the list entry alone would leave it on the stage.
        picture.image->removeSelf();
        return true;
    });
    // The count stands still while no effect is on, because the type is tested first.
    if (layer.effectType && ++layer.count >= layer.countMax) {
        layer.count = 0;
        addPicture(game, layer);
    }
    layer.group->toFront();
}

}  // namespace game
