#include "game/figure/figure_ptrs.h"
#pragma once
// How figures move: the walk-time rule, waypoint walks with their finish
// actions, the idle decision of standing figures, and the fall.

namespace game {

class Game;

// Milliseconds per unit of distance and the walk cycle's times, by walker.
struct WalkSpeed {
    double msPerUnit = 25;
    double halfStep = 300;   // T: one half-step of the walk cycle
    double legDelay = 90;    // D: the leading leg's delay
    double stopTime = 300;   // S: the stop pose
    double stopDelay = 100;  // L: leg 1's delay in the stop pose
};

WalkSpeed walkSpeed(const Game& game, bool fast, bool fastest);
WalkSpeed walkSpeed(const Game& game, const CharFigure& figure);

// The duration of a move between two coordinates.
double getWalkTime(const Game& game, double from, double to, bool fast = false, bool fastest = false);

// Walks the figure through destinationArray. Set the waypoints, the finish
// action or function and the speed flags first, then call with start.
void walkToDestination(Game& game, CharFigure& figure, bool start = false);

// Cancels every tween of the figure, its move included.
void cancelCharTransitions(Game& game, CharFigure& figure);

// The idle decision of a standing figure whose count has reached its threshold.
void updateCharAction(Game& game, CharFigure& figure);

// The per-frame duty: every standing figure of the scene counts a frame and decides.
void updateIdleChars(Game& game);

// Fells the figure the scene named (tempInjuredChar, else tempDieChar), else `given`.
void charDie(Game& game, CharFigure* given = nullptr);

// The splash of drops of a fall.
void createBloodSplash(Game& game, CharFigure& figure, double scale = 0.77);

}  // namespace game
