/*
 * Computes layout-dependent heights and puts backgrounds, pictures and figures into the current
 * scene on behalf of the builders of places. The shared state is game.sceneGrp: setLocationName
 * stores bgY there and putBackground reads it back, so a builder has to set the height before it
 * adds the picture. Figures come from createChar, and placeMainChar tests the result for null
 * before it adds the marker.
 */
#include "game/stage/location_helpers.h"

#include "game/core/contains.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/stage/figure_kit.h"
#include "game/rules/tables/texts.h"

namespace game {

// A taller layout moves the centre up by half the extra height: 318 at a layout height of 480, 274
// at 568 (240 - 44 + 78).
double bgY(const Game& game) { return 240 + (kContentHeight - game.layout.layoutHeight) * 0.5 + 78; }

double bottomLine(const Game& game) { return kContentHeight + (game.layout.layoutHeight - kContentHeight) * 0.5 - 100; }

void setLocationName(Game& game, const std::string& locationName) {
    game.sceneGrp.locationName = locationName;
    game.sceneGrp.bgY = bgY(game);
}

void putBackground(Game& game, const std::string& picture) {
    SceneGrp& scene = game.sceneGrp;
    auto background = std::make_shared<platform::Image>(picture.empty() ? scene.whichScene + ".png" : picture,
                                                        kContentWidth, kContentHeight);
    background->x = kContentWidth / 2;
    background->y = scene.bgY;
    // Index 0 puts the picture beneath everything the layer already holds, so it does not cover
    // figures added earlier.
    scene.layer->insert(0, background);
}

std::shared_ptr<platform::Image> makePicture(const std::string& name, double width, double height, double x, double y) {
    auto image = std::make_shared<platform::Image>(name, width, height);
    image->x = x;
    image->y = y;
    return image;
}

CharFigurePtr placeMainChar(Game& game, CharPlacement placement) {
    CharFigurePtr player = createChar(game, CharWho::player(), std::move(placement));
    game.sceneGrp.mainChar = player;
    if (player) createSelectMarker(game, *player, "b");
    return player;
}

std::vector<CharFigurePtr> gangFiguresOnStage(const Game& game, const std::string& gang) {
    std::vector<CharFigurePtr> found;
    for (const CharFigurePtr& figure : game.sceneGrp.allCharArray)
        if (figure && !figure->isPlayer && !figure->isGuard && !figure->isRemoved() && figure->gang == gang)
            found.push_back(figure);
    return found;
}

}  // namespace game

namespace game {

namespace {

constexpr double kCrowdLeft = 30;
constexpr double kCrowdRight = 290;
constexpr double kStrollReach = 40;
constexpr int kCrowdRows = 4;
constexpr double kGhostAlpha = 0.4;

}  // namespace

void placeInmates(Game& game, const OneList<int>& inmates, double top, double bottom) {
    // Four rows have three gaps between them: heights from 288 to 368 give steps of about 26.7,
    // and the fifth inmate is back in the first row.
    const double rowStep = (bottom - top) / (kCrowdRows - 1);
    int row = 0;
    for (const int number : inmates) {
        const double x = game.random.random(static_cast<int>(kCrowdLeft), static_cast<int>(kCrowdRight));
        const double y = top + rowStep * (row++ % kCrowdRows);
        // The stroll reaches 40 units to each side but is cut at the crowd's edges: x = 50 gives
        // 30 to 90, not 10 to 90.
        createChar(game, CharWho::inmate(number),
                   {.x = x, .y = y, .wanderFrom = std::max(kCrowdLeft, x - kStrollReach),
                    .wanderTo = std::min(kCrowdRight, x + kStrollReach)});
    }
}

bool isDead(const Game& game, int prisoner) { return contains(game.data.deadList, prisoner); }

void makeGhost(Game& game, CharFigure& figure) {
    figure.phantom = true;
    figure.alpha = kGhostAlpha;
    figure.charSkillArray = std::vector<std::string>{"deselect"};
    figure.myDialogue = game.texts.randomText(game.random, "myDialogue", "ghost");
    figure.myDialogueColor = "red";
}

CharFigurePtr placeStaff(Game& game, int slot, double x, double y) {
    return createChar(game, CharWho::staff(slot), {.x = x, .y = y});
}

}  // namespace game
