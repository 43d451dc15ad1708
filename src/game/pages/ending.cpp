#include "game/core/contains.h"
#include "game/pages/ending.h"

#include <memory>

#include "game/game.h"
#include "game/pages/pages_hooks.h"
#include "game/interface/outcome_panel.h"
#include "game/pages/final_page.h"
#include "game/pages/record_writer.h"
#include "game/rules/logic/roster_upkeep.h"
#include "game/rules/logic/titles.h"

namespace game {

namespace {

void finish(Game& game, const Ending& ending) {
    const bool goalDone = contains(game.data.titles, std::string(kPersonalGoalTitle));
    game.data.myRecord.endResult =
        goalDone || ending.returnResult.empty() ? ending.endResult : ending.returnResult;
    const bool saved = saveRecord(game);
    createFinalPage(game, game.data.charInfos.head, {}, !saved);
}

// Shows the queued titles one panel at a time; once none is left the
// personal goal is tested, which may queue one more.
void titleLoop(Game& game, std::shared_ptr<const Ending> ending) {
    if (game.data.newTitles.empty() && !endGameCompletePersonalGoal(game)) {
        finish(game, *ending);
        return;
    }
    // The title card awards the title and takes it off the queue.
    createOutCome(game, "newNickName");
    addOutComeTitle(game, game.data.newTitles[1]);
    addOutCome(game, "nothing", 0, true, [ending](Game& game) { titleLoop(game, ending); });
    pagesHooks(game).startScreenEffect(game, "heart");
}

}  // namespace

void endGame(Game& game, Ending ending) {
    for (const std::string& title : ending.titles) addNewTitles(game, title);
    auto shared = std::make_shared<const Ending>(std::move(ending));
    createOutCome(game, shared->headline);
    addOutComeText(game, shared->text, shared->textColour);
    addOutCome(game, shared->change.kind, shared->change.amount, true,
               [shared](Game& game) { titleLoop(game, shared); });
}

}  // namespace game
