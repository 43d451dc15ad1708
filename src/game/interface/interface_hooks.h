#pragma once
// The widget kit's calls up to the bar, the pages and the stage; each
// installed at load by the layer named beside it.
#include <string>

#include "game/core/button_row.h"
#include "game/core/hook.h"
#include "game/game.h"

namespace game {

struct InterfaceHooks : HookSet {
    InterfaceHooks() : HookSet("interface") {}

    // The bar (a speech bubble's buttons): fills it with a row, or empties it; installed by the bar.
    // The pages call showActionRow through it too: a test of the page frame records the row (test seam).
    Hook<void(Game&, const ButtonRow&)> showActionRow{*this, "showActionRow"};
    Hook<void(Game&)> clearActionButtons{*this, "clearActionButtons"};
    // Opens the information popup of an identifier (id, whose page, the
    // player's own, the icon's alpha); installed by the item page. The rolls call it too.
    Hook<void(Game&, const std::string&, const std::string&, bool, double)> createItemPage{*this, "createItemPage"};
    // Opens the selected character's information page; installed by the information pages.
    Hook<void(Game&)> createPrisonerInfoPage{*this, "createPrisonerInfoPage"};
    // Switches the full-screen floating effect off; installed by the stage's effect layer.
    Hook<void(Game&)> stopScreenEffect{*this, "stopScreenEffect"};
    // The player's figure takes a characteristic's new value; installed by the stage.
    Hook<void(Game&, const std::string& stat, int value)> updatePlayerFigureStat{*this, "updatePlayerFigureStat"};
};

inline InterfaceHooks& interfaceHooks(Game& game) { return game.hooks.get<InterfaceHooks>(); }

}  // namespace game
