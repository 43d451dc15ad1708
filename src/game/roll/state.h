#pragma once
// The rolls' singletons: the roll panel (a slot that the list page and the
// boxing-bet page use for panels of their own), its four side panels, the
// phone overlay and the list page's scroll view that its closes take down,
// the reels and the fight-roll tutorial's coach mark.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/image.h"
#include "platform/node.h"
#include "platform/text.h"

namespace platform { class ScrollView; }

namespace game {

class BonusIcon;
class SpinBoxGrp;
class StatBar;

// A side panel: a description or tips text, the items or skills an action
// needs, or a bonus list with one icon per row.
class DescriptionGrp : public platform::Group {
public:
    std::shared_ptr<platform::Group> descriptionText;  // a text panel's wrapped lines
    std::shared_ptr<platform::Text> energyText;        // an items or skills panel's cost or verdict line
    std::vector<std::shared_ptr<BonusIcon>> bonusIconArray;  // a bonus list's icons, in list order
    std::vector<int> escapeTeamHelped;                 // the helpers chosen on this panel
};

// The glow behind a chosen fighter card, and its label.
class PaperGlow : public platform::Image {
public:
    using Image::Image;
    int glowCount = 1;  // 1 fading, 2 brightening, 3 to 10 holding
    std::shared_ptr<platform::Image> myText;
};

// The open roll panel, or a list or bet page in its slot.
class RollDiceGrp : public platform::Group {
public:
    // The roll.
    std::string currentAction;              // "spin" on an opponent's turn
    std::optional<std::string> nextAction;  // an opponent's turn: the contested action
    std::optional<std::string> currentItem; // "spin" on a player's turn, the item on "steal"
    std::optional<std::string> digTunnel;   // the tunnel being dug
    bool editBackButton = false;
    std::optional<std::string> persuadFor;  // "recruit"
    bool createNextAction = false;          // the opponent rolled: the close opens the player's turn
    bool rollFinished = false;
    bool stealing = false;

    // Its lines and bar.
    std::shared_ptr<platform::Image> topNav;
    std::shared_ptr<platform::Text> myDescription;
    std::shared_ptr<platform::Text> myDescription2;
    std::shared_ptr<platform::Text> barStatus_t;
    std::shared_ptr<StatBar> rollBar;
    double myRollNum = 0;  // the bar's running total
    int count = 0;         // the bonus count's cursor
    int count2 = 1;        // and phase (1 the player-side list, 2 the opponent's)

    // Blinking.
    platform::NodePtr toBlink;
    int blinkCount = 1;
    bool toCancel = true;
    platform::FrameListenerHandle blinkingText;
    std::shared_ptr<PaperGlow> toGlow;  // a chosen card's glow, pulsed by the blink step

    double tranSpd = 500;
    platform::TransitionHandle tran1;

    // The list page's and the bet page's own fields.
    bool isList = false;
    bool isBetPage = false;
    platform::NodePtr myDescription3;
    platform::NodePtr myDescription4;
    bool questCheck = false;
    std::vector<platform::NodePtr> paperArray;
};

struct RollState {
    std::shared_ptr<RollDiceGrp> rollDiceGrp;
    std::shared_ptr<DescriptionGrp> descriptionGrp;   // at the top
    std::shared_ptr<DescriptionGrp> itemRequiredGrp;  // at the top
    std::shared_ptr<DescriptionGrp> playerBonusGrp;   // at the bottom
    std::shared_ptr<DescriptionGrp> opponentBonusGrp; // at the bottom
    platform::NodePtr talkingGrp;                     // the phone call's overlay
    std::shared_ptr<platform::ScrollView> listScrollView;  // the list page's rows
    std::shared_ptr<SpinBoxGrp> spinBoxGrp;
    std::shared_ptr<platform::Group> tutorialGrp2;    // the fight-roll and items coach mark
    std::shared_ptr<platform::Group> tutorialGrp;     // the training-roll coach mark
};

}  // namespace game
