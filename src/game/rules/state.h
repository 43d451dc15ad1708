#pragma once
// The rules' state: the running game (game.data), and the tables it is read
// against (the texts, the roster, the rule tables), held on the heap so that
// the context does not include the tables' headers: a file that reads one
// includes its header itself, and touching it rebuilds only those.
#include <memory>

#include "game/rules/records/game_data.h"

namespace game {

class Roster;
class Texts;
struct GameTable;

struct RulesState {
    RulesState();
    ~RulesState();
    RulesState(const RulesState&) = delete;
    RulesState& operator=(const RulesState&) = delete;

private:
    std::unique_ptr<Texts> ownTexts_;
    std::unique_ptr<Roster> ownRoster_;
    std::unique_ptr<GameTable> ownTable_;

public:
    Texts& texts;
    Roster& roster;
    GameTable& table;
    GameData data;
};

}  // namespace game
