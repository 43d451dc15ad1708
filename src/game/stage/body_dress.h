#pragma once
// Dresses for figures that do not stand: lying in a bed and sitting in the
// execution chair.
#include <memory>

#include "game/stage/create_char.h"

namespace game {

class Game;

// Facing right a lying figure turns by -90 degrees, facing left by 90.
inline constexpr double kLieFacingRight = -90;
inline constexpr double kLieFacingLeft = 90;

// The injured body behind the parts, hands and body hidden, lieDown set and
// the whole figure turned by the angle.
void wearLyingDress(CharFigure& figure, double angle);
// The chair behind the parts; hands, body and legs hidden.
void wearChairDress(CharFigure& figure);

// The player's figure in a bed (lying dress facing right), made mainChar with
// the blue marker turned with him.
CharFigurePtr placeMainCharLying(Game& game, double x, double y);
// The player's figure in the chair, made mainChar with the blue marker.
CharFigurePtr placeMainCharInChair(Game& game, double x, double y);

}  // namespace game
