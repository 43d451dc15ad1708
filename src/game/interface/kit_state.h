#pragma once
// The kit's singletons and display types: the item page's popup slot, the
// outcome panel, the top relation panel, speech bubbles, emotes and the
// selection marker.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/node.h"

namespace platform {
class Image;
class Rect;
class Text;
}  // namespace platform

namespace game {

class Game;
class RelationBar;
class StatBar;

// The popup slot of the item information page, also used by a title's description.
struct ItemPageGrp {
    std::shared_ptr<platform::Group> group;   // the open popup, or none
    std::shared_ptr<platform::Rect> blocker;  // its dark backdrop
    bool canClick = false;
};

// One speech bubble: the scene's (following its speaker) or one attached to a group.
class DialogueGrp : public platform::Group {
public:
    platform::NodeWatch whichChar;  // the speaker; the scene's bubble only
    platform::NodeWatch speakerHead;  // the part the bubble follows; the speaker when none
    std::shared_ptr<platform::Image> dialogueBox;
    std::shared_ptr<platform::Image> dialogueTail;
    std::shared_ptr<platform::Group> dialogueText;  // text, name plate and icon
    std::shared_ptr<platform::Node> dialogue_t;
    std::shared_ptr<platform::Text> name_t;
    double tempAdjustX = 85;  // the half width kept on screen
    platform::TransitionHandle tran1;
    platform::TransitionHandle tran2;
};

// A group that holds up to two bubbles of its own (a phone call's screen).
class BubbleHost : public platform::Group {
public:
    std::shared_ptr<DialogueGrp> dialogueGrp;
    std::shared_ptr<DialogueGrp> dialogueGrp2;
};

// An emote over a figure.
class DialogueFace : public platform::Group {
public:
    platform::NodeWatch whichChar;
    std::string whichFace;
    std::shared_ptr<platform::Image> face;
    int count = 0;
    bool dead = false;  // the figure lay dead when the face was made
};

struct SpeechState {
    std::shared_ptr<DialogueGrp> dialogueGrp;  // the scene's bubble, or none
    std::vector<std::shared_ptr<DialogueFace>> faceArray;
};

struct OutComeGrp {
    std::shared_ptr<platform::Group> group;  // the open panel, or none
    std::vector<std::shared_ptr<platform::Group>> myArrays;  // the cards, the headline first
    double myNextY = 0;
    std::function<void(Game&)> whichFunction;
    bool closing = false;
    std::shared_ptr<platform::Image> t_tapAnywhere;
};

struct TopRelationGrp {
    std::shared_ptr<platform::Group> group;
    std::shared_ptr<platform::Image> topNav;
    std::shared_ptr<platform::Text> myName;
    std::shared_ptr<RelationBar> relationBar;
    std::shared_ptr<platform::Image> t_name;
    std::shared_ptr<platform::Image> t_gang;
    std::shared_ptr<platform::Image> t_relation;
    std::shared_ptr<platform::Text> myDescription;
    std::shared_ptr<StatBar> jobBar;
    int whichQuest = 0;  // the job bar's job in gangQuest
    std::shared_ptr<platform::Image> t_bribe;
    std::shared_ptr<platform::Image> gangLogo;
    platform::TransitionHandle tran1;
    double tranSpd = 400;
    int count = 0;
    int count2 = 1;
};

struct KitState {
    ItemPageGrp itemPageGrp;
    SpeechState speech;
    OutComeGrp outComeGrp;
    TopRelationGrp topRelationGrp;
};

}  // namespace game
