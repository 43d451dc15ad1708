#pragma once
// The prisoner page of the main menu's selection: a prisoner's portrait,
// stats, sentence, personal goal, skills and trait, and the select button
// (or the text of his locked group). Selecting him leaves "yes" / "no" on
// the bar.
namespace game {

class Game;
class CharFigure;

void createMenuPrisonerPage(Game& game, CharFigure& figure);

}  // namespace game
