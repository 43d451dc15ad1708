#pragma once
// The paged page frame: every full-screen page opens through it. One page at
// a time over a dark backdrop, sliding in from below; a close button that the
// back key presses; on paged screens two arrows that turn the page in 350 ms
// and a counter.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/pages/state.h"

namespace game {

class Game;

using CloseOperation = bool (*)(Game&, const platform::TouchEvent*);
// A paged screen's builder: (page or none, direction of the turn).
using PageBuilder = std::function<void(Game&, std::optional<int>, std::string_view)>;

// What one screen of the frame sets.
struct PageScreen {
    double backdropAlpha = 100.0 / 255;
    double slideFromY = 650;
    std::string paper = "paper_big6.png";  // "": the content draws its own
    bool counter = false;
    bool arrows = false;
    CloseOperation close = nullptr;  // none: closeSkillPage_f
    // Without a close button the back key does nothing; backdropCloses makes
    // a tap on the backdrop the page's close instead.
    bool closeButton = true;
    bool backdropCloses = false;
    // The screen's last page number (paged screens).
    std::function<int(Game&, const PageGroup&)> lastPage;
    // Draws the content of page.currentNum.
    std::function<void(Game&, PageGroup&)> content;
    // The builder that the arrows call with no page and the direction.
    PageBuilder builder;
};

// The frame's half of a builder: opens the screen at the page (1 when none)
// while no page is open, else turns to the open page's currentNum (the page
// given overrides it). Direction "left" or anything else for right.
void showPage(Game& game, const PageScreen& screen, std::optional<int> page, std::string_view direction,
              PageCarry carry = {});

// An arrow's turn, on a touch's end or with no event, while no turn runs:
// currentNum moves by `step` and the builder turns to it ("left" back).
bool turnPageBy(Game& game, const platform::TouchEvent* event, int step, const PageBuilder& builder);
// The character page's left and right arrows.
bool prevCharPage_f(Game& game, const platform::TouchEvent* event);
bool nextCharPage_f(Game& game, const platform::TouchEvent* event);

// The close of the open page, on a touch's end or called with no event.
bool closeSkillPage_f(Game& game, const platform::TouchEvent* event);
// The slide-out shared by every close; `done` runs once the page is gone.
void slidePageOut(Game& game, std::function<void()> done);

// Drawing helpers for page content, in the page's own coordinates.
double pageTop(const Game& game);     // the paper's top edge
double pageBottom(const Game& game);  // its bottom edge

}  // namespace game
