/*
 * Dresses a figure as lying or seated by putting one whole-body picture behind its parts and
 * hiding the parts it replaces. The two placing functions share placeMainCharDressed, which
 * creates the player, dresses him and then makes him the scene's mainChar.
 */
#include "game/stage/body_dress.h"

#include "game/game.h"
#include "game/stage/figure_kit.h"
#include "game/figure/char_figure.h"
#include "platform/image.h"

namespace game {

namespace {

constexpr double kInjuredSize = 35;
constexpr double kInjuredAbove = 18;
constexpr double kChairSize = 60;
constexpr double kChairAbove = 5.5;

std::shared_ptr<platform::Image> behindParts(CharFigure& figure, const std::string& kind, double size, double above) {
    // The file name joins kind, body size and colour, so each combination needs its own picture.
    auto picture = std::make_shared<platform::Image>("prisonChar_body" + kind + figure.bodySize + figure.myColor + ".png",
                                                     size, size);
    picture->y = -above;
    // Index 0 puts the picture beneath the parts already in the group, so the head stays in front.
    figure.insert(0, picture);
    return picture;
}

CharFigurePtr placeMainCharDressed(Game& game, double x, double y, void (*dress)(CharFigure&)) {
    CharFigurePtr player = createChar(game, CharWho::player(), {.x = x, .y = y, .facing = "right"});
    // When no figure is created, mainChar keeps its old value.
    if (!player) return player;
    dress(*player);
    game.sceneGrp.mainChar = player;
    // The marker comes after the dress, on a figure that already has its final angle.
    createSelectMarker(game, *player, "b");
    return player;
}

}  // namespace

void wearLyingDress(CharFigure& figure, double angle) {
    behindParts(figure, "Injured", kInjuredSize, kInjuredAbove);
    // The legs are left visible here, unlike in the chair.
    figure.hand1->isVisible = figure.hand2->isVisible = figure.body->isVisible = false;
    figure.lieDown = true;
    figure.rotation = angle;
}

void wearChairDress(CharFigure& figure) {
    behindParts(figure, "Chair", kChairSize, kChairAbove);
    figure.hand1->isVisible = figure.hand2->isVisible = figure.body->isVisible = false;
    figure.leg1->isVisible = figure.leg2->isVisible = false;
}

CharFigurePtr placeMainCharLying(Game& game, double x, double y) {
    return placeMainCharDressed(game, x, y, [](CharFigure& f) { wearLyingDress(f, kLieFacingRight); });
}

CharFigurePtr placeMainCharInChair(Game& game, double x, double y) {
    return placeMainCharDressed(game, x, y, wearChairDress);
}

}  // namespace game
