#pragma once
// The back key: one priority chain on the main menu and one in a game. Each
// case of a chain is an entry registered at its place; the key acts on the
// first entry that applies, and only on it. Pages and popups join the chain
// by registering at their place, so the chain itself never changes for them.
#include <functional>
#include <string>
#include <vector>

#include "game/pages/state.h"
#include "platform/input.h"
#include "platform/native.h"

namespace game {

class Game;

// Registers an entry at its place; an entry registered again under the same
// name replaces the old one, and entries of one place are tried in the order
// they were registered.
void registerBackKey(Game& game, InGameBack place, BackKeyEntry entry);
void registerBackKey(Game& game, MainMenuBack place, BackKeyEntry entry);

// The back-key listener: the back key's up phase acts; every phase of the
// back key is claimed, any other key is not.
bool onBackKey(Game& game, const platform::KeyEvent& event);

// What the key does now: the first entry of the current chain that applies
// runs its press, unless it waits for blockers and one is up.
void pressBackKey(Game& game);

// Presses a close control as the key does: its my_f with a made-up ended
// touch; nothing when it has none.
void pressClose(const std::shared_ptr<PageControl>& control);

// A native alert whose handle is kept in alertPop until it is answered, so
// that the back key can cancel it.
void showAlertPop(Game& game, std::string title, std::string message, std::vector<std::string> buttons,
                  platform::AlertListener listener);
// The alert that a file of the player's could not be written.
void showSaveFailedAlert(Game& game);

}  // namespace game
