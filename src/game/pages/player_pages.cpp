/*
 * Hands the game to five set-up functions in turn, one for each page or group of controls, and
 * keeps no state of its own.
 */
#include "game/pages/player_pages.h"

#include "game/game.h"
#include "game/pages/char_page.h"
#include "game/pages/crafting_list.h"
#include "game/pages/item_page.h"
#include "game/pages/prisoner_info_page.h"
#include "game/pages/top_bar_areas.h"
#include "game/pages/train_skills_page.h"

namespace game {

void loadPlayerPages(Game& game) {
    loadItemPage(game);
    setCharPageHooks(game);
    setPrisonerInfoHooks(game);
    createTopBarAreas(game);
    registerCraftingList(game);
}

}  // namespace game
