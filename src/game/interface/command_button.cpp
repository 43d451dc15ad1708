/*
 * Turns touches into presses. A touch that begins sets isClicked, a move too far or a cancel
 * clears it, and an end with it still set calls the handler through pressCommandButton, which code
 * can also call directly.
 */
#include "game/interface/command_button.h"

#include <cmath>

#include "platform/input.h"
#include "platform/scroll_view.h"

namespace game {

namespace {

platform::ScrollView* enclosingScrollView(const platform::Node& node) {
    for (platform::Group* group = node.parent(); group; group = group->parent())
        if (auto* view = dynamic_cast<platform::ScrollView*>(group)) return view;
    return nullptr;
}

// Each axis is tested by itself and the limit is still inside: with a slop of 10, a move of 10
// across and 10 down stays a press.
bool movedBeyond(const platform::TouchEvent& event, double slop) {
    return std::abs(event.x - event.xStart) > slop || std::abs(event.y - event.yStart) > slop;
}

bool onTouch(Game& game, CommandButton& button, platform::TouchEvent& event) {
    if (button.beforePress) button.beforePress(event);
    switch (event.phase) {
    case platform::TouchPhase::began:
        button.isClicked = true;
        break;
    case platform::TouchPhase::moved: {
        // Once the press is lost, later moves stop here, so the view is given the touch once, and
        // moving back doesn't restore the press.
        if (!button.isClicked || !movedBeyond(event, button.pressSlop)) break;
        auto* view = enclosingScrollView(button);
        if (!view && !button.slopEverywhere) break;
        button.isClicked = false;
        if (view) view->takeFocus(event);
        break;
    }
    case platform::TouchPhase::ended:
        if (button.isClicked) pressCommandButton(game, button);
        break;
    case platform::TouchPhase::cancelled:
        button.isClicked = false;
        break;
    }
    return true;
}

}  // namespace

CommandButtonPtr createCommandButton(Game& game, std::string command, ButtonHandler handler) {
    auto button = std::make_shared<CommandButton>();
    button->whichButton = std::move(command);
    button->handler = std::move(handler);
    // A shared pointer in the listener would make the button own itself and never be freed.
    CommandButton* self = button.get();  // the listener is owned by the button
    button->addTouchListener([&game, self](platform::TouchEvent& event) { return onTouch(game, *self, event); });
    return button;
}

void pressCommandButton(Game& game, CommandButton& button) {
    button.isClicked = false;
    if (!button.handler) return;
    // The handler may re-target or remove the button; it gets its own copies.
    const std::string command = button.whichButton;
    const ButtonFields fields = button.fields;
    const ButtonHandler handler = button.handler;
    handler(game, command, fields);
}

}  // namespace game
