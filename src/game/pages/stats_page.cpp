/*
 * Builds a paper popup from a stat's heading picture, a block of text and a blue roll range, then
 * hands the finished group to the item slot popup together with the callback for closing it. The
 * wording comes from statsPageText, which builds no display objects.
 */
#include "game/pages/stats_page.h"

#include <array>

#include "game/core/contains.h"
#include "game/game.h"
#include "game/interface/blockers.h"
#include "game/interface/multi_line_text.h"
#include "game/pages/item_slot_popup.h"
#include "game/pages/page_parts.h"
#include "game/pages/popup_tutorials.h"
#include "game/rules/tables/texts.h"

namespace game {

namespace {

constexpr std::array<const char*, 5> kReelStats = {"str", "agi", "int", "cha", "luck"};
constexpr double kCentreX = kContentWidth / 2;
constexpr double kCentreY = kContentHeight / 2;
constexpr int kTrainingStepWaiting = 3;

// The tutorial step goes in as a callback, so closeItemSlotPopup decides when it runs.
void closeStatsPage(Game& game) {
    closeItemSlotPopup(game, kMainBlocker,
                       [](Game& game) { popupClosedTutorials(game, kTrainingStepWaiting); });
}

}  // namespace

// For "str" with low 3 and who "You", the result is "You", the stat's label and ": 3", then the
// reel text on a new line. "bribe" leaves out both owner and number, and an unlisted stat gives
// just "You has ".
std::string statsPageText(const Game& game, const std::string& stat, int low, const std::string& who) {
    const std::string reels = game.texts.text("myDialogue", "slotMachine") + " ";
    if (contains(kReelStats, stat))
        return who + " " + game.texts.text("stats", stat) + ": " + std::to_string(low) + "\n" + reels;
    if (stat == "bribe") return game.texts.text("myDialogue", "bribe") + "\n" + reels;
    return who + " has ";
}

void createStatsPage(Game& game, const std::string& stat, int low, int high, const std::string& who) {
    auto group = std::make_shared<platform::Group>();
    auto& popup = *group;
    addPicture(popup, "paper_mission2.png", 256, 150, kCentreX, kCentreY);
    // The stat key is part of the file name: "agi" needs a picture called t_agi.png.
    addHeading(game, popup, "t_" + stat + ".png", kCentreX, kCentreY - 55, 75, 25);
    auto text = createMultiLineText(game, {.text = statsPageText(game, stat, low, who), .font = kMyFont,
                                           .fontSize = 14, .width = 240, .x = kCentreX, .y = kCentreY - 15,
                                           .textColor = kBlack, .displayGrp = &popup});
    if (auto first = text->child(0)) first->fill = kGreen;
    addText(popup, std::to_string(low) + " ~ " + std::to_string(high), kMyFont2, 22, kCentreX, kCentreY + 30, kBlue);

    openItemSlotPopup(game, group, {.onTap = closeStatsPage});
}

}  // namespace game
