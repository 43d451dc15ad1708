/*
 * Turns a FreedomEnding record into the closing music, screen effect and endGame call, so release
 * and parole differ only in their records.
 */
#include "game/stage/freedom_ending.h"

#include "game/game.h"
#include "game/stage/screen_effect.h"
#include "game/pages/ending.h"
#include "game/rules/logic/ending_titles.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"

namespace game {

void walkOutFree(Game& game, const FreedomEnding& ending) {
    changeMusic(game, "music_ending");
    startScreenEffect(game, "heart");
    endGame(game, {.headline = ending.headline,
                   .text = game.texts.text("endGame", ending.text),
                   .textColour = "blue",
                   .change = {"happiness", 100},
                   .endResult = ending.endResult,
                   .returnResult = ending.returnResult,
                   .titles = freedomTitles(game.data, ending.ownTitle)});
}

}  // namespace game
