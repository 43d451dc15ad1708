#pragma once
// The day schedule: where the player goes when his location changes, the
// walk arrows of the yard and the cell blocks (and the main menu's), the two
// outfits put on after a figure is built, and the escape's next step.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/figure/figure_ptrs.h"
#include "game/figure/walk_arrow.h"
#include "game/rules/records/game_data_rows.h"

namespace game {

class Game;

// The location of the first rule that applies to the hour and the player's
// condition, without building it.
Location scheduledLocation(Game& game, const std::optional<Location>& previous);

// Stores the scheduled location in the running game and builds it.
void goToScheduledLocation(Game& game, std::optional<Location> previous = {});

// The six scene identifiers of the yard ("bg_outdoor") or the cell blocks ("bg_cell").
std::vector<std::string> areaScenes(const std::string& prefix);

// The two pulsing walk arrows 10 above y; they act once, 250 ms after they are made.
void createWalkSign(Game& game, double y);

// The main menu's arrows: a touch that ends on one calls the handler with it
// (its whichDir "left" or "right"); the handler is kept as the arrow's my_f.
using WalkSignHandler = std::function<void(Game&, WalkArrow&)>;
void menu_walkSign(Game& game, double y, WalkSignHandler handler);

// The work shift's broom, and the rain coat of some escapes.
void wearBroom(CharFigure& figure);
void wearRainCoat(CharFigure& figure);

// The scene of an escape-route node ("" for none).
std::string escapeNodeScene(const std::string& label);
// Advances the escape to the plan's next step and builds its scene.
void escaptistLeave2(Game& game);

}  // namespace game
