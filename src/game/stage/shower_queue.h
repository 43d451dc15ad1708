#include "game/figure/figure_ptrs.h"
#pragma once
// The shower room at shower time: the waiting line feeds six shower slots one
// bather at a time; a turn ends with the bathers walking out one by one while
// the next line comes in. The frame counter of the queue and of the
// departures lives in the scene, so it ends with the shower room.

namespace game {

class Game;

// Starts the queue: the waiting line's figures go one by one to free slots.
void showerQueueNext(Game& game);

// Ends a shower turn: the bathers walk out one by one (the player too when
// he is leaving, unless keepPlayer), then the queue starts again or, when the
// player is leaving after the dropped soap, he cries and goes.
void showerEnd(Game& game, bool keepPlayer = false);

// Walks a figure out of the shower room; the player's hour passes and his
// walk ends in the location change.
void walkOutOfScene(Game& game, CharFigure& figure);

// The player cries and, 1100 ms later, walks out.
void cryAndLeave(Game& game, CharFigure& figure);

// The arrival at a shower slot (finish action "toilet_shower").
void arriveAtShower(Game& game, CharFigure& figure);

// The per-frame step of the queue's or the departures' counter.
void updateShowerCounter(Game& game);

// The one-time help of a gathering ("tutorialShower", "tutorialLunch"): the
// player's five lines, the first said now, the rest queued for "continue".
void playOneTimeHelp(Game& game, const std::string& textList);

}  // namespace game
