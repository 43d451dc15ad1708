/*
 * Registers the hall-of-fame list, one row for each record in the history, where a tap opens that
 * prisoner's final page. The list page asks for the count and the header and has fillRecordRow
 * fill the rows, so nothing is stored here and the list follows the history as it stands.
 */
#include "game/game.h"
#include "game/interface/head_photo.h"
#include "game/interface/command_button.h"
#include "game/pages/final_page.h"
#include "game/pages/list_page.h"
#include "game/pages/page_parts.h"
#include "game/pages/record_writer.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "platform/rect.h"

namespace game {

namespace {

constexpr double kRowHeight = 80;
constexpr double kTapSlop = 5;  // a drag this far scrolls the list instead

// The tap handler keeps the head alone, so it does not depend on the record read here, which is
// gone when the row is done.
void fillRecordRow(Game& game, ListRow& row, int index) {
    const RecordFields record = readRecord(game.history.prisoner[index]);
    auto button = createCommandButton(game, kHallOfFameList, [head = record.head](Game& g, const std::string&, const ButtonFields&) {
        // With a page open createFinalPage would turn that page and not open this prisoner.
        if (g.skillPageGrp) return;
        playSound(g, "mouseUp");
        createFinalPage(g, head, {});
    });
    button->pressSlop = kTapSlop;
    auto area = button->insert(std::make_shared<platform::Rect>(300, kRowHeight - 10));
    // Unseen but still touchable, so that the row reacts over 300 by 70 and not just on its photo
    // or text.
    area->alpha = 0;
    area->isHitTestable = true;
    row.insert(button);
    if (auto photo = createHeadPhoto(game, record.head, false)) {
        photo->x = -115;
        row.insert(photo);
    }
    auto name = addText(row, record.charStats.name, kMyFont2, 16, -75, -12);
    name->anchorX = 0;
    auto days = addText(row, daysText(game.texts, record.myDay), kMyFont, 12, -75, 14,
                        kDarkBrown);
    days->anchorX = 0;
    addHeading(game, row, record.endResult + ".png", 90, 0, 112, 50);
}

}  // namespace

void registerHallOfFameList(Game& game) {
    registerListKind(game, kHallOfFameList,
                     {.rowHeight = kRowHeight,
                      .count = [](Game& g) { return g.history.prisoner.size(); },
                      .header = [](Game& g, int) -> std::array<ListLine, 4> {
                          return {g.texts.text("completedPrisoner", 1) + std::to_string(g.history.prisoner.size()),
                                  g.texts.text("completedPrisoner", 2), "", ""};
                      },
                      .fillRow = fillRecordRow});
}

}  // namespace game
