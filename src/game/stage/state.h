#pragma once
// The current location's state, rebuilt whole by every createLocation: its
// display layer, its characters and roles, the bar's rows, taps and
// conversations, and the records of the places that have fields of their own
// (made by the place's build, so none outlives its place). Nothing here is saved.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/button_row.h"
#include "game/core/one_list.h"
#include "game/figure/figure_ptrs.h"
#include "game/figure/walk_point.h"
#include "game/stage/conversation_entry.h"
#include "game/stage/footsteps.h"
#include "platform/handle.h"
#include "platform/image.h"
#include "platform/node.h"
#include "platform/text.h"

namespace game {

class FoodHolder;
class WalkArrow;

// A shower head of the toilet: its picture and, while its water runs, the
// four water frames; `count` is the frame (2 to 5) the next change hides and
// `count2` the frames since the last change.
struct ShowerHead {
    std::shared_ptr<platform::Group> group;
    std::vector<std::shared_ptr<platform::Image>> water;
    int count = 3;
    int count2 = 0;
};

// A table row of the lunch hall: the counter-side tables, the glows of its
// two sides (breathing: `glowDir` 1 shrinking, 2 growing) and the food of its six seats.
struct KitchenSet {
    std::shared_ptr<platform::Group> group;
    std::array<std::shared_ptr<platform::Image>, 2> tableGlowArray;
    std::array<int, 2> glowDir{2, 2};
    std::array<std::shared_ptr<FoodHolder>, 6> foodArray;
};

inline constexpr int kKitchenRows = 3;
inline constexpr int kSeatsPerRow = 6;
inline constexpr int kShowerSlots = 6;

// The shower room's frame counter runs the queue or the departures.
enum class ToiletCounter { none, queue, departures };

// The main menu's own fields, made by its build: its per-frame sign-board
// listener (removed by the teardown), the guards' boards, the page offset (-10
// at home), the figures of the page shown (lowest on screen first) and its lock text.
struct MainMenuScene {
    platform::FrameListenerHandle signBoardFix;
    bool menuCanClick = false;
    std::vector<std::shared_ptr<platform::Image>> boardArray;
    int newCharCount = -10;
    std::vector<CharFigurePtr> newGameCharArray;
    std::optional<std::string> prisonerLocked;
};

// The shower room's own fields, made by its build.
struct ShowerScene {
    std::vector<ShowerHead> showerArray;                         // the heads whose water runs
    std::vector<std::shared_ptr<platform::Image>> showerArray2;  // their puddles, in the same order
    std::array<WalkPoint, kShowerSlots> showerPosArray{};
    std::array<CharFigurePtr, kShowerSlots> showerSlotArray{};   // null: free
    std::vector<CharFigurePtr> waitingCharArray;  // the shower line; its last goes first
    std::vector<CharFigurePtr> leavingCharArray;  // bathers still to walk out
    ToiletCounter toiletCounter = ToiletCounter::none;
    int toiletTimer = 0;
    std::vector<CharFigurePtr> delayArray;  // shower mates still to get excited over the dropped soap
    int delayCount = 0;
};

// The lunch hall's own fields, made by its build.
struct LunchScene {
    std::vector<KitchenSet> kitchenSets;
    // The six seats of each table row (1 to 3 the left table, 4 to 6 the
    // right one), null when free, and the food line, its last at the head.
    std::array<std::array<CharFigurePtr, kSeatsPerRow>, kKitchenRows> sortCharArray{};
    std::vector<CharFigurePtr> foodLine;
    std::array<double, kKitchenRows> kitchenTablePosY{};
    struct TableChoice {
        int row = 0;     // 1 to 3; 0 before the choice
        int offset = 0;  // 0 the left table, 3 the right one
    } playertable;
    bool goToTable = false;
    bool kitchenTimerOn = false;
    int kitchenTimer = 0;
    bool tableFightLost = false;  // the lost table fight already took the lunch
};

// The parole hearing's own fields, made by its build: the running total, the
// scores of the steps so far (by step number) and the step that runs.
struct ParoleHearing {
    int parolePoints = 0;
    OneList<int> parolePointArray;
    int paroleFcount = 0;
};

inline const ButtonRow kMainCharSkillArray = {"deselect", "inventory", "myJobs", "escapePlan"};

struct SceneGrp {
    // The scene's layer, at the back of the stage; null before the first build.
    std::shared_ptr<platform::Group> layer;

    // Set by every build.
    ButtonRow skillButtonArrays;         // the location's row on the bar
    std::vector<CharFigurePtr> allCharArray;  // every figure, in creation order
    bool allCharClickable = true;        // taps on figures and walk arrows are taken
    ButtonRow charSkillArray;            // default row of a selected figure with none of its own
    ButtonRow mainCharSkillArray = kMainCharSkillArray;
    std::string whichScene;
    bool isWork = false;                 // entered off the schedule (work shifts too)

    // Set by every branch.
    std::string locationName;
    std::string locationFullName;        // escape-route label of cells, solitary, sick bay
    double bgY = 318;
    CharFigurePtr mainChar;

    // A branch, an event or the announcements already put a row on the bar.
    bool barSettled = false;

    // Characters and roles.
    CharFigurePtr currentSelectedChar;
    CharFigurePtr guardChar, guardChar2, guardChar3, guardChar4, guardChar5;
    CharFigurePtr wardenChar, docChar, madDocChar, paroleChar, cookChar;
    CharFigurePtr shopChar, gangTableChar, bullyChar, boxer1, boxer2;
    std::vector<CharFigurePtr> guardCharArray;
    std::vector<CharFigurePtr> charTalkArray;
    std::vector<GuardDogPtr> dogArray;
    std::optional<std::string> currentSelectedGang;
    std::optional<std::string> currentSelectedOutsider;
    CharFigurePtr tempDieChar, tempInjuredChar;  // the figure the fall acts on

    // The bar, taps and conversations.
    std::optional<std::string> skillButtonArrays_t;  // a notice instead of the location's row
    std::optional<std::vector<ConversationEntry>> conversationArray;  // none: no conversation
    int conversationNum = 0;  // from 1, the next entry to play
    std::function<void(Game&)> tutorial_f;  // the tutorial step's listener, when one runs
    // The tutorial's step of this arrival, held back until the day's news is told.
    std::function<void(Game&)> afterAnnouncements;
    // The lesson's touch listeners on the player's figure and on the other prisoners.
    std::uint64_t tutorialTouch = 0;
    std::vector<std::pair<std::weak_ptr<CharFigure>, std::uint64_t>> tutorial_f2;
    bool tutorial_f2Made = false;
    // The event under way in the location ("parole", "gangTable", a random
    // confrontation, ...); absent when none.
    std::optional<std::string> currentEvent;
    bool checkChangeScene = false;  // a location change is due
    bool changeSceneNow = false;    // the player is leaving
    bool reminded = false;
    bool timePassed = false;
    bool disableJob = false;
    std::optional<std::string> ripDialogue;

    // Walk arrows and the tutorial.
    std::shared_ptr<WalkArrow> b_walk_left, b_walk_right;
    platform::TransitionHandle tranLeft, tranRight;
    bool tutorialMove = false;

    std::unique_ptr<MainMenuScene> menu;

    // Per place.
    std::optional<std::string> gangName;  // yard and cell-block areas
    int gangNum = 0;
    // The countdown texts of the solitary and sick-bay scenes, when shown.
    std::shared_ptr<platform::Text> solitaryText, sickBayText;
    std::string dogAction;
    std::unique_ptr<ParoleHearing> parole;

    // Shower, lunch hall, boxing night.
    bool showerTime = false;
    int showerHowManyTimes = 0;  // showers taken during this visit
    bool lunchTime = false;
    bool boxingLose = false;
    OneList<int> spawnCharArray;  // roster numbers of those who come in (showers, lunch hall)
    int spawnCharCount = 1;       // the next of them to create
    std::unique_ptr<ShowerScene> shower;
    std::unique_ptr<LunchScene> lunch;

    // Escape scenes.
    std::optional<std::string> escapeAction;
    bool oppDir = false;
    int spawnCount = 0;
    bool escapeSolo = false;
    platform::NodePtr myBus, rope;  // the scene's vehicle and rope pictures

    // Fights, confrontations and work.
    std::optional<std::string> selectedWeapon;
    bool selfDefence = false;
    bool cannotAvoid = false;
    bool isBeatUpGuard = false;
    int helpConvince = 0;
    int solitaryTime = 0;
    int opponentNumber = 0;
    std::vector<int> escapeTeamHelped;  // escape-team helpers chosen here, for the day once a roll starts
    bool dropSoapRaped = false;
};

// The main menu's header over the top bar: the language button and the text
// lines (text4 the hall of fame's subtitle). Kept from the menu's entry until
// a game starts.
struct TopMainMenuGrp {
    std::shared_ptr<platform::Group> group;
    std::shared_ptr<platform::Image> languageButton;
    std::shared_ptr<platform::Text> text1, text2, text3, text4;
};

// The full-screen layer of floating pictures that joyful results switch on:
// on the stage for the whole run; `effectType` ("heart") while new ones come,
// one every `countMax` frames.
struct FloatingPicture {
    std::shared_ptr<platform::Image> image;
    double ySpd = 0;     // rise per frame
    double xSpd = 0;     // sideways speed
    double xSpdMax = 0;  // its limit
    double xSpd2 = 0;    // its change per frame
    int count = 0;       // frames lived
};

struct ScreenEffectGrp {
    std::shared_ptr<platform::Group> group;
    std::optional<std::string> effectType;
    int count = 0;
    int countMax = 4;
    std::vector<FloatingPicture> pictures;
};

struct StageState {
    SceneGrp sceneGrp;
    ScreenEffectGrp screenEffectGrp;
    TopMainMenuGrp topMainMenuGrp;
    Footsteps footsteps;
    // The six scenes of the area kind the player is in; the area number indexes it.
    std::vector<std::string> currentLocationArray;
};

}  // namespace game
