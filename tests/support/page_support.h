#pragma once
// Reading the open full-screen page in tests.
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/text.h"
#include "support/game_harness.h"

namespace game::test {

inline void collectTexts(const platform::Node& node, std::vector<std::string>& into) {
    if (auto text = dynamic_cast<const platform::Text*>(&node)) into.push_back(text->text);
    if (auto group = dynamic_cast<const platform::Group*>(&node))
        for (const auto& child : group->children()) collectTexts(*child, into);
}

// Every text on the open page, in drawing order.
inline std::vector<std::string> pageTexts(const Game& game) {
    std::vector<std::string> texts;
    if (game.skillPageGrp) collectTexts(*game.skillPageGrp, texts);
    return texts;
}

inline bool pageShows(const Game& game, const std::string& text) {
    for (const std::string& shown : pageTexts(game))
        if (shown == text) return true;
    return false;
}

// Taps a node at the centre of its place on screen.
inline void tapNode(GameHarness& harness, const platform::Node& node) {
    const auto bounds = node.contentBounds();
    harness.tap((bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2);
}

// Lets a slide or a turn finish.
inline void settle(GameHarness& harness) { harness.ms(700); }

}  // namespace game::test
