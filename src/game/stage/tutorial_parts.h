#include "game/figure/figure_ptrs.h"
#pragma once
// What the tutorial's tours and its lesson share.
#include <string>


namespace game {

class Game;

inline constexpr int kTourUnderWay = 1;
inline constexpr int kLessonStart = 2;
inline constexpr int kLessonClosing = 8;
inline constexpr int kLessonOver = 9;
inline constexpr int kCellToursOver = 10;
inline constexpr int kTutorialOver = 11;

int tutorialState(const Game& game);

// The scene is held for the tutorial: figures locked, the bar cleared and the
// location's own row kept off it.
void holdSceneForTutorial(Game& game);
// The scene is free again.
void releaseScene(Game& game);

// The player says a line of the tutorial's texts.
void playerSays(Game& game, const std::string& text, const std::string& colour = "", bool keepClickable = false);

// One of the tutorial's two save points: the running game and the hall of
// fame; when they cannot be written, the notice line says so.
void saveTutorial(Game& game);

// The lesson, on a yard arrival in its first state.
void startLesson(Game& game);

}  // namespace game
