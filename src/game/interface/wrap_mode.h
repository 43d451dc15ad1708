#pragma once
// How wrapped text breaks its lines.
namespace game {

// Word mode breaks between words; character mode (Chinese) between any two
// characters, with no spaces added and the width cut to 0.9 of its value.
enum class WrapMode { words, characters };

}  // namespace game
