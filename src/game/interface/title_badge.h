#pragma once
// Title (nick-name) badges, and the small popup with a title's description
// that a tap on a badge opens.
#include <memory>
#include <string>

#include "platform/node.h"

namespace game {

class Game;

class TitleBadge : public platform::Group {
public:
    std::string whichButton;  // the title
    std::string whichText;    // its description; "" when the title has none
};

// The badge of `title` on its frame (unless noFrame), inserted into the
// parent at (x, y). Unless touchable is false a tap opens its description.
std::shared_ptr<TitleBadge> createTitles(Game& game, const std::string& title, double x, double y,
                                         platform::Group& parent, bool touchable = true, bool noFrame = false);

// Opens the description popup of a title in the item page's slot; a tap on
// its backdrop closes it.
void createTitleDescription(Game& game, const std::string& title, const std::string& text);

}  // namespace game
