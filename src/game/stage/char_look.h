#include "game/figure/figure_ptrs.h"
#pragma once
// The look of a figure: which outfit an inmate wears, the body kind drawn,
// and the seven pictures in their layering.
#include <string>


namespace game {

class Game;

// The outfit an inmate or the player wears now ("girl", "lawyer", "guard" or
// ""): the scene's escape action first, else the disguise worn.
std::string currentOutfit(const Game& game);

// The body kind drawn for a template kind under an outfit.
std::string dressedBodyKind(const std::string& templateKind, const std::string& outfit);

struct CharLook {
    std::string bodyKind;    // after outfits
    std::string color;       // the colour suffix
    std::string headNum;
    bool naked = false;         // the toilet at shower time
    bool lawyerOutfit = false;  // the lawyer's suit is the outfit worn
};

// Builds the pictures into the figure and its body group, layered.
void buildCharParts(CharFigure& figure, const CharLook& look);

}  // namespace game
