/*
 * Runs the overlay of a phone call: a veil over the stage, the contact's portrait, a guard who can
 * join in, their speech bubbles and a text panel. openTalkingGrp has to come first; the functions
 * that speak or change panels look the overlay up through talkingGrp and do nothing when there is
 * none. Portraits, bubbles and panel are attached to the overlay, so removeTalkingGrp takes them
 * off the stage with it.
 */
#include "game/actions/talking_grp.h"

#include "game/core/identifiers.h"
#include "game/game.h"
#include "game/interface/icon_buttons.h"
#include "game/interface/speech_bubble.h"
#include "game/interface/touch_helpers.h"
#include "game/roll/description_panel.h"
#include "game/rules/tables/texts.h"
#include "platform/rect.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kVeilHeight = 800;
constexpr double kVeilAlpha = 150.0 / 255.0;
constexpr double kPortraitX = 40;
constexpr double kPortraitAbove = 50;
constexpr double kGuardRight = 120;
constexpr double kGuardBelow = 70;
constexpr double kPanelBelow = 75;
constexpr int kPortraitFrame = 3;
constexpr const char* kPhoneGuardPicture = "mrSlave";

std::string namePlate(const Game& game, const std::string& contact) {
    // In Chinese the name comes from the text table. Otherwise "gf" has a fixed name, and another
    // contact's key is itself the name shown.
    if (game.texts.chinese()) return game.texts.text("phoneCall", contact);
    if (contact == "gf") return std::string(fixed_text::kGirlFriend);
    return contact;
}

void removeBubble(std::shared_ptr<DialogueGrp>& bubble) {
    if (bubble) bubble->removeSelf();
    bubble.reset();
}

}  // namespace

// Null when no overlay is open, and also when the group held there is of another type.
std::shared_ptr<TalkingGrp> talkingGrp(Game& game) { return std::dynamic_pointer_cast<TalkingGrp>(game.talkingGrp); }

TalkingGrp& openTalkingGrp(Game& game, const std::string& contact) {
    // An earlier call is taken down first, so two overlays never stand on the stage together.
    removeTalkingGrp(game);
    auto overlay = std::make_shared<TalkingGrp>();
    overlay->contact = contact;
    // Goes in before the portrait so that it lies beneath it, and swallows touches meant for the
    // stage behind.
    auto veil = overlay->insert(std::make_shared<platform::Rect>(kContentWidth, kVeilHeight));
    veil->fill = {1, 1, 1, 1};
    veil->alpha = kVeilAlpha;
    veil->x = kContentWidth / 2;
    veil->y = kContentHeight / 2;
    veil->addTouchListener(swallowTouch);
    overlay->tempChar =
        createIconButton(game, contact, kPortraitX, kContentHeight / 2 - kPortraitAbove, overlay.get(), kPortraitFrame);
    game.runtime.stage().insert(overlay);
    game.talkingGrp = overlay;
    // The reference holds only until the overlay is removed; game.talkingGrp keeps it alive.
    return *overlay;
}

void removeTalkingGrp(Game& game) {
    if (game.talkingGrp) game.talkingGrp->removeSelf();
    game.talkingGrp.reset();
}

void contactSays(Game& game, const std::string& text, const std::string& colour) {
    const auto overlay = talkingGrp(game);
    if (!overlay) return;
    createDialogue(game, text,
                   {.node = overlay->tempChar, .name = namePlate(game, overlay->contact), .dialogueToSide = true},
                   {.colour = colour, .attachTo = overlay.get()});
}

void phoneGuardSays(Game& game, const std::string& text, const std::string& colour) {
    const auto overlay = talkingGrp(game);
    if (!overlay) return;
    // The guard's portrait is made with his first line and reused for later ones, until
    // removePhoneGuard drops it.
    if (!overlay->tempChar2)
        overlay->tempChar2 = createIconButton(game, kPhoneGuardPicture, kContentWidth / 2 + kGuardRight,
                                              kContentHeight / 2 + kGuardBelow, overlay.get(), kPortraitFrame);
    createDialogue(game, text,
                   {.node = overlay->tempChar2, .name = std::string(fixed_text::kMrSlave), .dialogueToSide = true},
                   {.colour = colour, .attachTo = overlay.get(), .second = true});
}

void removePhoneGuard(Game& game) {
    const auto overlay = talkingGrp(game);
    if (!overlay) return;
    if (overlay->tempChar2) overlay->tempChar2->removeSelf();
    overlay->tempChar2.reset();
    // His bubble is a separate object from his portrait and has to be removed as well.
    removeBubble(overlay->dialogueGrp2);
}

void showCallPanel(Game& game, CallPanel kind, const std::string& text, const std::string& colour) {
    const auto overlay = talkingGrp(game);
    if (!overlay) return;
    // The former panel goes first, since tipsGrp can hold only one and the old one would stay on
    // screen.
    removeSidePanel(overlay->tipsGrp);
    overlay->tipsGrp = createDescriptionGrp(
        game, {.titlePicture = game.texts.picture(kind == CallPanel::tips ? "t_tips.png" : "t_description.png"),
               .position = kPanelBelow,
               .text = text,
               .parent = overlay.get(),
               .colour = colour});
}

void removeCallPanel(Game& game) {
    if (const auto overlay = talkingGrp(game)) removeSidePanel(overlay->tipsGrp);
}

}  // namespace game
