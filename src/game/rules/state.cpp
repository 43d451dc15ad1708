// The rules' state makes its tables; compiled into the context with game.cpp.
#include "game/rules/state.h"

#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"

namespace game {

RulesState::RulesState()
    : ownTexts_(std::make_unique<Texts>()),
      ownRoster_(std::make_unique<Roster>()),
      ownTable_(std::make_unique<GameTable>()),
      texts(*ownTexts_),
      roster(*ownRoster_),
      table(*ownTable_) {}

RulesState::~RulesState() = default;

}  // namespace game
