// The main menu: a road on which six staff members walk in, each holding a
// sign board that starts what it names.
#include <array>

#include "game/game.h"
#include "game/bar/action_bar.h"
#include "game/interface/speech_bubble.h"
#include "game/pages/credits_page.h"
#include "game/pages/language_page.h"
#include "game/pages/titles_page.h"
#include "game/rules/logic/main_menu_rules.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "game/shell/storage.h"
#include "game/stage/create_char.h"
#include "game/figure/figure_speaker.h"
#include "game/stage/game_start.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"
#include "game/stage/main_menu.h"
#include "game/stage/menu_pages.h"
#include "game/stage/walking.h"
#include "platform/input.h"
#include "platform/runtime.h"

namespace game {

namespace {

// Guards are created at their final spots and then moved this far left, so the one meant for x 50
// starts at -270.
constexpr double kEntranceDistance = 320;
constexpr double kBoardRise = 15;
constexpr double kRoadAboveBottom = 80;
constexpr double kHomeSqueeze = 0.85;

using GuardTap = void (*)(Game&, CharFigure&);

// One member of the menu's cast. The functions below count positions from 1, so position 6 is
// element 5 of kSignGuards; staffSlot is a separate number, 10 for that same guard.
struct SignGuard {
    int staffSlot;
    const char* board;
    // The handler in the normal case; tapOf may put a "nothing there" answer in its place.
    GuardTap tap;
    double x;
    double depth;  // below bgY
    const char* whichDir;
    // Wait before the guard starts walking. The credits guard has 0 and leaves at once, the
    // new-game guard follows after 500 ms.
    double setOffMs;
};

void sayMenuLine(Game& game, CharFigure& guard, int entry) {
    createDialogue(game, game.texts.text("menuPage", entry), figureSpeaker(guard));
}

void newGameTap(Game& game, CharFigure& guard) { turnPrisonerPage(game, guard.whichDir); }
void specialTap(Game& game, CharFigure& guard) { turnSpecialPage(game, guard.whichDir); }
void historyTap(Game& game, CharFigure& guard) { turnHistoryPage(game, guard.whichDir); }
void nickNamesTap(Game& game, CharFigure&) {
    playSound(game, "mouseUp");
    createtitlesPage(game);
}
void creditsTap(Game& game, CharFigure&) {
    playSound(game, "mouseUp");
    createCreditsPage(game);
}
void continueTap(Game& game, CharFigure&) {
    playSound(game, "mouseUp");
    startGame(game, true);
}
void noSaveTap(Game& game, CharFigure& guard) {
    playSound(game, "mouseUp");
    sayMenuLine(game, guard, 3);
}
void noRecordTap(Game& game, CharFigure& guard) {
    playSound(game, "mouseUp");
    sayMenuLine(game, guard, 4);
}

// In the order of guardCharArray; the load-game and history handlers are
// chosen when the home state is built.
const std::array<SignGuard, 6> kSignGuards = {{
    {1, "signBoard_newGame.png", newGameTap, 50, 75, "right", 500},
    {2, "signBoard_loadGame.png", continueTap, 140, 65, "", 300},
    {4, "signBoard_history.png", historyTap, 200, 30, "right", 200},
    {3, "signBoard_nickNames.png", nickNamesTap, 275, 1, "", 100},
    {6, "signBoard_credits.png", creditsTap, 270, 75, "", 0},
    {10, "signBoard_special.png", specialTap, 80, 5, "right", 400},
}};

// Checks the save file and the history when the guard is made, not when he is tapped, so a save
// that appears later changes the tap only after showMainMenuHome has rebuilt the guards.
GuardTap tapOf(Game& game, int position) {
    if (position == kLoadGameGuard && !checkGotSave(game, kDataFile)) return noSaveTap;
    if (position == kHistoryGuard && game.history.prisoner.empty()) return noRecordTap;
    return kSignGuards[static_cast<std::size_t>(position - 1)].tap;
}

// The listener refers to the guard it is attached to, but looks the menu up at each touch because
// the scene may have lost it by then. A tap counts on release, and only once showArrivalNotice has
// set menuCanClick.
void attachGuardTap(Game& game, CharFigure& guard, GuardTap tap) {
    guard.addTouchListener([&game, &guard, tap](platform::TouchEvent& event) {
        const MainMenuScene* menu = game.sceneGrp.menu.get();
        if (event.phase == platform::TouchPhase::ended && guard.canClick && menu && menu->menuCanClick) tap(game, guard);
        return true;
    });
}

// Needs scene.menu, since the board is also listed there for signBoardFix. The body is raised
// first and the head after it, which leaves the head in front of the board; the other way round
// the body group would cover the head.
void holdBoard(Game& game, CharFigure& guard, const std::string& board) {
    auto picture = guard.bodyGrp->insert(std::make_shared<platform::Image>(game.texts.picture(board), 80, 55));
    picture->y = -kBoardRise;
    guard.bodyGrp->toFront();
    guard.head->toFront();
    guard.mySignBoard = picture;
    game.sceneGrp.menu->boardArray.push_back(picture);
}

void makeGuard(Game& game, int position) {
    SceneGrp& scene = game.sceneGrp;
    const SignGuard& sign = kSignGuards[static_cast<std::size_t>(position - 1)];
    // The guard is placed where he will end up; walkIn later reads this position as his
    // destination.
    CharFigurePtr guard =
        createChar(game, CharWho::staff(sign.staffSlot), {.x = sign.x, .y = scene.bgY + sign.depth, .facing = "right"});
    if (!guard) return;
    holdBoard(game, *guard, sign.board);
    guard->whichDir = sign.whichDir;
    attachGuardTap(game, *guard, tapOf(game, position));
    scene.guardCharArray.push_back(guard);
}

// Boards read left to right whichever way their guards face.
void signBoardFix(Game& game) {
    // Runs from a frame listener, so it has to cope with a scene that has no menu.
    if (!game.sceneGrp.menu) return;
    for (const auto& board : game.sceneGrp.menu->boardArray) {
        if (board->isRemoved()) continue;
        // holdBoard put the board into the body group, so the guard whose xScale shows the facing
        // is two levels up.
        const platform::Group* body = board->parent();
        const platform::Group* guard = body ? body->parent() : nullptr;
        // Two mirrorings cancel out: under a guard at -1 a board at 1 is set to -1, and -1 times
        // -1 shows the text the right way round. When the guard turns back, the board returns to
        // 1.
        const bool facingLeft = guard && guard->xScale <= -1;
        if (facingLeft && board->xScale >= 1) board->xScale = -1;
        else if (!facingLeft && board->xScale <= -1) board->xScale = 1;
    }
}

// Called when the credits guard ends his walk. It compares the stored version and reminder before
// changing them, shows at most one notice, and then opens the menu for taps.
void showArrivalNotice(Game& game) {
    HistoryData& history = game.history;
    const MenuNotice notice = arrivalNotice(checkGotSave(game, kHistoryFile), history.version, kGameVersion,
                                            history.personalGoal.size(), history.rateItReminder);
    if (notice == MenuNotice::newVersion) {
        const std::string line = fill(game.texts.text("menuPage", 5), placeholder::kNumber, kGameVersion);
        menuGuardSays(game, kNewGameGuard, line, "blue");
        history.rateItReminder = 1;
    } else if (notice == MenuNotice::rateIt) {
        menuGuardSays(game, kNickNamesGuard, game.texts.text("menuPage", 6), "");
    }
    // Stored after arrivalNotice has compared it; written any earlier, the stored and current
    // versions would match and a new version would go unnoticed.
    history.version = kGameVersion;
    game.sceneGrp.menu->menuCanClick = true;
}

// Takes the guard's present position as the goal before shifting him. The finish function is set
// before menuWalk because a delay of 0 starts the walk inside that call.
void walkIn(Game& game, CharFigure& guard, double setOffMs, bool first) {
    const WalkPoint place{guard.x, guard.y};
    guard.x -= kEntranceDistance;
    if (first) guard.walkFinishFunction = [](Game& g, CharFigure&) { showArrivalNotice(g); };
    menuWalk(game, guard, place, setOffMs);
}

void buildMainMenu(Game& game) {
    game.roster.setWardenLedAway(false);
    game.table.newPrisonerArray = newPrisonerOrder(game.roster.allPrisoners);
    game.table.clearEscape();
    createMainMenuHeader(game);
    SceneGrp& scene = game.sceneGrp;
    // Must exist before showMainMenuHome, which writes through scene.menu without checking it.
    scene.menu = std::make_unique<MainMenuScene>();
    scene.skillButtonArrays = {};
    showActionButtons(game, scene.skillButtonArrays);
    setLocationName(game, "mainMenu");
    putBackground(game, "bg_mainMenu.png");
    auto road = scene.layer->insert(1, std::make_shared<platform::Image>("road.png", kContentWidth, 100));
    road->x = kContentWidth / 2;
    road->y = menuRoadY(game);
    showMainMenuHome(game);
    if (!checkGotSave(game, kLanguageFile)) {
        // Written before the page opens, so the file's absence triggers the language page on the
        // first visit and not again while the file remains.
        saveJsonFile(game, kLanguageFile, game.language);
        createLanguagePage(game);
    }
}

}  // namespace

// Sends a figure to one point. A delay of 0 or less walks at once; otherwise a timer does it a
// single time, holding a weak pointer so that a figure gone by then is simply skipped.
void menuWalk(Game& game, CharFigure& figure, WalkPoint to, double delayMs) {
    figure.doubleSpd = figure.tripleSpd = true;
    figure.destinationArray = {to};
    if (delayMs <= 0) {
        walkToDestination(game, figure, true);
        return;
    }
    const auto self = std::static_pointer_cast<CharFigure>(figure.shared_from_this());
    std::weak_ptr<CharFigure> walker = self;
    game.runtime.timers().after(
        delayMs,
        [&game, walker] {
            if (const auto f = walker.lock()) walkToDestination(game, *f, true);
        },
        1, self);
}

double menuRoadY(const Game& game) { return bottomLine(game) + 100 - kRoadAboveBottom; }

// Builds the home state from scratch: old lists emptied, guards made at their places, then all
// sent walking in. Needs scene.menu to be set.
void showMainMenuHome(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    changeMusic(game, "music_boxing");
    setMenuHeader(game, game.texts.text("menuPage", 1), game.texts.text("menuPage", 2), kHomeSqueeze);
    removeMenuSubtitle(game);
    removeMenuArrows(game);
    closeDialogue(game, true);
    // Taps stay shut while the guards walk in, until showArrivalNotice opens them.
    scene.menu->menuCanClick = false;
    scene.guardCharArray.clear();
    scene.menu->boardArray.clear();
    scene.menu->newCharCount = -10;

    for (int position = 1; position <= static_cast<int>(kSignGuards.size()); ++position) {
        makeGuard(game, position);
        // The assignment inside the call both stores the row in the scene and shows it.
        if (position == kLoadGameGuard) showActionButtons(game, scene.skillButtonArrays = kMainMenuRow);
    }
    // Advanced before the walks start, so the notice at the end of the credits guard's walk
    // already sees the new value.
    game.history.rateItReminder = nextRateItReminder(game.history.rateItReminder);
    // The last one raised ends up in front, so the new-game guard stands before the load-game
    // guard, and both before the rest.
    for (const int position : {kLoadGameGuard, kNewGameGuard})
        if (position <= static_cast<int>(scene.guardCharArray.size()))
            scene.guardCharArray[static_cast<std::size_t>(position - 1)]->toFront();
    // Checked on each frame because a guard can turn at any moment of a walk.
    scene.menu->signBoardFix =
        game.runtime.frameListeners().add([&game](const platform::FrameEvent&) { signBoardFix(game); }, scene.layer);

    // n counts from 0 and kCreditsGuard from 1, hence n + 1. That guard's arrival brings up the
    // notice.
    for (std::size_t n = 0; n < scene.guardCharArray.size(); ++n)
        walkIn(game, *scene.guardCharArray[n], kSignGuards[n].setOffMs, n + 1 == kCreditsGuard);
}

void registerMainMenu(LocationTable& table) { table.add("mainMenu", buildMainMenu); }

}  // namespace game
