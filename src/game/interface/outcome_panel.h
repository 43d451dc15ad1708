#pragma once
// The outcome panel: the result of an action shown as a stack of cards, each
// applying its change to the running game the moment it is added. The last
// card finishes the panel: the cards rise into view, and a tap sends them
// away and runs the continuation.
//
// Calling order: createOutCome; any text, title, relation and change cards
// in display order; one addOutCome with finish set.
#include <functional>
#include <memory>
#include <string>

#include "game/rules/logic/outcome_changes.h"
#include "platform/input.h"

namespace platform { class Group; }

namespace game {

class Game;

using Continuation = std::function<void(Game&)>;

// Opens a panel with its headline icon; frame "tv", "dream", "dream2" or "".
// A panel still open is closed first, its continuation run.
void createOutCome(Game& game, const std::string& icon, const std::string& frame = "");

void addOutComeText(Game& game, const std::string& text, const std::string& colour = "");
void addOutComeTitle(Game& game, const std::string& title);
void addOutComeRelation(Game& game, const RelationChange& change);
// A need, money, fame, gang respect, characteristic or item card ("nothing"
// adds none). With finish the panel is laid out and rises, and the
// continuation waits for its close.
void addOutCome(Game& game, const std::string& kind, double amount = 0, bool finish = false,
                Continuation continuation = {});
// A new skill's card; the caller adds the skill itself.
void addOutComeSkill(Game& game, const std::string& skill, bool finish = false, Continuation continuation = {});

// The closing tap on the panel's blocker (also the back key's, made up).
bool closeOutCome_f(Game& game, platform::TouchEvent& event);

// A need or the money changed without a card; the need bars are redrawn at once.
void changeStat(Game& game, const std::string& kind, double amount);

// The signed amount ("+5", "0", "-5") right-aligned at x, centred on y;
// green from 0 up, red below. Kept as the card's value text.
std::shared_ptr<platform::Node> createPlusMinusText(double amount, platform::Group& card, double x, double y,
                                                    bool big = false);

}  // namespace game
