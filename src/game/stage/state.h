#pragma once
// The current location's state, rebuilt whole by every createLocation: its
// display layer, its characters and roles, the bar's rows, taps and
// conversations, and the fields of each kind of place. Nothing here is saved.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/stage/char_figure.h"
#include "game/stage/conversation_entry.h"
#include "game/stage/footsteps.h"
#include "game/stage/walk_arrow.h"
#include "platform/handle.h"
#include "platform/image.h"
#include "platform/node.h"
#include "platform/text.h"

namespace game {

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
    std::optional<int> currentEventWho;
    std::vector<CharFigurePtr> guardCharArray;
    std::vector<CharFigurePtr> charTalkArray;
    std::vector<CharFigurePtr> dogArray;
    std::optional<std::string> currentSelectedGang;
    std::optional<std::string> currentSelectedOutsider;
    CharFigurePtr tempDieChar, tempInjuredChar;  // the figure the fall acts on

    // The bar, taps and conversations.
    std::optional<std::string> skillButtonArrays_t;  // a notice instead of the location's row
    std::optional<ButtonRow> eventButtonArray;
    bool eventLock = false;
    std::optional<std::string> prevButton;
    std::optional<std::string> currentAction;
    std::optional<std::string> nextbutton;
    std::optional<std::vector<ConversationEntry>> conversationArray;  // none: no conversation
    int conversationNum = 0;  // from 1, the next entry to play
    std::function<void(Game&)> tutorial_f;  // the tutorial step's listener, when one runs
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

    // The main menu: its per-frame sign-board listener (removed by the
    // teardown), the guards' boards, the page offset (-10 at home), the
    // figures of the page shown (lowest on screen first) and its lock text.
    platform::FrameListenerHandle signBoardFix;
    bool menuCanClick = false;
    std::vector<std::shared_ptr<platform::Image>> boardArray;
    int newCharCount = -10;
    std::vector<CharFigurePtr> newGameCharArray;
    std::optional<std::string> prisonerLocked;

    // Kept in front of every figure (the own cell's cloth, bars, floor and border).
    std::vector<platform::NodePtr> toFrontArray;
    platform::NodePtr cell_bar;

    // Per place.
    std::optional<std::string> gangName;  // yard and cell-block areas
    int gangNum = 0;
    // The countdown texts of the solitary and sick-bay scenes, when shown.
    std::shared_ptr<platform::Text> solitaryText, sickBayText;
    std::string dogAction;
    // The parole hearing: the running total, the scores of the steps so far
    // (by step number) and the step that runs.
    int parolePoints = 0;
    OneList<int> parolePointArray;
    int paroleFcount = 0;

    // Shower, lunch hall, boxing night.
    bool showerTime = false;
    int showerHowManyTimes = 0;  // showers taken during this visit
    bool lunchTime = false;
    bool boxingLose = false;

    // Escape scenes.
    std::optional<std::string> escapeAction;
    bool oppDir = false;
    int spawnCount = 0;
    bool escapeSolo = false;

    // Fights, confrontations and work.
    std::optional<std::string> selectedWeapon;
    bool selfDefence = false;
    bool cannotAvoid = false;
    bool isBeatUpGuard = false;
    int helpConvince = 0;
    int solitaryTime = 0;
    int opponentNumber = 0;
    std::vector<int> escapeTeamHelped;  // escape-team helpers chosen here, for the day once a roll starts
    int workHowLong = 0;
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

struct StageState {
    SceneGrp sceneGrp;
    TopMainMenuGrp topMainMenuGrp;
    Footsteps footsteps;
    // The six scenes of the area kind the player is in; the area number indexes it.
    std::vector<std::string> currentLocationArray;
};

}  // namespace game
