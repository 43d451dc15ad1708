#pragma once
// The top bar's touch areas: its upper part opens the character page, its
// lower right corner the in-game menu, and the rest of the bar shows a help
// picture that explains the bar.
namespace platform { struct TouchEvent; }

namespace game {

class Game;

// Adds the areas and the bar's own listener; once, after the top bar is built.
void createTopBarAreas(Game& game);

// The help picture over an invisible blocker, on a tap's end or with no event
// (the tutorial opens it by itself); the next release anywhere takes it away.
bool tutorial_topNav_f(Game& game, const platform::TouchEvent* event);

}  // namespace game
