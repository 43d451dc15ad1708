/*
 * Darkens the stage above and below the description panel, leaves a clear band around it and puts
 * a hint picture over the upper part. The mark is kept in tutorialGrp2, from where
 * removeTutorialGrp2 takes it down.
 */
#include "game/roll/coach_mark.h"

#include "game/game.h"
#include "game/interface/touch_helpers.h"
#include "game/roll/description_panel.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "platform/rect.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kOverlayHeight = 800;
constexpr double kAboveGap = 70;
constexpr double kBelowGap = 60;
constexpr double kHintGap = 60;
constexpr double kHintWidth = 300;
constexpr double kHintHeight = 120;
const platform::Color kDark{0, 0, 0, 150.0 / 255};

void overlay(platform::Group& parent, double top) {
    auto rect = parent.insert(std::make_shared<platform::Rect>(kContentWidth, kOverlayHeight));
    rect->fill = kDark;
    rect->anchorY = 0;
    rect->x = kContentWidth / 2;
    rect->y = top;
    // Touches on the dark parts stop here, while the band between them stays open.
    rect->addTouchListener(swallowTouch);
}

}  // namespace

void removeTutorialGrp2(Game& game) {
    if (game.tutorialGrp2) game.tutorialGrp2->removeSelf();
    game.tutorialGrp2.reset();
}

void createTutorialRoll_f3(Game& game, const DescriptionGrp& panel) {
    // Any stored tutorialItem, not just 1, keeps the mark from showing.
    if (game.data.tutorialItem) return;
    game.data.tutorialItem = 1;
    playSound(game, "mouseUp");
    removeTutorialGrp2(game);
    auto mark = game.runtime.stage().insert(std::make_shared<platform::Group>());
    const double panelY = panel.localToContent(0, 0).y;
    // With the panel at 240, the upper part covers -630 to 170 and the lower one starts at 300.
    overlay(*mark, panelY - kAboveGap - kOverlayHeight);
    overlay(*mark, panelY + kBelowGap);
    auto hint = mark->insert(std::make_shared<platform::Image>(game.texts.picture("tutorial_roll8.png"), kHintWidth, kHintHeight));
    hint->anchorY = 1;
    hint->x = kContentWidth / 2;
    hint->y = panelY - kHintGap;
    game.tutorialGrp2 = mark;
}

}  // namespace game
