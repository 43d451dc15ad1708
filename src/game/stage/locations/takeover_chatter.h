#pragma once
// After a take-over, the inmates of the taken gang's yard area chatter: two
// chains of short rising lines over random figures, each ending when its
// location is replaced or it picks a figure no longer on stage.
namespace game {

class Game;

// Fills charTalkArray with every figure on stage but guards and the player, and starts both chains.
void startTakeOverChatter(Game& game);

}  // namespace game
