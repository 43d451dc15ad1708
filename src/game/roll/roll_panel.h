#pragma once
// The roll panel: the paper strip that slides down under the top bar while a
// roll is prepared and played. It names the action and whose turn it is,
// shows the target as a bar, brings the description and bonus panels and the
// reels, and gives the bar the buttons that start, repeat or leave the roll.
#include <memory>
#include <optional>
#include <string>

#include "platform/node.h"

namespace game {

class Game;
class PaperGlow;

// `action` is the action rolled, or "spin" for an opponent's turn with the
// contested action as `argument`; the argument is "spin" on the player's
// turn, the tunnel on "digTunnel" and the item on "steal". With editBack the
// resolution re-targets "back" to the action's follow-up.
void createRollDiceGrp(Game& game, const std::string& action, std::optional<std::string> argument = std::nullopt,
                       bool editBack = false);

// The per-frame blink of the turn line and the glow of a chosen card.
void blinkingText(Game& game);
// Registers the blink step for the open panel (once).
void startBlinking(Game& game);
// Stops the blink step.
void stopBlinking(Game& game);

// A glow behind a fighter card of the boxing bet, with its label; returns the glow.
std::shared_ptr<PaperGlow> createPaperGlow(Game& game, platform::Node& card);

}  // namespace game
