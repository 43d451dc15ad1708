#include "game/actions/commands/escape_start.h"

#include <vector>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/actions/service_kit.h"
#include "game/escape/escape_map.h"
#include "game/game.h"
#include "game/interface/speech_bubble.h"
#include "game/pages/page_frame.h"
#include "game/rules/logic/escape_plan.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/shell/game_data_file.h"
#include "game/shell/sounds.h"
#include "game/stage/schedule.h"
#include "game/stage/stage_hooks.h"
#include "platform/image.h"

namespace game {

namespace {

constexpr double kHelpWidth = 310;
constexpr double kHelpHeight = 480;

// The map goes and the player names the place where the escape must start;
// "cancel" brings the map back.
void refuseStart(Game& game) {
    clearActionButtons(game);
    closeEscapeMap(game, [](Game& g) {
        const std::string place = translateLocation(g, escapeStartNode(g.data));
        playerSays(g, fill(g.texts.text("escapeD", "cantStart"), placeholder::kLocationName, place));
        showRowRetargeted(g, ButtonRow{"cancel"}, 1, "escapePlan");
    });
}

// Once the save is written: in the own cell the player first says that
// tonight is the night and the map comes back for the first step; elsewhere
// the first step's scene is built at once. After a failed save the player is
// told first, and the escape goes on with "continue".
void runFirstStep(Game& game, bool saved) {
    SceneGrp& scene = game.sceneGrp;
    const std::string starting = game.texts.text("escapeD", "starting");
    std::vector<ConversationEntry> queue;
    if (scene.locationName == "ownCell") {
        if (saved) playerSays(game, starting, "blue");
        else queue.push_back(ConversationEntry::line(starting, scene.mainChar, "blue"));
        queue.push_back(ConversationEntry::function([](Game& g) { createEscapeMap(g); }));
    } else if (saved) {
        escaptistLeave2(game);
        return;
    } else {
        queue.push_back(ConversationEntry::function([](Game& g) { escaptistLeave2(g); }));
    }
    if (!saved) playerSays(game, game.texts.text("saveFailed"), "red");
    startQueue(game, std::move(queue));
    showActionButtons(game, ButtonRow{"continue"});
}

}  // namespace

// "escapeNow": the saved game is the state just before the escape; the
// escape's run state is not saved.
void startEscape(Game& game) {
    if (!escapeStartsAt(game.data, game.sceneGrp.locationFullName, true)) {
        refuseStart(game);
        return;
    }
    saveRunningGame(game, [](Game& g, bool saved) {
        if (g.table.escapingNow && g.table.escapeProgress == 1) runFirstStep(g, saved);
    });
    changeMusic(game, "music_escape");
    closeEscapeMap(game);
    game.table.escapingNow = true;
    game.table.escapeProgress = 1;
    clearActionButtons(game);
}

void showEscapeHelp(Game& game) {
    if (game.skillPageGrp) return;
    const PageScreen screen{.paper = "", .closeButton = false, .backdropCloses = true,
                            .content = [](Game& g, PageGroup& page) {
                                auto help = page.insert(std::make_shared<platform::Image>(
                                    g.texts.picture("helpPage_escapePlan2.png"), kHelpWidth, kHelpHeight));
                                help->x = kContentWidth / 2;
                                help->y = kContentHeight / 2;
                            }};
    showPage(game, screen, 1, "right");
}

namespace {

// Leaves an escape scene whose step is done: the bubble goes (and the scene
// forgets it at once), and the team walks off to the map's next step.
void escape(Game& game, Press&) {
    closeDialogue(game);
    game.speech.dialogueGrp.reset();
    clearActionButtons(game);
    stageHooks(game).escaptistLeave(game);
}

}  // namespace

void registerEscapeStartCommands(CommandTable& table) { table.addGeneric("escape", escape); }

}  // namespace game
