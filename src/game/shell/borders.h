#pragma once
// The pictures kept above everything: the two tall-screen borders that hide
// what lies beyond the capped layout, and the tablet frame.
#include <memory>

#include "platform/image.h"

namespace game {

class Game;

struct Borders {
    std::shared_ptr<platform::Image> soLongBorder;   // below, upside down
    std::shared_ptr<platform::Image> soLongBorder2;  // above
    std::shared_ptr<platform::Image> ipadBorder;     // the tablet frame
};

// On a tablet, the frame picture at the content centre.
void createTabletFrame(Game& game);
// On a tall screen, the two border pictures.
void createTallScreenBorders(Game& game);
void bringBordersToFront(Game& game);

}  // namespace game
