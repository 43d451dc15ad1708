/*
 * Turns each outcome of an escape into an Ending, hands it to endGame, then sets the screen effect
 * and the ending music. Capture and death share one helper and differ in their text, result and
 * title. Success first records who stayed behind, because its titles depend on that number.
 */
#include "game/escape/escape_endings.h"

#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/stage/screen_effect.h"
#include "game/pages/ending.h"
#include "game/rules/logic/ending_titles.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"

namespace game {

namespace {

// Added on success and, with a minus sign, taken away by capture or death.
constexpr double kEscapeHappiness = 100;

// Every team member still tappable when the party leaves was left behind:
// the escapers are made untappable as they board. Staff and the player's own
// figure never count.
int recordAbandoned(Game& game) {
    OneList<int> abandoned;
    for (const CharFigurePtr& figure : game.sceneGrp.allCharArray)
        if (figure && figure->escapeTeam && !figure->cannotClick) abandoned.push_back(figure->charNum);
    // Replaces any earlier list, so an empty one means that nobody was left behind.
    game.data.abandoned = abandoned;
    return static_cast<int>(abandoned.size());
}

void endBehindBars(Game& game, const char* text, const char* endResult, const char* title) {
    Ending ending{.headline = "escapeFailed",
                  .text = game.texts.text("endGame", text),
                  .textColour = "red",
                  .change = {"happiness", -kEscapeHappiness},
                  .endResult = endResult,
                  .titles = escapeEndTitles(game.data, title)};
    endGame(game, std::move(ending));
    stopScreenEffect(game);
    changeMusic(game, "music_ending");
}

}  // namespace

void escapeSucceed(Game& game) {
    // Has to come before the ending is built: escapeSuccessTitles gets this count as well as
    // game.data, which by then holds the new list.
    const int leftBehind = recordAbandoned(game);
    Ending ending{.headline = "escapeSucceed",
                  .text = game.texts.text("endGame", "escapeSucceed"),
                  .textColour = "blue",
                  .change = {"happiness", kEscapeHappiness},
                  .endResult = "t_final_escaped",
                  .returnResult = "t_final_returnEscape",
                  .titles = escapeSuccessTitles(game.data, leftBehind)};
    endGame(game, std::move(ending));
    startScreenEffect(game, "heart");
    changeMusic(game, "music_ending");
}

void escapeFailed(Game& game) { endBehindBars(game, "captured", "t_final_captured", "titles_captured"); }

void escapeDied(Game& game) { endBehindBars(game, "deadEscape", "t_final_deadEscape", "titles_diedTrying"); }

}  // namespace game
