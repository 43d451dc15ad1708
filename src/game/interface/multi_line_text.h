#pragma once
// Wrapped, centred text blocks: one text object per line in a group.
#include <memory>
#include <optional>
#include <string>

#include "platform/color.h"
#include "platform/node.h"

namespace game {

class Game;

struct MultiLineTextRequest {
    std::string text{};  // '\n' forces a new line
    std::string font{};
    double fontSize = 0;
    std::optional<double> width{};  // the widest a line may be; none: no wrapping
    std::optional<double> x{};      // the block's centre
    std::optional<double> y{};
    std::optional<platform::Color> textColor{};
    platform::Group* displayGrp = nullptr;  // receives the block
};

// Wraps by words, or by characters when the game's texts are Chinese.
std::shared_ptr<platform::Group> createMultiLineText(Game& game, const MultiLineTextRequest& request);

// Colours every line of a block, or only its last line.
void multiTextColor(platform::Group& block, double red, double green, double blue, bool lastOnly = false);

}  // namespace game
