/*
 * Makes the layers of a coach mark and inserts each one at once into the overlay group the caller
 * passes in. The veils and pictures are centred across the content width, so callers choose only
 * heights. The two bar functions supply heights taken from the bars' groups as they stand at the
 * time of the call.
 */
#include "game/actions/coach_layers.h"

#include <memory>

#include "game/core/identifiers.h"
#include "game/game.h"
#include "game/interface/touch_helpers.h"
#include "game/rules/tables/texts.h"
#include "platform/image.h"
#include "platform/rect.h"

namespace game {

namespace {

constexpr double kVeilWidth = 320;
constexpr double kVeilAlpha = 150.0 / 255.0;
constexpr double kPictureWidth = 320;
constexpr double kPictureHeight = 150;

}  // namespace

void addVeil(Game& game, platform::Group& overlay, double top, bool white, std::function<void(Game&)> onTap) {
    auto veil = std::make_shared<platform::Rect>(kVeilWidth, kVeilHeight);
    // With the anchor on the top edge, y is where the veil starts; addVeilAbove relies on this.
    veil->anchorY = 0;
    veil->x = kContentWidth / 2;
    veil->y = top;
    veil->fill = white ? platform::Color{1, 1, 1, 1} : platform::Color{0, 0, 0, 1};
    veil->alpha = kVeilAlpha;
    if (onTap) {
        // The listener keeps a reference to game, so the Game must outlive the veil.
        veil->addTouchListener([&game, onTap = std::move(onTap)](platform::TouchEvent& event) {
            if (event.phase == platform::TouchPhase::ended) onTap(game);
            return true;
        });
    } else {
        veil->addTouchListener(swallowTouch);
    }
    overlay.insert(veil);
}

void addVeilAbove(Game& game, platform::Group& overlay, double bottom) {
    // A bottom of 300 gives a top of 300 - 800 = -500, so the veil spans -500 to 300.
    addVeil(game, overlay, bottom - kVeilHeight, false);
}

void addCoachPicture(Game& game, platform::Group& overlay, const std::string& name, double y, double anchorY) {
    auto picture = std::make_shared<platform::Image>(game.texts.picture(name), kPictureWidth, kPictureHeight);
    picture->x = kContentWidth / 2;
    picture->y = y;
    picture->anchorY = anchorY;
    overlay.insert(picture);
}

// Without a bar group, these two give the content's own edges, 0 and kContentHeight.
double topBarY(const Game& game) { return game.topNavGrp.group ? game.topNavGrp.group->y : 0; }
double bottomBarY(const Game& game) { return game.btmNavGrp.group ? game.btmNavGrp.group->y : kContentHeight; }

}  // namespace game
