#pragma once
// The hall of fame kept across games (the History file).
namespace game {

struct HistoryData {};

}  // namespace game
