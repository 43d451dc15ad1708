#pragma once
// One person on stage: a display group of seven pictures that carries the
// person's identity, the look that is drawn, its button row and line, and its
// motion state. Built only by createChar; moved by the walking functions.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/records/game_data_rows.h"
#include "game/core/button_row.h"
#include "game/figure/figure_ptrs.h"
#include "game/figure/walk_point.h"
#include "platform/handle.h"
#include "platform/image.h"
#include "platform/node.h"

namespace game {

class Game;

// The food at a seat of the lunch hall: the tray's food and, once eaten, the empty plate.
class FoodHolder : public platform::Group {
public:
    std::shared_ptr<platform::Image> food;
    std::shared_ptr<platform::Image> plate;
};

enum class CharAction { standing = 1, swaying = 2, walking = 3, down = 5 };

// Heading of a stroll or a leg: towards walkRange2 / the right, or walkRange1 / the left.
inline constexpr int kDirRight = 1;
inline constexpr int kDirLeft = 2;

class CharFigure : public platform::Group {
public:
    // Identity, fixed after creation (joining a gang and the escape team rewrite their fields).
    int charNum = 0;            // roster number, or staff slot; the player's head number
    bool isGuard = false;       // staff
    bool isPlayer = false;      // built as "mainChar"
    std::string prisonerOrGuard;  // "guards" or "prisoner"
    std::string gang;           // "" for none, "guards" for staff
    int gangNum = 0;            // position in gangArray, 0 for none
    bool isLeader = false;
    bool escapeTeam = false;
    std::string name;
    int str = 0;
    int agi = 0;
    int intel = 0;  // "int"
    int cha = 0;
    std::string job;
    std::string headNum;   // "g" + slot for staff
    std::string bodySize;  // the body kind drawn, after outfits
    std::string myColor;

    // Parts.
    std::shared_ptr<platform::Image> myShadow;
    std::shared_ptr<platform::Group> bodyGrp;  // body, head and both hands; the walk sways it
    std::shared_ptr<platform::Image> body;
    std::shared_ptr<platform::Image> head;
    std::shared_ptr<platform::Group> hand1;  // holds one hand picture, turns about the shoulder
    std::shared_ptr<platform::Image> hand2;
    std::shared_ptr<platform::Image> leg1;
    std::shared_ptr<platform::Image> leg2;
    std::shared_ptr<platform::Image> bloodFloor;

    // Buttons and lines, set by the scenes.
    std::optional<std::vector<std::string>> charSkillArray;  // none: the scene's default row
    std::optional<std::string> charSkillArray_t;             // a notice shown instead of buttons
    std::string myDialogue;
    std::string myDialogueColor;  // "blue", "red" or "" for the default
    bool cannotClick = false;
    bool phantom = false;
    bool died = false;  // killed in a confrontation
    bool persuadeFailed = false;  // persuasion failed today: no second try
    bool persuadeSuccess = false;  // talked into joining the escape team
    bool isBored = false;  // a random beater: persuasion works from a relation of 0
    int learnSkillCount = 1;       // where the next group of skills a best friend offers starts

    // Motion.
    CharAction action = CharAction::standing;
    long long actionCount = 0;
    long long actionCountChange = 0;
    int actionCountMax = 0;
    std::optional<double> walkRange1;
    std::optional<double> walkRange2;
    double walkTimer = 0;
    int dir = kDirRight;
    std::vector<platform::TransitionHandle> tranArray;
    platform::TransitionHandle walkingTran;
    std::vector<WalkPoint> destinationArray;
    std::string walkFinishAction;
    std::function<void(Game&, CharFigure&)> walkFinishFunction;
    bool toDestination = false;
    bool toWalk = false;
    bool shortWalk = false;
    bool endWalk = false;
    bool doubleSpd = false;
    bool tripleSpd = false;
    bool noMoveArm = false;
    bool walkMore = false;
    bool lieDown = false;
    bool die = false;
    std::optional<Location> notHere;  // the location the player chose to leave
    bool charLeaveMove = false;       // leaves by the scene's lower exit path
    bool charLeaveMoveLeft = false;   // leaves to the left
    std::weak_ptr<CharFigure> catchHim;  // a guard's: the inmate he takes away

    // Fields of the selection marker and the bubbles.
    platform::NodePtr selectMe;
    platform::NodePtr selectMe2;
    bool lockChar = false;
    platform::NodePtr dialogueFace;

    // Fields of the main menu: a guard's board and page direction, a
    // hall-of-fame figure's record position and whether it shows the last one.
    std::shared_ptr<platform::Image> mySignBoard;
    std::string whichDir;
    bool canClick = true;
    int historyNum = 0;
    bool lastMan = false;

    // Fields of the shower queue and the lunch hall.
    bool doNotSort = false;
    int showerPos = 0;
    std::shared_ptr<platform::Image> myFood;       // the tray carried from the food line
    std::shared_ptr<FoodHolder> myFoodOnTable;     // the food at its seat
    bool kitchen_walkin = false;
    bool kitchen_leave = false;
    std::shared_ptr<platform::Image> offTableGlow;  // the player's chosen table side, until it is complete
    std::vector<std::shared_ptr<CharFigure>> SameTableCharsArray;
    bool offerFood = false;    // the player gave him food at this lunch
    bool offerDesert = false;  // or a dessert

    // Facing is the horizontal scale: 1 right, -1 left.
    bool facingLeft() const { return xScale < 0; }
    void faceLeft(bool left) { xScale = left ? -1 : 1; }
};

}  // namespace game
