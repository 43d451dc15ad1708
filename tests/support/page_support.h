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

// The lines of the texts under a node joined by blanks: a wrapped text as written.
inline std::string joinedTexts(const platform::Node& node) {
    std::vector<std::string> lines;
    collectTexts(node, lines);
    std::string joined;
    for (const std::string& line : lines) {
        for (const char c : line) {
            if (c != ' ' || (!joined.empty() && joined.back() != ' ')) joined += c;
        }
        if (!joined.empty() && joined.back() != ' ') joined += ' ';
    }
    if (!joined.empty()) joined.pop_back();
    return joined;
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

// Taps the button of that command as soon as a finger can reach it (bar
// buttons drop in after slides and verdicts); false when it never can.
inline bool tapButtonOnceShown(GameHarness& harness, const std::string& command, double mostMs = 4000) {
    for (double waited = 0; waited <= mostMs; waited += 100) {
        if (harness.tapButton(command)) return true;
        harness.ms(100);
    }
    return false;
}

// Lets a slide or a turn finish.
inline void settle(GameHarness& harness) { harness.ms(700); }

// Taps outcome panels away as they come, once each has risen; how many.
inline int tapPanelsAway(GameHarness& harness, int most = 20) {
    int panels = 0;
    while (harness.game().outComeGrp.group && panels < most) {
        harness.ms(2000);
        harness.tap(10, 470);
        harness.ms(1000);
        ++panels;
    }
    return panels;
}

}  // namespace game::test
