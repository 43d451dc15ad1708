#pragma once
// Speech bubbles: the scene's one bubble over its speaker, replaced by each
// new line and following the speaker every frame, or bubbles attached to a
// group of their own (a phone call's screen).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/core/button_row.h"
#include "platform/node.h"

namespace game {

class BubbleHost;
class Game;

// Whoever says the line: a figure, or an icon standing for a phone contact.
struct Speaker {
    platform::NodePtr node;  // where the tail points
    platform::NodePtr head;  // what the scene's bubble follows; the node when none
    std::string name;
    bool dialogueToSide = false;  // the bubble stands beside the speaker
};

struct DialogueOptions {
    std::string colour;                // "red", "blue" or "" for black
    std::optional<ButtonRow> buttons;  // shown on the bar first
    std::string icon;                  // an identifier shown left of the text
    BubbleHost* attachTo = nullptr;    // the bubble goes into this group instead
    bool second = false;               // as the group's second bubble
    bool keepClickable = false;        // the characters stay tappable
};

void createDialogue(Game& game, const std::string& text, const Speaker& speaker, const DialogueOptions& options = {});

// Fades and shrinks the scene's bubble away; unless keepButtons the bar is cleared.
void closeDialogue(Game& game, bool keepButtons = false);

// Removes the scene's bubble at once (the location's teardown).
void removeDialogue(Game& game);

// The per-frame duty: the scene's bubble stays 40 above its speaker's head and on screen.
void followSpeaker(Game& game);

}  // namespace game
