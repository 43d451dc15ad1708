/*
 * Turns a text into a group with one text object per wrapped line, stacked downwards, and can
 * recolour such a group afterwards by walking its children in line order.
 */
#include "game/interface/multi_line_text.h"

#include "game/game.h"
#include "game/interface/text_wrap.h"
#include "platform/text.h"
#include "platform/fonts.h"

namespace game {

namespace {
constexpr double kLineGap = 2;
}

std::shared_ptr<platform::Group> createMultiLineText(Game& game, const MultiLineTextRequest& request) {
    const auto measure = [&](const std::string& line) {
        return platform::measureTextWidth(request.font, request.fontSize, line);
    };
    auto block = std::make_shared<platform::Group>();
    double lineY = 0;
    // The loop takes each line by mutable reference so that its string can be moved into the text
    // object. At font size 14 the lines sit at y 0, 16, 32.
    for (std::string& line : wrapLines(request.text, request.width, game.textMode, measure)) {
        auto text = block->insert(std::make_shared<platform::Text>(std::move(line), request.font, request.fontSize));
        text->y = lineY;
        if (request.textColor) text->fill = *request.textColor;
        lineY += request.fontSize + kLineGap;
    }
    block->anchorChildren = true;
    if (request.x) block->x = *request.x;
    if (request.y) block->y = *request.y;
    if (request.displayGrp) request.displayGrp->insert(block);
    return block;
}

void multiTextColor(platform::Group& block, double red, double green, double blue, bool lastOnly) {
    const auto& lines = block.children();
    // The empty check keeps size() - 1 from wrapping round. With three lines, lastOnly starts at
    // index 2; each line keeps its own alpha.
    for (std::size_t i = lastOnly && !lines.empty() ? lines.size() - 1 : 0; i < lines.size(); ++i)
        lines[i]->fill = {red, green, blue, lines[i]->fill.a};
}

}  // namespace game
