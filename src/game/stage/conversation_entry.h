#pragma once
// One entry of a scene's conversation queue, played by the "continue" button:
// a line said by a figure, a tips or description panel, or a call.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/one_list.h"

namespace game {

class Game;
class CharFigure;

struct ConversationEntry {
    enum class Kind { line, tips, description, call };

    Kind kind = Kind::line;
    std::string text;                   // a line's or a panel's, localised and filled
    std::weak_ptr<CharFigure> speaker;  // a line's
    std::string colour;                 // "red", "blue" or "" for black
    std::optional<OneList<std::string>> buttonsAfter;  // none: the single "continue"
    std::function<void(Game&)> call;    // a call's; it puts a row on the bar itself
    // Becomes prevButton when played, so that the next press of it confirms.
    std::optional<std::string> changePrevButton;

    static ConversationEntry line(std::string text, const std::shared_ptr<CharFigure>& speaker, std::string colour = {},
                                  std::optional<OneList<std::string>> buttonsAfter = {}) {
        return {.kind = Kind::line, .text = std::move(text), .speaker = speaker, .colour = std::move(colour),
                .buttonsAfter = std::move(buttonsAfter)};
    }
    static ConversationEntry function(std::function<void(Game&)> call) {
        return {.kind = Kind::call, .call = std::move(call)};
    }
};

}  // namespace game
