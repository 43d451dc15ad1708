#pragma once
// The pages' singletons: the open full-screen page and, during a page turn,
// the outgoing one; the small popup slot of the menus; the back key's chains.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/one_list.h"
#include "game/core/pulsing.h"
#include "platform/image.h"
#include "platform/handle.h"
#include "platform/input.h"
#include "platform/native.h"
#include "platform/node.h"
#include "platform/rect.h"
#include "platform/color.h"
#include "platform/text.h"

namespace game {

class Game;

// A control of a page: its picture and its press handler, which the back key
// calls with no event; it can pulse when touched.
class PageControl : public platform::Image, public Pulsing {
public:
    using Image::Image;
    std::function<bool(const platform::TouchEvent*)> my_f;
};

// What a screen keeps for the whole visit and hands to each new page of a turn.
struct PageCarry {
    int whichChar = 0;            // the final page's prisoner
    OneList<int> deadList;        // the final page's victims, copied at the opening
    int VictimNum = 0;            // victim pages
    bool unsaved = false;         // the final page's record could not be written
    platform::NodeWatch myChar;   // the prisoner selection page's figure
    OneList<int> myFriendArray;   // the character page's friends and enemies, fixed at the opening
    OneList<int> myEnemyArray;
    int friendNum = 1;            // their pages
    int enemyNum = 1;
};

// One full-screen page on its paper.
class PageGroup : public platform::Group {
public:
    std::shared_ptr<platform::Rect> blocker;  // the backdrop, on the stage behind the page
    std::shared_ptr<PageControl> b_no;
    std::shared_ptr<PageControl> b_right;
    std::shared_ptr<PageControl> b_left;
    std::shared_ptr<PageControl> b_select;
    int currentNum = 1;
    platform::NodeWatch popUp;     // a popup opened over the page
    bool toRecreateButton = false; // closing lays out the location's row again
    std::vector<platform::NodeWatch> barArray;  // stat bars that blink past their mark
    PageCarry carry;
};

// The small popup of the menuPage slot: the in-game menu, its quit question,
// the language page (and the crafting confirmation).
class MenuPopup : public platform::Group {
public:
    std::shared_ptr<platform::Rect> blocker;  // the backdrop, on the stage behind the popup
    bool canClick = false;
    std::shared_ptr<PageControl> b_no;
    bool isQuit = false;    // reopen as the quit question, or as the confirmation of myLan
    bool isRemake = false;  // reopen as the plain menu or the language list
    std::string myLan;      // the language code to confirm
};

// One row of a list, on its paper.
class ListRow : public platform::Group {
public:
    std::shared_ptr<platform::Text> tempAmount_t;   // the count of shop and inventory rows
    std::shared_ptr<platform::Group> tempBuy;       // the action control of shop, steal and inventory rows
    std::shared_ptr<platform::Group> myIconsGrp;    // the icons of quest and recipe rows
};

// The open list's rows; the header is the roll panel's slot (rollDiceGrp,
// marked isList) and the scroll area its listScrollView, absent while no list is open.
struct ListScroll {
    std::string whichList;
    int whichGang = 0;
    OneList<std::shared_ptr<ListRow>> myItemArray;
    double recordY = 0;   // the centre of the last row placed
    double recordY2 = 0;  // half the height of the first row
};

// One line of a list's header: "" hides it.
struct ListLine {
    ListLine() = default;
    ListLine(std::string shown) : text(std::move(shown)) {}
    ListLine(const char* shown) : text(shown) {}
    ListLine(std::string shown, platform::Color tint, bool blinking = false)
        : text(std::move(shown)), colour(tint), blinks(blinking) {}
    std::string text;
    std::optional<platform::Color> colour;  // none: black
    bool blinks = false;                     // the header's blink step shows and hides it
    double widthScale = 1;                   // drawn narrower (still squeezed to fit)
};

// One kind of list: its rows and header lines, registered by name.
struct ListKind {
    double rowHeight = 80;
    double shift = 0;  // added to the place of every row after the first
    std::string paper = "paper_list.png";  // behind each row, as high as the row
    double paperWidth = 310;
    // Runs first at every opening, before the header and the rows (reorders, builds a board).
    std::function<void(Game&, int whichGang)> prepare;
    std::function<int(Game&)> count;
    // The title and the three lines under it.
    std::function<std::array<ListLine, 4>(Game&, int whichGang)> header;
    // Draws row `index` (1-based) on its paper.
    std::function<void(Game&, ListRow& row, int index)> fillRow;
};

// The places of the back key's chain in a game, the first tried first.
enum class InGameBack {
    alert,            // an open native alert
    tutorialOverlay,  // a tutorial overlay: the key does nothing
    outcomePanel,
    menuPopup,        // the menuPage slot
    itemPopup,        // the itemPageGrp slot
    missionPopup,     // the escape map's mission popup
    parolePage,
    fullScreenPage,   // skillPageGrp
    actionBar,        // a back or continue button of the bar
    otherwise,        // the in-game menu
};

// The places of the chain on the main menu.
enum class MainMenuBack {
    menuPopup,       // the language page
    popupOverPage,   // the itemPageGrp slot over a page
    fullScreenPage,  // skillPageGrp
    alert,
    walkArrow,       // the page's left arrow
    otherwise,       // the question whether to leave the game
};

struct BackKeyEntry {
    std::string name;                    // registering again under this name replaces the entry
    std::function<bool(Game&)> applies;  // this case holds: its popup or page is open
    std::function<void(Game&)> press;    // what the key does then; none: nothing
    bool waitsForBlockers = true;        // does nothing while a blocker is up
};

struct BackKeyChains {
    std::vector<std::pair<InGameBack, BackKeyEntry>> inGame;        // in place order
    std::vector<std::pair<MainMenuBack, BackKeyEntry>> mainMenu;
    platform::KeyListenerHandle listener;
};

struct PagesState {
    std::shared_ptr<PageGroup> skillPageGrp;
    std::shared_ptr<PageGroup> skillPageGrp2;  // the outgoing page while a turn runs
    std::shared_ptr<PageGroup> parolePageGrp;  // the parole hearing's result page while it is open
    std::shared_ptr<MenuPopup> menuPage;
    platform::AlertHandle alertPop;  // the open alert the back key may cancel, or none
    BackKeyChains backKeys;
    ListScroll listScroll;
    std::map<std::string, ListKind> listKinds;
};

}  // namespace game
