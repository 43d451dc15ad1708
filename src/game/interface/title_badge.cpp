/*
 * Draws title badges and the popup that explains one. A tap on a touchable badge leads to
 * createTitleDescription, which fills game.itemPageGrp with a backdrop and a popup and slides the
 * popup in. A tap on the backdrop leads to closeTitleDescription, which slides it out and empties
 * the slot. The slot's canClick says whether closing may start, and a "noColor" blocker is created
 * before each slide and destroyed when it completes.
 */
#include "game/interface/title_badge.h"

#include "game/game.h"
#include "game/interface/blockers.h"
#include "game/interface/multi_line_text.h"
#include "game/rules/tables/texts.h"
#include "game/shell/layout.h"
#include "game/shell/sounds.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/rect.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kBadgeSize = 80;
constexpr double kCentreX = kContentWidth / 2;
constexpr double kCentreY = kContentHeight / 2;
constexpr double kSlideMs = 500;
constexpr double kFadeOutMs = 400;
constexpr double kStartY = 650;
constexpr double kGoneY = 550;
const platform::Color kBackdropColour{0, 0, 0, 100.0 / 255};

void closeTitleDescription(Game& game) {
    ItemPageGrp& slot = game.itemPageGrp;
    // canClick is cleared at the end of this function, so a further tap during the slide neither
    // starts a second close nor creates another blocker.
    if (!slot.canClick || !slot.group) return;
    playSound(game, "mouseUp");
    createBlocker(game, "noColor");
    auto& transitions = game.runtime.transitions();
    const auto popup = slot.group;
    transitions.to(popup, {.y = kGoneY,
                           .time = kSlideMs,
                           .easing = platform::Easing::outQuad,
                           .onComplete = [&game](const platform::NodePtr& gone) {
                               destroyBlocker(game);
                               gone->removeSelf();
                               // The slot is emptied only if it still holds this popup; a
                               // description opened in the meantime keeps its own entries.
                               if (game.itemPageGrp.group == gone) game.itemPageGrp = {};
                           }});
    // The backdrop is gone after 400 ms, before the popup's 500 ms slide ends and empties the
    // slot.
    transitions.to(slot.blocker, {.alpha = 0,
                                  .time = kFadeOutMs,
                                  .easing = platform::Easing::outQuad,
                                  .onComplete = [](const platform::NodePtr& backdrop) { backdrop->removeSelf(); }});
    slot.canClick = false;
}

void addPicture(platform::Group& group, const std::string& name, double width, double height, double x, double y) {
    auto picture = group.insert(std::make_shared<platform::Image>(name, width, height));
    picture->x = x;
    picture->y = y;
}

}  // namespace

std::shared_ptr<TitleBadge> createTitles(Game& game, const std::string& title, double x, double y,
                                         platform::Group& parent, bool touchable, bool noFrame) {
    auto badge = parent.insert(std::make_shared<TitleBadge>());
    if (!noFrame) addPicture(*badge, "b_btm7.png", kBadgeSize, kBadgeSize, 0, 0);
    // The picture's name goes through game.texts, so the title's lettering can differ by language,
    // while the frame is the same for all.
    addPicture(*badge, game.texts.picture(title + ".png"), kBadgeSize, kBadgeSize, 0, 0);
    badge->x = x;
    badge->y = y;
    if (touchable) {
        // Capturing the shared_ptr instead would make the badge keep itself alive through its own
        // listener.
        TitleBadge* self = badge.get();  // the listener is owned by the badge
        badge->addTouchListener([&game, self](platform::TouchEvent& event) {
            if (event.phase == platform::TouchPhase::ended) {
                playSound(game, "mouseUp");
                createTitleDescription(game, self->whichButton, self->whichText);
            }
            return true;
        });
    }
    // Read by the listener at the time of the tap, so setting them after adding it is fine. The
    // bare title is stored, not the picture's name, because createTitles builds that name from it
    // again for the popup.
    badge->whichButton = title;
    badge->whichText = game.texts.titleDescription(title);
    return badge;
}

void createTitleDescription(Game& game, const std::string& title, const std::string& text) {
    ItemPageGrp& slot = game.itemPageGrp;
    // Nodes of an earlier description have to leave the stage before the slot is overwritten, or
    // they would stay on screen with nothing here referring to them.
    if (slot.group) slot.group->removeSelf();
    if (slot.blocker) slot.blocker->removeSelf();
    auto& stage = game.runtime.stage();

    // Inserted before the popup, so it is drawn behind it.
    slot.blocker = stage.insert(std::make_shared<platform::Rect>(kContentWidth, 800));
    slot.blocker->fill = kBackdropColour;
    slot.blocker->x = kCentreX;
    slot.blocker->y = kCentreY;
    slot.blocker->alpha = 0;
    slot.blocker->isHitTestable = true;
    slot.blocker->addTouchListener([&game](platform::TouchEvent& event) {
        if (event.phase == platform::TouchPhase::ended) closeTitleDescription(game);
        return true;
    });

    slot.group = stage.insert(std::make_shared<platform::Group>());
    auto& popup = *slot.group;
    addPicture(popup, "paper_small.png", 155, 70, kCentreX, kCentreY - 50);
    addPicture(popup, game.texts.picture("t_nickNames.png"), 175, 35, kCentreX, kCentreY - 50);
    auto paper = popup.insert(std::make_shared<platform::Image>("paper_mission1.png", kContentWidth, 100));
    paper->x = kCentreX;
    paper->y = kCentreY;
    paper->yScale = 0.8;
    // Made untouchable, so the badge inside the popup does not open the description again.
    auto badge = createTitles(game, title, kCentreX - 100, kCentreY, popup, false);
    badge->xScale = badge->yScale = 0.9;
    createMultiLineText(game, {.text = text,
                               .font = kMyFont,
                               .fontSize = 13,
                               .width = 195,
                               .x = kCentreX + 50,
                               .y = kCentreY,
                               .textColor = platform::Color{0, 0, 0, 1},
                               .displayGrp = &popup});
    // Already true while the popup slides in; the blocker created below covers that time.
    slot.canClick = true;

    // The children stand at their final screen positions, so the group's y is purely the slide's
    // offset: 650 below at first, in place at 0.
    popup.y = kStartY;
    createBlocker(game, "noColor");
    auto& transitions = game.runtime.transitions();
    transitions.to(slot.group, {.y = 0,
                                .time = kSlideMs,
                                .easing = platform::Easing::outQuad,
                                .onComplete = [&game](const platform::NodePtr&) { destroyBlocker(game); }});
    transitions.to(slot.blocker, {.alpha = 1, .time = kSlideMs, .easing = platform::Easing::outQuad});
}

}  // namespace game
