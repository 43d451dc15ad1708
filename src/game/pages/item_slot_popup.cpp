/*
 * Puts popups into and takes them out of the one slot in game.itemPageGrp. Opening empties the
 * slot, adds a backdrop that passes taps to the style's onTap, and slides the popup up while the
 * backdrop fades in. Closing runs the other way and clears the slot only when the slide has ended.
 * Both hold a blocker for the length of the slide, and canClick lets one close through.
 */
#include "game/pages/item_slot_popup.h"

#include "game/game.h"
#include "game/interface/blockers.h"
#include "game/shell/sounds.h"
#include "platform/rect.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kSlideMs = 500;
constexpr double kFadeOutMs = 400;
constexpr double kOpenFromY = 650;
constexpr double kClosedY = 550;

}  // namespace

void openItemSlotPopup(Game& game, const std::shared_ptr<platform::Group>& popup, const ItemSlotStyle& style) {
    ItemPageGrp& slot = game.itemPageGrp;
    if (slot.group) slot.group->removeSelf();
    if (slot.blocker) slot.blocker->removeSelf();
    auto& stage = game.runtime.stage();
    slot.blocker = stage.insert(std::make_shared<platform::Rect>(kContentWidth, 800));
    slot.blocker->x = kContentWidth / 2;
    slot.blocker->y = kContentHeight / 2;
    slot.blocker->fill = style.backdrop;
    slot.blocker->alpha = 0;
    slot.blocker->isHitTestable = true;
    // onTap is copied into the listener, because style is only a reference and need not live until
    // a tap comes.
    slot.blocker->addTouchListener([&game, onTap = style.onTap](platform::TouchEvent& event) {
        if (event.phase == platform::TouchPhase::ended && onTap) onTap(game);
        return true;
    });
    slot.group = stage.insert(popup);
    slot.canClick = true;

    popup->y = kOpenFromY;
    createBlocker(game, "noColor", style.blockerSlot);
    auto& transitions = game.runtime.transitions();
    const int blockerSlot = style.blockerSlot;
    transitions.to(popup, {.y = 0, .time = kSlideMs, .easing = platform::Easing::outQuad,
                           .onComplete = [&game, blockerSlot](const platform::NodePtr&) {
                               destroyBlocker(game, blockerSlot);
                           }});
    transitions.to(slot.blocker, {.alpha = 1, .time = kSlideMs, .easing = platform::Easing::outQuad});
}

void closeItemSlotPopup(Game& game, int blockerSlot, std::function<void(Game&)> after) {
    ItemPageGrp& slot = game.itemPageGrp;
    // A second close during the slide stops here, and its `after` is dropped, not queued.
    if (!slot.group || !slot.canClick) return;
    playSound(game, "pageFlip");
    createBlocker(game, "noColor", blockerSlot);
    slot.canClick = false;
    auto& transitions = game.runtime.transitions();
    transitions.to(slot.blocker, {.alpha = 0, .time = kFadeOutMs, .easing = platform::Easing::outQuad,
                                  .onComplete = [](const platform::NodePtr& backdrop) { backdrop->removeSelf(); }});
    transitions.to(slot.group, {.y = kClosedY, .time = kSlideMs, .easing = platform::Easing::outQuad,
                                .onComplete = [&game, blockerSlot, after = std::move(after)](const platform::NodePtr& popup) {
                                    destroyBlocker(game, blockerSlot);
                                    popup->removeSelf();
                                    // Cleared only if the slot still holds this popup; otherwise a
                                    // popup opened meanwhile would lose its slot.
                                    if (game.itemPageGrp.group == popup) game.itemPageGrp = {};
                                    // Runs last, when the slot is already empty, so that it can
                                    // open the next popup.
                                    if (after) after(game);
                                }});
}

}  // namespace game
