/*
 * Answers the main menu's buttons: yes or no to a picked prisoner, and the links that lead outside
 * the game. "Yes" starts a game with the selected character, while "no" returns the player to
 * choosing. The links come from a table, each with a function that opens it and, for most, a guard
 * who says a line.
 */
#include "game/actions/commands/main_menu.h"

#include <array>
#include <string>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/game.h"
#include "game/rules/logic/main_menu_rules.h"
#include "game/rules/tables/texts.h"
#include "game/shell/outside_links.h"
#include "game/figure/figure_speaker.h"
#include "game/stage/game_start.h"
#include "game/stage/main_menu.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr const char* kBranch = "mainMenu";
// First and last "selectPrisoner" entries from which a refusal line is drawn.
constexpr int kFirstRefusal = 9;
constexpr int kLastRefusal = 13;

void startWithPicked(Game& game, Press&) {
    // Held in a local pointer so the choice does not depend on what clearing the buttons does to
    // the selection.
    const CharFigurePtr picked = game.sceneGrp.currentSelectedChar;
    clearActionButtons(game);
    if (picked) startGame(game, false, picked->charNum);
}

void refusePicked(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    // The spoken refusal needs a picked figure; the notice and the return of clicking follow
    // either way.
    if (const CharFigurePtr picked = scene.currentSelectedChar) {
        const int entry = game.random.random(kFirstRefusal, kLastRefusal);
        createDialogue(game, game.texts.text("selectPrisoner", entry), figureSpeaker(*picked), {.colour = "red"});
    }
    clearActionButtons(game);
    showActionNotice(game, game.texts.text("notice", "choosePrisoner"));
    scene.allCharClickable = true;
}

// An outside link and the guard who thanks the player for it (0: nobody).
struct OutsideLink {
    // Also the command's name in the main menu's branch of the table.
    const char* command;
    int guard;
    int line;  // menuPage entry
    // A plain function pointer, which works because the lambdas in kLinks capture nothing.
    void (*open)(platform::Native&);
    bool rated = false;  // the reminder stops for good
};

const std::array<OutsideLink, 5> kLinks = {{
    {"rateIt", kNickNamesGuard, 9, [](platform::Native& n) { n.showRatingChoice(kOutsideLinks.ratingStores); }, true},
    {"facebook", kNewGameGuard, 10, [](platform::Native& n) { n.openUrl(kOutsideLinks.firstSocialPage); }},
    {"twitter", kHistoryGuard, 11, [](platform::Native& n) { n.openUrl(kOutsideLinks.secondSocialPage); }},
    {"email", kLoadGameGuard, 12,
     [](platform::Native& n) { n.composeMail(kOutsideLinks.feedbackMail, kOutsideLinks.feedbackSubject); }},
    {"privacy", 0, 0, [](platform::Native& n) { n.openUrl(kOutsideLinks.privacyPage); }},
}};

}  // namespace

void registerMainMenuCommands(CommandTable& table) {
    table.addLocation(kBranch, "yes", startWithPicked);
    table.addLocation(kBranch, "no", refusePicked);
    for (const OutsideLink& link : kLinks) {
        // The link is copied into the handler. It opens first, then the guard speaks; "privacy"
        // has guard 0 and stays silent.
        table.addLocation(kBranch, link.command, [link](Game& game, Press&) {
            link.open(game.runtime.native());
            if (link.guard) menuGuardSays(game, link.guard, game.texts.text("menuPage", link.line), "blue");
            // Only "rateIt" sets this, on the press itself, whatever the player then does in the
            // rating dialogue.
            if (link.rated) game.history.rateItReminder = kRatedReminder;
        });
    }
}

}  // namespace game
