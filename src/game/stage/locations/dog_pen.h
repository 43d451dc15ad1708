#pragma once
// The dog pen's dogs as the escape's commands deal with them: their lines in
// the speech bubble and their change of mood.
#include <string>

namespace game {

class Game;

// The dog (from 1: Dogmeat, Ginger, Muttface) says the line under its name.
void dogSays(Game& game, int dog, const std::string& text, const std::string& colour = "");

// The dogs are dealt with: every dog shows its second head and the barks and
// swings follow the mood ("eat", "sleep" or "calm"); sleeping dogs lie
// upside down, 16 units lower.
void settleDogs(Game& game, const std::string& mood);

}  // namespace game
