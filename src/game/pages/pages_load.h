#pragma once
// The pages' part of the scene's load: their list kinds, the back key's
// entries for what the pages and the kit show, and the back-key listener.

namespace game {

class Game;

// Registers the pages' list kinds and the back key's entries of the pages,
// the kit's popups, the bar and the menus.
void loadPages(Game& game);

// Attaches the back-key listener (the end of the scene's load).
void attachBackKey(Game& game);
// Takes it off again (the session's end).
void detachBackKey(Game& game);

}  // namespace game
