/*
 * Turns the pages of figures on the main menu's road. turnMenuPage locks the menu, sends the old
 * figures off, moves newCharCount by ten and starts the new page's walk; arrive unlocks the menu
 * when that walk is over. The steps share newCharCount, the number of list entries before the
 * page: 0 is the first page, and a value below 0 means home. What differs between the kinds of
 * page comes from PageMember and pageList. menuCanClick stays false between the two halves, so a
 * page that is built must end in arrive.
 */
#include "game/stage/menu_pages.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/bar/action_bar.h"
#include "game/core/contains.h"
#include "game/core/shuffle.h"
#include "game/game.h"
#include "game/interface/speech_bubble.h"
#include "game/pages/final_page.h"
#include "game/pages/menu_prisoner_page.h"
#include "game/pages/page_parts.h"
#include "game/rules/logic/main_menu_rules.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "game/stage/create_char.h"
#include "game/figure/figure_speaker.h"
#include "game/stage/main_menu.h"
#include "game/stage/schedule.h"
#include "game/stage/walking.h"
#include "game/stage/figure_kit.h"
#include "platform/input.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr int kSlots = 10;
constexpr int kLastOffset = 90;  // ten pages at most
// Slot centres with their scatter run from x 16 to 295, so a shift by this width puts a figure off
// either side of the road.
constexpr double kRoadWidth = 320;
constexpr double kSlotPitch = 30;
constexpr double kStepMs = 75;
constexpr double kTallRoad = 420;
constexpr int kMinDepthGap = 10;

// How the three kinds of page differ.
struct PageMember {
    const char* header;   // the header's entries 1 and 2
    const char* music;    // restarted at every turn; none: unchanged
    bool hallOfFame;      // subtitle, never locked, clickable while walking, no hint
    bool special;         // one slot per entry, one goal needed, never a right arrow
};

const PageMember& member(MenuPageKind kind) {
    static const PageMember prisoners{"selectPrisoner", nullptr, false, false};
    static const PageMember special{"selectPrisoner", nullptr, false, true};
    static const PageMember hallOfFame{"completedPrisoner", "music_ending", true, false};
    switch (kind) {
    case MenuPageKind::prisoners: return prisoners;
    case MenuPageKind::special: return special;
    case MenuPageKind::hallOfFame: return hallOfFame;
    }
    return prisoners;
}

// The roster numbers the kind pages through.
OneList<int> pageList(Game& game, MenuPageKind kind) {
    switch (kind) {
    case MenuPageKind::prisoners: return game.table.newPrisonerArray;
    // The assignment also stores the one-entry list in the game table; its value is what is
    // returned.
    case MenuPageKind::special: return game.table.specialArray = {kSpecialPrisoner};
    case MenuPageKind::hallOfFame: {
        OneList<int> heads;
        // The list follows the order of the records, so a position in it is also the record's
        // position in history.prisoner. makePageFigure relies on that.
        for (const PrisonerRecord& record : game.history.prisoner) heads.push_back(record.head);
        return heads;
    }
    }
    return {};
}

int goalsNeeded(const PageMember& page, int offset) {
    if (page.hallOfFame) return 0;
    // Each further page of prisoners asks for one more goal: offset 0 needs none, offset 20 needs
    // 20 / 10 = 2.
    return page.special ? 1 : offset / kSlots;
}

int goalsCompleted(const Game& game) { return game.history.personalGoal.size(); }

bool playedBefore(const Game& game, int number) {
    return std::any_of(game.history.prisoner.begin(), game.history.prisoner.end(),
                       [number](const PrisonerRecord& r) { return r.head == number; });
}

void walkOff(Game& game, CharFigure& figure, double dx, double delayMs) {
    figure.walkFinishAction = "killMe";
    menuWalk(game, figure, {figure.x + dx, figure.y}, delayMs);
}

void sendOffGuards(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    // The list is cleared below, so the next turn stops here until guards are listed again.
    if (scene.guardCharArray.empty()) return;
    for (const CharFigurePtr& guard : scene.guardCharArray) {
        guard->canClick = false;
        walkOff(game, *guard, -kRoadWidth, 0);
    }
    scene.guardCharArray.clear();
    if (scene.menu->signBoardFix) game.runtime.frameListeners().remove(scene.menu->signBoardFix);
    scene.menu->signBoardFix = {};
}

void sendOffPage(Game& game, const std::string& whichDir) {
    SceneGrp& scene = game.sceneGrp;
    // The old page leaves in the direction the new one comes in: both move right on a left turn
    // and left on a right turn.
    const double dx = whichDir == "left" ? kRoadWidth : -kRoadWidth;
    for (const CharFigurePtr& figure : scene.menu->newGameCharArray) walkOff(game, *figure, dx, game.random.random(1, 100));
    scene.menu->newGameCharArray.clear();
}

// The bar's notice and the page's lock.
void showLock(Game& game, const PageMember& page, int offset) {
    SceneGrp& scene = game.sceneGrp;
    // Cleared first, so that the lock of the previous page does not carry over to an open one.
    scene.menu->prisonerLocked.reset();
    if (page.hallOfFame) {
        showActionNotice(game, game.texts.text("notice", "viewProfile"));
        return;
    }
    const int needed = goalsNeeded(page, offset);
    if (goalsCompleted(game) >= needed) {
        showActionNotice(game, game.texts.text("notice", "choosePrisoner"));
        return;
    }
    scene.menu->prisonerLocked = fill(game.texts.text("selectPrisoner", 4), placeholder::kNumber, needed);
    showActionNotice(game, fill(game.texts.text("notice", "needGoal"), placeholder::kNumber, needed));
    // The colour goes on the text that showActionNotice has just put up, so this has to follow the
    // call.
    if (const auto& notice = game.btmNavGrp.descriptionText) notice->fill = kRed;
}

void showPageHeader(Game& game, const PageMember& page, int offset) {
    // The range names the page's ten slots, however many entries there are: offset 10 gives "11 ~
    // 20" even with 13 entries.
    const std::string range = std::to_string(offset + 1) + " ~ " + std::to_string(offset + kSlots);
    setMenuHeader(game, game.texts.text(page.header, 1) + range, game.texts.text(page.header, 2));
    if (page.hallOfFame) showMenuSubtitle(game, game.texts.text(page.header, 3));
}

// Draws a y until it lies more than kMinDepthGap from the previous figure's, so that neighbours do
// not stand level. The loop can end because one previous value rules out at most 21 of the 50 or
// 90 depths; a smaller range or a larger gap must keep that true.
double drawDepth(Game& game, double previous) {
    const double bgY = game.sceneGrp.bgY;
    const int deepest = menuRoadY(game) >= kTallRoad ? 90 : 50;
    double y = 0;
    do y = bgY + game.random.random(1, deepest);
    while (std::abs(y - previous) <= kMinDepthGap);
    return y;
}

void tapPageFigure(Game& game, CharFigure& figure, bool hallOfFame) {
    if (hallOfFame) {
        createFinalPage(game, figure.charNum, std::nullopt);
        return;
    }
    closeDialogue(game, true);
    createMenuPrisonerPage(game, figure);
}

void arrive(Game& game, MenuPageKind kind);

CharFigurePtr makePageFigure(Game& game, const PageMember& page, int number, int position, int records,
                             double startX, double y) {
    // changeCloth is shared through the game table, so it is emptied before each figure and set
    // before createChar. Otherwise one figure's suit would still be set for the next.
    game.table.changeCloth.clear();
    const bool suit = page.hallOfFame
                          ? contains(game.history.prisoner[position].titles, std::string(kPersonalGoalTitle))
                          : playedBefore(game, number);
    if (suit) game.table.changeCloth = "lawyer";
    CharFigurePtr figure = createChar(game, CharWho::inmate(number), {.x = startX, .y = y});
    if (!figure) return nullptr;
    if (page.hallOfFame) {
        figure->historyNum = position;
        // With 23 records only position 23 gets the mark, and arrive then hides the right arrow on
        // its page.
        figure->lastMan = position >= records;
    }
    const bool hallOfFame = page.hallOfFame;
    // The listener holds a plain pointer, since a shared one stored with the figure would keep the
    // figure alive through itself. Clickability is read at the tap, not when the figure is made.
    figure->addTouchListener([&game, f = figure.get(), hallOfFame](platform::TouchEvent& event) {
        if (event.phase == platform::TouchPhase::ended && game.sceneGrp.allCharClickable)
            tapPageFigure(game, *f, hallOfFame);
        return true;
    });
    return figure;
}

// Lowest on screen first.
void insertByDepth(std::vector<CharFigurePtr>& list, const CharFigurePtr& figure) {
    const auto at =
        std::find_if(list.begin(), list.end(), [&](const CharFigurePtr& other) { return other->y <= figure->y; });
    // The list runs from large y to small: with 130 and 110 in it, 120 goes between them. An equal
    // y goes before the figure already there.
    list.insert(at, figure);
}

void makePageFigures(Game& game, MenuPageKind kind, const std::string& whichDir) {
    const PageMember& page = member(kind);
    SceneGrp& scene = game.sceneGrp;
    const OneList<int> list = pageList(game, kind);
    const int offset = scene.menu->newCharCount;
    const int slots = page.special ? list.size() : kSlots;
    const bool right = whichDir != "left";
    // Starting from bgY keeps the first figure more than ten below the road's upper edge too.
    double previousY = scene.bgY;
    CharFigurePtr carrier;
    for (int i = 1; i <= slots && offset + i <= list.size(); ++i) {
        // Slot 1 lands on x 16 to 25 and slot 10 on 286 to 295, so the slots never overlap.
        const double targetX = kSlotPitch * i + game.random.random(1, 10) - 15;
        const double y = drawDepth(game, previousY);
        previousY = y;
        const double startX = targetX + (right ? kRoadWidth : -kRoadWidth);
        CharFigurePtr figure = makePageFigure(game, page, list[offset + i], offset + i, list.size(), startX, y);
        if (!figure) continue;
        insertByDepth(scene.menu->newGameCharArray, figure);
        // The figure nearest the side the page comes from has the longest wait. On a right turn
        // slot 1 starts at once and slot 10 after 675 ms; on a left turn it is the reverse.
        menuWalk(game, *figure, {targetX, y}, (right ? i - 1 : kSlots - i) * kStepMs);
        // The carrier is the figure that sets off last, as its arrival ends the page's walk. That
        // is the last one made on a right turn and the first one made on a left turn.
        if (right || !carrier) carrier = figure;
    }
    game.table.changeCloth.clear();
    // Going backwards brings the smallest y to the front first and the largest last, so figures
    // lower on the screen cover those behind them.
    for (auto it = scene.menu->newGameCharArray.rbegin(); it != scene.menu->newGameCharArray.rend(); ++it) (*it)->toFront();
    // Without a figure no walk would ever finish, and the menu would stay locked, so the page
    // counts as arrived at once.
    if (!carrier) {
        arrive(game, kind);
        return;
    }
    carrier->walkFinishFunction = [kind](Game& g, CharFigure&) {
        if (g.sceneGrp.menu) arrive(g, kind);  // else the menu has gone while the page walked in
    };
}

void showHint(Game& game, const PageMember& page) {
    SceneGrp& scene = game.sceneGrp;
    // The bubble needs a speaker, and pick has nothing to choose from on an empty page.
    if (page.hallOfFame || scene.menu->newGameCharArray.empty()) return;
    const int offset = scene.menu->newCharCount;
    const int needed = goalsNeeded(page, offset);
    const int entry = arrivalHintEntry(goalsCompleted(game), needed, game.history.prisoner.size(), offset / kSlots,
                                       page.special);
    if (entry == 0) return;
    const CharFigurePtr speaker = pick(game.random, scene.menu->newGameCharArray);
    createDialogue(game, fill(game.texts.text("selectPrisoner", entry), placeholder::kNumber, needed),
                   figureSpeaker(*speaker));
}

bool lastRecordShown(const SceneGrp& scene) {
    return std::any_of(scene.menu->newGameCharArray.begin(), scene.menu->newGameCharArray.end(),
                       [](const CharFigurePtr& f) { return f->lastMan; });
}

void arrive(Game& game, MenuPageKind kind) {
    const PageMember& page = member(kind);
    SceneGrp& scene = game.sceneGrp;
    showHint(game, page);
    if (scene.b_walk_left) scene.b_walk_left->isVisible = true;
    if (scene.b_walk_right) {
        // The right arrow goes at offset 90, on the special page, or once the hall of fame shows
        // its last record.
        const bool lastPage = scene.menu->newCharCount >= kLastOffset || page.special ||
                              (page.hallOfFame && lastRecordShown(scene));
        scene.b_walk_right->isVisible = !lastPage;
    }
    scene.menu->menuCanClick = true;
    scene.allCharClickable = true;
}

}  // namespace

void removeMenuArrows(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    auto& transitions = game.runtime.transitions();
    // The arrows' transitions are cancelled while the arrows still exist, so that none goes on
    // with a removed arrow. The emptied pointers make the next turnMenuPage build new ones.
    transitions.cancel(scene.tranLeft);
    transitions.cancel(scene.tranRight);
    for (auto* arrow : {&scene.b_walk_left, &scene.b_walk_right}) {
        if (*arrow) (*arrow)->removeSelf();
        arrow->reset();
    }
}

void turnMenuPage(Game& game, MenuPageKind kind, const std::string& whichDir) {
    SceneGrp& scene = game.sceneGrp;
    // Drops a turn asked for while a page is still walking in; a second one would move
    // newCharCount before the first had settled.
    if (!scene.menu || !scene.menu->menuCanClick) return;
    const PageMember& page = member(kind);
    // The handler keeps the kind it was made with. Arrows left standing would go on turning the
    // old kind's pages, so removeMenuArrows has to run before another kind is opened.
    if (!scene.b_walk_left)
        menu_walkSign(game, menuRoadY(game), [kind](Game& g, WalkArrow& arrow) { turnMenuPage(g, kind, arrow.whichDir); });
    if (page.music) changeMusic(game, page.music);
    closeDialogue(game, true);
    playSound(game, "mouseUp");
    for (const auto& arrow : {scene.b_walk_left, scene.b_walk_right})
        if (arrow) arrow->isVisible = false;
    scene.menu->menuCanClick = false;
    sendOffGuards(game);
    sendOffPage(game, whichDir);
    // A right turn reaches the first page from -10, so that is the value newCharCount needs before
    // the pages open.
    scene.menu->newCharCount += whichDir == "left" ? -kSlots : kSlots;
    showLock(game, page, scene.menu->newCharCount);
    scene.allCharClickable = page.hallOfFame;
    deselectChar(game);
    // A left turn from offset 0 gives -10. The old figures are already walking off, and no header
    // or new page is made.
    if (scene.menu->newCharCount < 0) {
        showMainMenuHome(game);
        return;
    }
    showPageHeader(game, page, scene.menu->newCharCount);
    makePageFigures(game, kind, whichDir);
}

}  // namespace game
