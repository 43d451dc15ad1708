/*
 * Creates the icon controls of list rows and reopens the current list. addDispatchedControl builds
 * on addRowControl, adding the dispatcher's handler, a fixed drag limit and the fields.
 */
#include "game/pages/list_rows.h"

#include <limits>

#include "game/bar/dispatcher.h"
#include "game/game.h"
#include "game/interface/button_pulse.h"
#include "game/interface/icon_buttons.h"
#include "game/pages/list_page.h"

namespace game {

namespace {

constexpr int kControlFrame = 4;

}  // namespace

CommandButtonPtr addRowControl(Game& game, ListRow& row, const std::string& icon, int frame, double x, double y,
                               ButtonHandler handler, std::optional<double> slop) {
    CommandButtonPtr button = createIconButton(game, icon, x, y, &row, frame);
    button->handler = std::move(handler);
    // No slop becomes an infinite limit, so no drag is long enough to go to the list.
    button->pressSlop = slop.value_or(std::numeric_limits<double>::infinity());
    button->beforePress = [&game](platform::TouchEvent& event) { return buttonPulse_f(game, event); };
    return button;
}

CommandButtonPtr addDispatchedControl(Game& game, ListRow& row, const std::string& icon, double x, double y,
                                      ButtonFields fields) {
    CommandButtonPtr button = addRowControl(game, row, icon, kControlFrame, x, y, actionButton_f, kPressSlop);
    button->fields = std::move(fields);
    return button;
}

void reopenList(Game& game) {
    // Copied, because createListGrp takes the name by reference and replaces the open list while
    // it may still read it.
    const ListScroll list = game.listScroll;
    createListGrp(game, list.whichList, list.whichGang);
}

}  // namespace game
