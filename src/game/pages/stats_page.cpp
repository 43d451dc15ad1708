#include "game/pages/stats_page.h"

#include <array>

#include "game/core/contains.h"
#include "game/game.h"
#include "game/interface/blockers.h"
#include "game/interface/multi_line_text.h"
#include "game/pages/page_parts.h"
#include "game/shell/sounds.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr std::array<const char*, 5> kReelStats = {"str", "agi", "int", "cha", "luck"};
constexpr double kCentreX = kContentWidth / 2;
constexpr double kCentreY = kContentHeight / 2;
constexpr double kSlideMs = 500;
constexpr double kFadeOutMs = 400;
constexpr double kOpenFromY = 650;
constexpr double kClosedY = 550;
constexpr int kTrainingStepWaiting = 3;

// The roll tutorials move on once the popup has gone.
void moveTutorialsOn(Game& game) {
    auto& step = game.data.tutorialRoll;
    if (game.hooks.tutorialGrpShown(game) && step == kTrainingStepWaiting) {
        step = kTrainingStepWaiting + 1;
        game.hooks.createTutorialRoll_f(game);
    } else if (game.hooks.removeTutorialGrp2(game) && game.data.tutorialRoll2) {
        ++*game.data.tutorialRoll2;
    }
}

void closeStatsPage(Game& game) {
    ItemPageGrp& slot = game.itemPageGrp;
    if (!slot.group || !slot.canClick) return;
    playSound(game, "pageFlip");
    createBlocker(game, "noColor");
    slot.canClick = false;
    auto& transitions = game.runtime.transitions();
    transitions.to(slot.blocker, {.alpha = 0, .time = kFadeOutMs, .easing = platform::Easing::outQuad,
                                  .onComplete = [](const platform::NodePtr& backdrop) { backdrop->removeSelf(); }});
    transitions.to(slot.group, {.y = kClosedY, .time = kSlideMs, .easing = platform::Easing::outQuad,
                                .onComplete = [&game](const platform::NodePtr& popup) {
                                    destroyBlocker(game);
                                    popup->removeSelf();
                                    if (game.itemPageGrp.group == popup) game.itemPageGrp = {};
                                    moveTutorialsOn(game);
                                }});
}

}  // namespace

std::string statsPageText(const Game& game, const std::string& stat, int low, const std::string& who) {
    const std::string reels = game.texts.text("myDialogue", "slotMachine") + " ";
    if (contains(kReelStats, stat))
        return who + " " + game.texts.text("stats", stat) + ": " + std::to_string(low) + "\n" + reels;
    if (stat == "bribe") return game.texts.text("myDialogue", "bribe") + "\n" + reels;
    return who + " has ";
}

void createStatsPage(Game& game, const std::string& stat, int low, int high, const std::string& who) {
    ItemPageGrp& slot = game.itemPageGrp;
    if (slot.group) slot.group->removeSelf();
    if (slot.blocker) slot.blocker->removeSelf();
    auto& stage = game.runtime.stage();
    slot.blocker = stage.insert(std::make_shared<platform::Rect>(kContentWidth, 800));
    slot.blocker->x = kCentreX;
    slot.blocker->y = kCentreY;
    slot.blocker->fill = {0, 0, 0, 100.0 / 255};
    slot.blocker->alpha = 0;
    slot.blocker->isHitTestable = true;
    slot.blocker->addTouchListener([&game](platform::TouchEvent& event) {
        if (event.phase == platform::TouchPhase::ended) closeStatsPage(game);
        return true;
    });
    slot.group = stage.insert(std::make_shared<platform::Group>());
    slot.canClick = true;
    auto& popup = *slot.group;
    addPicture(popup, "paper_mission2.png", 256, 150, kCentreX, kCentreY);
    addHeading(game, popup, "t_" + stat + ".png", kCentreX, kCentreY - 55, 75, 25);
    auto text = createMultiLineText(game, {.text = statsPageText(game, stat, low, who), .font = kMyFont,
                                           .fontSize = 14, .width = 240, .x = kCentreX, .y = kCentreY - 15,
                                           .textColor = kBlack, .displayGrp = &popup});
    if (auto first = text->child(0)) first->fill = kGreen;
    addText(popup, std::to_string(low) + " ~ " + std::to_string(high), kMyFont2, 22, kCentreX, kCentreY + 30, kBlue);

    popup.y = kOpenFromY;
    createBlocker(game, "noColor");
    auto& transitions = game.runtime.transitions();
    transitions.to(slot.group, {.y = 0, .time = kSlideMs, .easing = platform::Easing::outQuad,
                                .onComplete = [&game](const platform::NodePtr&) { destroyBlocker(game); }});
    transitions.to(slot.blocker, {.alpha = 1, .time = kSlideMs, .easing = platform::Easing::outQuad});
}

}  // namespace game
