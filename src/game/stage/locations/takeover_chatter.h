#include "game/figure/figure_ptrs.h"
#pragma once
// The crowd's chatter in a yard area (on arrival in a taken-over gang's area,
// after a join or a take-over): two chains of short rising lines over random
// figures, each ending when its location is replaced or it picks a figure no
// longer on stage.
#include <string>
#include <vector>


namespace game {

class Game;

// Fills charTalkArray with the figures and starts both chains, each line
// drawn from the text list of myDialogue.
void startCrowdChatter(Game& game, std::vector<CharFigurePtr> figures, const std::string& lines);

// The crowd is every figure on stage but guards and the player.
void startTakeOverChatter(Game& game, const std::string& lines = "joinedGang");

}  // namespace game
