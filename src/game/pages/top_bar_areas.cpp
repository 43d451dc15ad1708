/*
 * Lays two almost transparent rectangles on the top bar and adds a listener to the bar's own
 * picture. The character page and help handlers act when a touch ends, do nothing while a blocker
 * is up, and need either buttons in the bottom bar or a matching tutorial step. They return true
 * even when they refuse, so the touch counts as handled. The help picture stays in topNavGrp until
 * a release on its blocker removes it.
 */
#include "game/pages/top_bar_areas.h"

#include <array>

#include "game/core/contains.h"
#include "game/game.h"
#include "game/interface/blockers.h"
#include "game/pages/menu_page.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "game/pages/char_page.h"
#include "platform/image.h"
#include "platform/rect.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kAreaAlpha = 0.01;  // invisible but touchable
constexpr int kCharPageTutorial = 4;
constexpr std::array<int, 2> kHelpTutorials = {4, 6};
constexpr double kHelpWidth = 320;
constexpr double kHelpHeight = 150;
constexpr double kHelpBelowBar = 25;

// A null event counts as ended, which lets the tutorial open the help without a touch.
bool ended(const platform::TouchEvent* event) { return !event || event->phase == platform::TouchPhase::ended; }

bool barHasButtons(const Game& game) { return !game.btmNavGrp.buttonGrp.empty(); }

bool onCharPageArea(Game& game, const platform::TouchEvent& event) {
    if (!ended(&event) || anyBlocker(game)) return true;
    // With no tutorial running the comparison is true as well, so an empty bottom bar then blocks
    // the page.
    if (!barHasButtons(game) && game.data.tutorial != kCharPageTutorial) return true;
    playSound(game, "mouseUp");
    createCharPage(game, 1, "right");
    return true;
}

std::shared_ptr<platform::Rect> addArea(platform::Group& bar, double width, double height, platform::Color fill) {
    auto area = bar.insert(std::make_shared<platform::Rect>(width, height));
    area->fill = fill;
    area->alpha = kAreaAlpha;
    return area;
}

}  // namespace

void createTopBarAreas(Game& game) {
    TopNavGrp& top = game.topNavGrp;
    if (!top.group) return;
    top.createCharPage_area = addArea(*top.group, 320, 80, {1, 0, 0, 1});
    // Centred at -15 and 80 high, this area spans -55 to 25. The menu area starts at 25, so the
    // two meet without overlapping.
    top.createCharPage_area->y = -15;
    top.createCharPage_area->addTouchListener([&game](platform::TouchEvent& event) { return onCharPageArea(game, event); });
    top.menu_area = addArea(*top.group, 65, 30, {1, 1, 0, 1});
    top.menu_area->anchorX = 1;
    top.menu_area->anchorY = 0;
    top.menu_area->x = 160;
    top.menu_area->y = 25;
    top.menu_area->addTouchListener([&game](platform::TouchEvent& event) { return createMenuPage(game, &event); });
    if (top.topNav)
        top.topNav->addTouchListener([&game](platform::TouchEvent& event) { return tutorial_topNav_f(game, &event); });
}

bool tutorial_topNav_f(Game& game, const platform::TouchEvent* event) {
    if (!ended(event) || anyBlocker(game)) return true;
    // The tutorial value is tested before it is dereferenced, since it may be empty.
    if (!barHasButtons(game) && !(game.data.tutorial && contains(kHelpTutorials, *game.data.tutorial))) return true;
    playSound(game, "mouseUp");
    TopNavGrp& top = game.topNavGrp;
    top.tutorial_topNav = game.runtime.stage().insert(
        std::make_shared<platform::Image>(game.texts.picture("tutorial_topNav.png"), kHelpWidth, kHelpHeight));
    top.tutorial_topNav->x = kContentWidth / 2;
    top.tutorial_topNav->y = (top.group ? top.group->y : 0) + kHelpBelowBar;
    auto blocker = createInVisBlocker(game);
    blocker->onTouch = [&game](platform::TouchEvent& release) {
        // The press and any moves are consumed without closing, so the help stays until the finger
        // lifts.
        if (release.phase != platform::TouchPhase::ended) return true;
        if (auto help = game.topNavGrp.tutorial_topNav) help->removeSelf();
        game.topNavGrp.tutorial_topNav.reset();
        destroyInVisBlocker(game);
        return true;
    };
    return true;
}

}  // namespace game
