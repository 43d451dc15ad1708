#pragma once
// The coach mark of the first items panel of a game: the panel lit between
// two dark overlays, with a hint above it.
namespace game {

class Game;
class DescriptionGrp;

void createTutorialRoll_f3(Game& game, const DescriptionGrp& panel);
// Removes the coach-mark overlay, if any.
void removeTutorialGrp2(Game& game);

}  // namespace game
