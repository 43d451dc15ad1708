#include "game/figure/figure_ptrs.h"
#pragma once
// The lunch hall at lunch: the diners' seats, the food line walking to the
// tables, the claim on the player's table side, the lunch actions, backing
// down and leaving the hall.
#include <array>
#include <optional>


namespace game {

class Game;

using SeatRow = std::array<CharFigurePtr, 6>;

// A free seat (1 to 6) of the row's side (1 the left table, 2 the right one),
// drawn at random; none when the side is full or, keeping gangs apart, when
// the walker's gang may not sit there.
std::optional<int> findFreeSeat(Game& game, const SeatRow& seats, int side, bool keepApart, const std::string& gang);

// Seats a prisoner (prisoner above 0: created already seated, with his food)
// or walks the head of the food line (prisoner 0: `figure`) to a seat. The
// row (1 to 3) and side (1, 2) are drawn when not given; gangs are kept apart
// during the first ten tries. False when no seat is free: nobody sits (the
// walker stays standing, out of the food line).
bool sitAtKitchenTable(Game& game, CharFigure* figure, int prisoner, std::optional<int> row = {},
                       std::optional<int> side = {});

// The arrival at a seat (finish action "kitchen_sit").
void arriveAtSeat(Game& game, CharFigure& figure);
// The player's arrival from backing down (finish action "kitchen_BackDown").
void arriveFromBackDown(Game& game, CharFigure& figure);

// The lunch actions: "eat" on the bar, take and offer on the table mates.
void startLunch(Game& game);

// Walks a figure out of the lunch hall; for the player (unless he backs
// down) the hour passes and his walk ends in the location change.
void leaveKitchen(Game& game, CharFigure& figure);

// The per-frame step of the food line after the player's choice: every 7th
// frame the next walks to a random free seat.
void updateKitchenTimer(Game& game);

}  // namespace game
