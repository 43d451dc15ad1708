#pragma once
// The parts of the roll tutorials' coach marks: full-width veils that leave a
// band of the screen open, and the pictures that explain it.
#include <functional>
#include <string>

#include "platform/node.h"

namespace game {

class Game;

inline constexpr double kVeilHeight = 800;

// A 320-wide veil from `top` down (white or dark, at alpha 150/255). With
// onTap the end of a touch on it calls onTap; otherwise it swallows touches.
void addVeil(Game& game, platform::Group& overlay, double top, bool white,
             std::function<void(Game&)> onTap = {});
// A dark veil that ends at `bottom`, reaching up off the screen.
void addVeilAbove(Game& game, platform::Group& overlay, double bottom);
// A 320 x 150 picture of the language folder, centred across, its anchor at `y`.
void addCoachPicture(Game& game, platform::Group& overlay, const std::string& name, double y, double anchorY);

double topBarY(const Game& game);
double bottomBarY(const Game& game);

}  // namespace game
