#pragma once
// The rules' records: the text tables, the roster, the rule tables and the
// running game.
#include "game/rules/game_data.h"
#include "game/rules/game_table.h"
#include "game/rules/roster.h"
#include "game/rules/texts.h"

namespace game {

struct RulesState {
    Texts texts;
    Roster roster;
    GameTable table;
    GameData data;
};

}  // namespace game
