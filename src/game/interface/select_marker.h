#pragma once
// The selection marker: a ring on the ground behind a figure's parts and an
// arrow bobbing over its head; yellow ("y") for the selected character, blue
// ("b") for the player.
#include <memory>
#include <string>

#include "platform/image.h"

namespace game {

class SelectArrow : public platform::Image {
public:
    using platform::Image::Image;
    double minY = 0;  // its lowest place
    double maxY = 0;  // 10 above minY
    int dir = 1;      // 1 rising, 2 sinking
};

struct SelectMarker {
    std::shared_ptr<platform::Group> group;
    std::shared_ptr<platform::Image> ring;  // the figure's selectMe
    std::shared_ptr<SelectArrow> arrow;     // the figure's selectMe2
};

// Puts the marker into the figure, at the back; the arrow stands over a
// figure `height` tall. A figure lying down gets its marker turned.
SelectMarker createSelectMarker(platform::Group& figure, const std::string& colour, double height, bool lieDown);

// One frame of the bobbing; nothing unless both ring and arrow exist.
void animateSelectMarker(platform::Node* ring, SelectArrow* arrow);

}  // namespace game
