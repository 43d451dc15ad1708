#pragma once
// What the pages call of subsystems that other issues build. Each hook holds
// the least behaviour that keeps the pages consistent until its owner sets it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/node.h"

namespace game {

class Game;

struct PageHooks {
    // The tutorial's next step, after a page closed at a step that waits for it:
    // the lesson's prompt, while the lesson runs.
    std::function<void(Game&)> tutorialStep;
    // A prisoner's portrait by head number (a guard's for staff).
    std::function<std::shared_ptr<platform::Group>(Game&, int head, bool isGuard)> createHeadPhoto;
    // A nick-name badge (framed unless noFrame) that opens its description when tapped.
    std::function<std::shared_ptr<platform::Group>(Game&, const std::string& title, bool noFrame)> createTitles;
    // An icon of an item, skill or trait that opens its information page when tapped.
    std::function<std::shared_ptr<platform::Group>(Game&, const std::string& id)> createItemButton;
    // The figure says a line in a speech bubble ("red", "blue" or black).
    std::function<void(Game&, const platform::NodePtr& speaker, const std::string& text, const std::string& colour)>
        createDialogue;
    // Leaves the running game for the main menu: closes the speech bubble,
    // the bar's buttons, the top relation panel and any roll panel, then
    // builds the main menu.
    std::function<void(Game&)> returnToMainMenu;
    // The main menu's sign-board guard at that position (1 new game ... 6
    // special) says a line.
    std::function<void(Game&, int position, const std::string& text, const std::string& colour)> menuGuardSays;
    // The ending's own outcome panel and then each new-title panel; `next`
    // runs when the panel is tapped away. A title panel awards its title.
    std::function<void(Game&, const std::string& headline, const std::string& text, std::function<void()> next)>
        showEndingPanel;
    std::function<void(Game&, const std::string& title, std::function<void()> next)> showTitlePanel;
};

// Hooks with their least behaviour: pictures without touch, no speech, the
// panels skipped (a title panel only awards its title).
PageHooks defaultPageHooks();

}  // namespace game
