#pragma once
// What every escape scene's branch shares: the rolled escape actions, talking,
// the answers that move on, catch or fell the party, the walk through a door,
// boarding the vehicle with the two-press "freedom", and kills during an
// escape. Texts are passed localised; colours are "red", "blue" or "".
#include <functional>
#include <string>
#include <vector>

#include "game/figure/figure_ptrs.h"
#include "game/figure/walk_point.h"
#include "game/stage/conversation_entry.h"

namespace game {

class Game;

// Rolled actions --------------------------------------------------------------

// The commands rolled during an escape ("rope", "stealth", "lockPick", ...).
bool isEscapeRollAction(const std::string& command);

// A press of a rolled escape action: with no roll panel open it opens the
// action's panel (closing the speech bubble first when `closeBubble`); with
// the panel open it rolls. The result comes back as a press of the action
// followed by "Success" or "Failed".
void pressEscapeRoll(Game& game, const std::string& action, bool closeBubble = false);

// Talking ---------------------------------------------------------------------

// The speaker says the first line at once; the queue replaces the scene's
// (cursor 1) and "continue" shows, at once or, `afterRoll`, when the roll
// panel has slid away.
void escapeTalk(Game& game, const CharFigurePtr& speaker, const std::string& text, const std::string& colour,
                std::vector<ConversationEntry> queue = {}, bool afterRoll = false);

// Answers ---------------------------------------------------------------------

// Go on: the party walks (or rides) off and the escape map opens.
ConversationEntry goOnEntry();
// The scene's row becomes the single "escape", shown when the queue runs out.
void setEscapeRow(Game& game);
// The door is open: the bubble closes, every figure shows a happy emote and
// the scene's row becomes {nextCommand} ("escape" or "escapeDoor") on the bar.
ConversationEntry doorOpenedEntry(std::string nextCommand);
// Caught: the escape ends in capture.
ConversationEntry caughtEntry();
// A staff figure made off screen (and stored as the scene's guard or doctor)
// walks in at its own pace to x on its own height; 3000 ms after it set off
// it says `line` in red and "continue" shows.
ConversationEntry walkInEntry(CharFigurePtr figure, double x, std::string line);

// The player is down and felled; the escape ends in death after `delayMs`.
void playerFallen(Game& game, double delayMs);

// How one figure of an all-fallen sequence goes down; it ends in fellFigure.
using FigureFall = std::function<void(Game&, const CharFigurePtr&)>;
// Makes the figure tempDieChar and fells it.
void fellFigure(Game& game, const CharFigurePtr& figure);
// All fallen: the player is marked down, then every figure of the scene goes
// down in list order, 101 to 200 ms apart (by `fall`, else fellFigure); the
// escape ends in death 5000 ms after the last.
void allFallen(Game& game, FigureFall fall = {});
ConversationEntry allFallenEntry(FigureFall fall = {});

// The door walk-out ("escapeDoor") ------------------------------------------

// The bar, the bubble and the emotes go; the party walks through the door at
// (doorX, doorY) one by one and fades; the last one's fade opens the map.
void escapeDoorWalkOut(Game& game, double doorX, double doorY);

// Boarding and freedom --------------------------------------------------------

// A boarding press ("helicopter", "fence", "bus", "car") on the selected
// figure: it walks the waypoints (then `arrived` runs) and cannot be tapped;
// the player's own boarding turns the scene's row into {"freedom"}. With no
// waypoints nothing happens.
void boardSelected(Game& game, std::vector<WalkPoint> waypoints,
                   std::function<void(Game&, CharFigure&)> arrived = {});

// Entries of `abandon` of `escapeD` said by the first member left behind.
struct FreedomLines {
    int warning = 1;     // at the first press
    int leftBehind = 2;  // at the second press
    int after = 3;       // then, before the ending
};

// "freedom": the first press warns (row "back", "freedom"); the second (the
// previous press was "freedom") clears the bar, runs `vehicleLeaves`, and ends
// the escape in freedom: through the abandon lines when someone is left
// behind, else after `succeedDelayMs`.
void pressFreedom(Game& game, const FreedomLines& lines, const std::function<void(Game&)>& vehicleLeaves,
                  double succeedDelayMs);

// Kills during an escape -------------------------------------------------------

// "killSuccess": the selected guard is down and falls after `fallDelayMs`;
// the selection is cleared.
void escapeKillSuccess(Game& game, double fallDelayMs);
// "killFailed": the guard wins and the player dies.
void escapeKillFailed(Game& game);
// Every guard figure of the scene is down.
bool allGuardsDown(const Game& game);

}  // namespace game
