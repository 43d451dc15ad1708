#pragma once
// Steps that the places' builders share: layout values, the background, the
// player's figure, and the people that the day's records put in a place.
#include <memory>
#include <string>
#include <vector>

#include "game/core/one_list.h"
#include "game/stage/create_char.h"
#include "platform/image.h"

namespace game {

class Game;

// The centre y of every 320 x 480 background.
double bgY(const Game& game);
// 100 units above the visible bottom edge.
double bottomLine(const Game& game);

// Sets locationName and bgY of the scene.
void setLocationName(Game& game, const std::string& locationName);
// One background picture (the scene's identifier + ".png" unless named) at (160, bgY).
void putBackground(Game& game, const std::string& picture = {});

// A picture of the given size at (x, y), not yet inserted.
std::shared_ptr<platform::Image> makePicture(const std::string& name, double width, double height, double x, double y);

// The player's figure, made mainChar with the blue marker.
CharFigurePtr placeMainChar(Game& game, CharPlacement placement);

// The inmates of a gang on stage, other than the player.
std::vector<CharFigurePtr> gangFiguresOnStage(const Game& game, const std::string& gang);

}  // namespace game

namespace game {

// Inmates standing in rows between two heights, each strolling a little
// around his spot; skips numbers the roster does not hold.
void placeInmates(Game& game, const OneList<int>& inmates, double top, double bottom);

// Whether the prisoner is on the dead list.
bool isDead(const Game& game, int prisoner);

// A dead prisoner's figure comes as a ghost: translucent, only "deselect",
// a ghost's line in red.
void makeGhost(Game& game, CharFigure& figure);

// Staff by slot at a spot, standing.
CharFigurePtr placeStaff(Game& game, int slot, double x, double y);

}  // namespace game
