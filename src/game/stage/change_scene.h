#pragma once
// Carrying out a due change of location: the scene is locked and the player
// walks off; the schedule router builds the next location when he is out.
namespace game {

class Game;

// Does nothing unless a change is due (sceneGrp.checkChangeScene).
void changeScene_f(Game& game);

// Installs the bar's changeScene_f.
void setChangeSceneHooks(Game& game);

}  // namespace game
