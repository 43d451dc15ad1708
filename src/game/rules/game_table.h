#pragma once
// The game table: constant rule tables, decks and unsaved escape state.
namespace game {

struct GameTable {};

}  // namespace game
