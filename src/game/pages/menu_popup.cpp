/*
 * Opens, fills and closes the one popup kept in game.menuPage. Opening clears the slot, puts a
 * backdrop and the popup on the stage as two separate nodes, lets the mode's fill callback add its
 * controls and slides the popup up while the backdrop fades in. Closing runs the reverse and calls
 * reopen at the end, which may open the next mode. A blocker is up during both slides, and
 * canClick lets a popup be closed once.
 */
#include "game/pages/menu_popup.h"

#include <utility>

#include "game/game.h"
#include "game/interface/blockers.h"
#include "game/interface/button_pulse.h"
#include "game/interface/icon_buttons.h"
#include "game/interface/multi_line_text.h"
#include "game/interface/touch_helpers.h"
#include "game/shell/sounds.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr int kSlideBlocker = 5;
constexpr double kSlideMs = 500;
constexpr double kOpenFromY = 650;
constexpr double kClosedY = 550;
constexpr double kCloseSize = 42.5;
constexpr double kCentreX = kContentWidth / 2;
constexpr double kCentreY = kContentHeight / 2;
constexpr double kIconScale = 0.75;  // icons 75 apart stay clear of each other

// Clears the slot without any animation. The backdrop is a node of the stage, not a child of the
// popup, so it has to be removed on its own.
void removePopup(Game& game) {
    if (!game.menuPage) return;
    if (game.menuPage->blocker) game.menuPage->blocker->removeSelf();
    game.menuPage->removeSelf();
    game.menuPage.reset();
}

void addCloseControl(Game& game, MenuPopup& popup, const MenuPopupLayout& layout,
                     std::function<bool(const platform::TouchEvent*)> close) {
    popup.b_no = popup.insert(std::make_shared<PageControl>("b_no.png", kCloseSize, kCloseSize));
    popup.b_no->x = layout.closeX;
    popup.b_no->y = layout.closeY;
    // A copy goes to my_f before the listener takes the original, so setting another my_f later
    // leaves the tap as it is.
    popup.b_no->my_f = close;
    // A tap closes the popup; a mode may give the back key another my_f.
    popup.b_no->addTouchListener([&game, close = std::move(close)](platform::TouchEvent& event) {
        buttonPulse_f(game, event);
        return close(&event);
    });
}

CommandButtonPtr arm(Game& game, MenuPopup& popup, const CommandButtonPtr& button, double x, double y,
                     std::function<void(Game&)> action) {
    button->x = x;
    button->y = y;
    popup.insert(button);
    if (!action) return button;
    button->beforePress = [&game](platform::TouchEvent& event) { return buttonPulse_f(game, event); };
    button->handler = [action = std::move(action)](Game& game, const std::string&, const ButtonFields&) {
        playSound(game, "mouseUp");
        action(game);
    };
    return button;
}

}  // namespace

MenuPopup& openMenuPopup(Game& game, const MenuPopupLayout& layout,
                         std::function<bool(const platform::TouchEvent*)> close,
                         const std::function<void(MenuPopup&)>& fill) {
    removePopup(game);
    auto& stage = game.runtime.stage();
    auto backdrop = stage.insert(std::make_shared<platform::Rect>(kContentWidth, 800));
    backdrop->x = kCentreX;
    backdrop->y = kCentreY;
    // The final darkness is 100/255, about 39 percent; the node's own alpha just runs the fade
    // from 0 to 1.
    backdrop->fill = {0, 0, 0, 100.0 / 255};
    backdrop->alpha = 0;
    backdrop->isHitTestable = true;
    backdrop->addTouchListener(swallowTouch);

    auto popup = stage.insert(std::make_shared<MenuPopup>());
    popup->blocker = backdrop;
    popup->canClick = true;
    // The slot is set before fill runs, and b_no exists by then too, because a mode may reach for
    // either: the quit question replaces b_no's my_f.
    game.menuPage = popup;

    auto paper = popup->insert(std::make_shared<platform::Image>("paper_big5.png", 228, 250));
    paper->x = kCentreX;
    paper->y = kCentreY;
    paper->xScale = layout.paperXScale;
    paper->yScale = layout.paperYScale;
    addCloseControl(game, *popup, layout, std::move(close));
    fill(*popup);

    // The controls are placed for a popup at y = 0, its resting place, so the slide starts 650
    // below it.
    popup->y = kOpenFromY;
    createBlocker(game, "noColor", kSlideBlocker);
    auto& transitions = game.runtime.transitions();
    transitions.to(popup, {.y = 0, .time = kSlideMs, .easing = platform::Easing::outQuad,
                           .onComplete = [&game](const platform::NodePtr&) { destroyBlocker(game, kSlideBlocker); }});
    transitions.to(backdrop, {.alpha = 1, .time = kSlideMs, .easing = platform::Easing::outQuad});
    return *popup;
}

bool closeMenuPopup(Game& game, const platform::TouchEvent* event, std::function<void(Game&, const MenuPopup&)> reopen,
                    PopupCloseTimes times) {
    if (event && event->phase != platform::TouchPhase::ended) return true;
    const auto popup = game.menuPage;
    // canClick goes false further down when the closing starts, so a second call during the slide
    // neither restarts it nor runs reopen twice.
    if (!popup || !popup->canClick) return true;
    playSound(game, "pageFlip");
    createBlocker(game, "noColor", kSlideBlocker);
    popup->canClick = false;
    auto& transitions = game.runtime.transitions();
    transitions.to(popup->blocker, {.alpha = 0, .time = times.fadeMs, .easing = platform::Easing::outQuad,
                                    .onComplete = removeDisplayObject});
    transitions.to(popup, {.y = kClosedY, .time = times.slideMs, .easing = platform::Easing::outQuad,
                           .onComplete = [&game, popup, reopen = std::move(reopen)](const platform::NodePtr&) {
                               // The order matters: reopen may open a popup that raises the same
                               // blocker and takes the same slot, so both must be released before
                               // it runs.
                               destroyBlocker(game, kSlideBlocker);
                               if (game.menuPage == popup) removePopup(game);
                               else popup->removeSelf();
                               // The captured pointer keeps the popup alive, so its flags can
                               // still be read after it has left the slot.
                               reopen(game, *popup);
                           }});
    return true;
}

CommandButtonPtr addMenuIcon(Game& game, MenuPopup& popup, const std::string& id, double x, double y,
                             std::function<void(Game&)> action) {
    auto icon = createIconButton(game, id, 0, 0);
    icon->xScale = icon->yScale = kIconScale;
    return arm(game, popup, icon, x, y, std::move(action));
}

CommandButtonPtr addMenuPicture(Game& game, MenuPopup& popup, const std::string& command, const std::string& picture,
                                double width, double height, double x, double y, std::function<void(Game&)> action) {
    auto button = createCommandButton(game, command);
    button->icon = button->insert(std::make_shared<platform::Image>(picture, width, height));
    return arm(game, popup, button, x, y, std::move(action));
}

void addMenuQuestion(Game& game, MenuPopup& popup, const std::string& text) {
    // The width fits the default paper: 228 * 0.85 is about 194, so 155 leaves some 19 on either
    // side.
    auto block = createMultiLineText(game, {.text = text, .font = kMyFont, .fontSize = 13, .width = 155,
                                            .x = kCentreX, .y = kCentreY - 20, .displayGrp = &popup});
    multiTextColor(*block, 1, 0, 0);
}

}  // namespace game
