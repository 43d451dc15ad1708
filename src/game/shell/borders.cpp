/*
 * Puts the frame and border pictures on the stage and keeps them in game.borders, so that
 * bringBordersToFront can raise them again. The layout flags decide which ones exist, so they must
 * be set before the create functions run.
 */
#include "game/shell/borders.h"

#include "game/game.h"
#include "game/shell/layout.h"
#include "platform/runtime.h"

namespace game {

namespace {

std::shared_ptr<platform::Image> addPicture(Game& game, const char* name, double width, double height, double y) {
    auto picture = std::make_shared<platform::Image>(name, width, height);
    picture->x = kContentWidth / 2;
    picture->y = y;
    return game.runtime.stage().insert(picture);
}

}  // namespace

void createTabletFrame(Game& game) {
    if (!game.layout.iPadScreen) return;
    game.borders.ipadBorder = addPicture(game, "ipadBorder.png", 384, 512, kContentHeight / 2);
}

void createTallScreenBorders(Game& game) {
    if (!game.layout.tallScreen) return;
    game.borders.soLongBorder = addPicture(game, "topNav_solong.png", 320, 110, 577);
    // Negative scales on both axes turn this copy half round, so one picture file serves both
    // borders.
    game.borders.soLongBorder->xScale = -1;
    game.borders.soLongBorder->yScale = -1;
    game.borders.soLongBorder2 = addPicture(game, "topNav_solong.png", 320, 110, -100);
}

void bringBordersToFront(Game& game) {
    // Pictures that were not created are null and skipped.
    for (const auto& border : {game.borders.ipadBorder, game.borders.soLongBorder, game.borders.soLongBorder2})
        if (border) border->toFront();
}

}  // namespace game
