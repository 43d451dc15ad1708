#pragma once
// The pictures kept above everything: the two tall-screen borders that hide
// what lies beyond the capped layout, and the tablet frame.
namespace game {

class Game;

// On a tablet, the frame picture at the content centre.
void createTabletFrame(Game& game);
// On a tall screen, the two border pictures.
void createTallScreenBorders(Game& game);
void bringBordersToFront(Game& game);

}  // namespace game
