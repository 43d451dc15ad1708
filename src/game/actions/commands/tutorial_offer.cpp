/*
 * Sends "yes" and "no" at the court yard to accepting or refusing the tour, both under one
 * condition.
 */
#include "game/actions/commands/tutorial_offer.h"

#include "game/bar/command_table.h"
#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/rules/tables/game_table.h"
#include "game/stage/tutorial.h"

namespace game {

namespace {

// The two words are answers only while the tutorial event is on and no escape is running.
bool tourOffered(const Game& game, const Press&) {
    return !game.table.escapingNow && game.sceneGrp.currentEvent == "tutorial";
}

}  // namespace

void registerTutorialOfferCommands(CommandTable& table) {
    table.addLocation(scenes::kOutdoor6, "yes", [](Game& game, Press&) { acceptTour(game); }, tourOffered);
    table.addLocation(scenes::kOutdoor6, "no", [](Game& game, Press&) { refuseTour(game); }, tourOffered);
}

}  // namespace game
