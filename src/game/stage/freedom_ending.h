#pragma once
// Walking out free, released or paroled: the ending music and hearts, the
// ending's panel (happiness +100) and the freedom titles, through endGame.
namespace game {

class Game;

struct FreedomEnding {
    const char* headline;      // the panel's headline icon
    const char* text;          // the endGame text
    const char* endResult;
    const char* returnResult;  // without the personal goal
    const char* ownTitle;
};
inline constexpr FreedomEnding kReleased{"freedom", "released", "t_final_released", "t_final_returnRelease",
                                         "titles_released"};
inline constexpr FreedomEnding kParoled{"parole", "parole", "t_final_parole", "t_final_returnParole", "titles_parole"};

void walkOutFree(Game& game, const FreedomEnding& ending);

}  // namespace game
