#include "game/actions/fight_tutorial.h"

#include <memory>

#include "game/core/identifiers.h"
#include "game/game.h"
#include "game/interface/touch_helpers.h"
#include "game/shell/sounds.h"
#include "platform/image.h"
#include "platform/rect.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kLayerWidth = 320;
constexpr double kLayerHeight = 800;
constexpr double kLayerAlpha = 150.0 / 255.0;
constexpr double kPictureWidth = 320;
constexpr double kPictureHeight = 150;
constexpr double kBelowTopBar = 50;
constexpr double kAboveBonusPanel = 70;
constexpr double kPictureAboveBonusPanel = 60;
constexpr double kAboveBottomBar = 40;

double topBarY(const Game& game) { return game.topNavGrp.group ? game.topNavGrp.group->y : 0; }
double bottomBarY(const Game& game) { return game.btmNavGrp.group ? game.btmNavGrp.group->y : kContentHeight; }

// A full-width layer between two heights; an advancing layer moves the
// tutorial on at the end of a touch, a blocking one swallows it.
void addLayer(Game& game, platform::Group& overlay, double top, bool white, bool advancing) {
    auto layer = std::make_shared<platform::Rect>(kLayerWidth, kLayerHeight);
    layer->anchorY = 0;
    layer->x = kContentWidth / 2;
    layer->y = top;
    layer->fill = white ? platform::Color{1, 1, 1, 1} : platform::Color{0, 0, 0, 1};
    layer->alpha = kLayerAlpha;
    if (advancing) {
        layer->addTouchListener([&game](platform::TouchEvent& event) {
            if (event.phase == platform::TouchPhase::ended) createTutorialRoll_f2(game);
            return true;
        });
    } else {
        layer->addTouchListener(swallowTouch);
    }
    overlay.insert(layer);
}

// A layer that ends at `bottom` (it reaches up off the screen).
void addLayerAbove(Game& game, platform::Group& overlay, double bottom) {
    addLayer(game, overlay, bottom - kLayerHeight, false, false);
}

void addPicture(Game& game, platform::Group& overlay, const std::string& name, double y, double anchorY) {
    auto picture = std::make_shared<platform::Image>(game.texts.picture(name), kPictureWidth, kPictureHeight);
    picture->x = kContentWidth / 2;
    picture->y = y;
    picture->anchorY = anchorY;
    overlay.insert(picture);
}

}  // namespace

void createTutorialRoll_f2(Game& game) {
    playSound(game, "mouseUp");
    if (game.tutorialGrp2) game.tutorialGrp2->removeSelf();
    game.tutorialGrp2.reset();
    std::optional<int>& step = game.data.tutorialRoll2;
    if (!step || *step < 1 || *step > 3) return;

    auto overlay = std::make_shared<platform::Group>();
    const double top = topBarY(game) + kBelowTopBar;
    if (*step == 2) {
        const double panelY = game.opponentBonusGrp ? game.opponentBonusGrp->y : kContentHeight / 2;
        addLayerAbove(game, *overlay, panelY - kAboveBonusPanel);
        addLayer(game, *overlay, bottomBarY(game) - kAboveBottomBar, false, false);
        addPicture(game, *overlay, "tutorial_roll6.png", panelY - kPictureAboveBonusPanel, 1);
    } else {
        addLayer(game, *overlay, top, true, true);
        addPicture(game, *overlay, *step == 1 ? "tutorial_roll5.png" : "tutorial_roll7.png", top, 0);
        step = *step == 1 ? 2 : 4;
    }
    game.runtime.stage().insert(overlay);
    game.tutorialGrp2 = overlay;
}

void fightTutorialPopupClosed(Game& game) {
    std::optional<int>& step = game.data.tutorialRoll2;
    if (step != 2) return;
    if (game.tutorialGrp2) game.tutorialGrp2->removeSelf();
    game.tutorialGrp2.reset();
    step = 3;
}

}  // namespace game
