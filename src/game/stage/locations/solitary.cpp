// Solitary confinement: the player in the punishment cell, seen through its
// bars, the countdown on the wall and a guard outside; during an escape the
// start of a shower trip to the toilet or of the tunnel to the store room.
#include "game/core/identifiers.h"
#include "game/core/scene_ids.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "game/stage/escape_step.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"
#include "game/stage/scene_script.h"
#include "platform/text.h"

namespace game {

namespace {

constexpr int kGuardOnDuty = 5;
constexpr double kTextAboveCentre = 170;
constexpr double kTextTilt = -10;

const std::vector<std::string> kGuardRow = {"deselect", "social", "shower"};
const std::vector<std::string> kEscapeGuardRow = {"deselect", "shower"};

std::string solitaryLine(const Game& game, int entry) { return game.texts.text("escapeD", "solitary", entry); }

void addCountdown(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    auto text = std::make_shared<platform::Text>(
        fill(game.texts.text("myDialogue", "timeLeft"), placeholder::kNumber, game.data.solitaryTime), kMyFont, 14);
    text->x = kContentWidth / 2;
    text->y = scene.bgY - kTextAboveCentre;
    text->fill = {0.8, 0.8, 0.6, 1};
    text->rotation = kTextTilt;
    scene.layer->insert(text);
    scene.solitaryText = text;
}

// The next plan step decides what the escape does from here.
void escapeVariant(Game& game, std::vector<ConversationEntry>& queue) {
    SceneGrp& scene = game.sceneGrp;
    scene.mainCharSkillArray = {"deselect"};
    const std::string next = escapeStepLabel(game, 1);
    if (next == "TOILET") {
        scene.escapeAction = "toilet";
        if (scene.guardChar) scene.guardChar->charSkillArray = kEscapeGuardRow;
        scene.skillButtonArrays_t = solitaryLine(game, 2);
    } else if (next == "STORE ROOM") {
        scene.escapeAction = "digTunnel";
        scene.skillButtonArrays = {"tunnel"};
        queue.push_back(ConversationEntry::line(solitaryLine(game, 3), scene.mainChar));
        scene.allCharClickable = false;
        game.dispatch.eventLock = true;
    }
}

void buildSolitary(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    const bool escaping = game.table.escapingNow;
    if (!escaping) changeMusic(game, "music_solitary");
    setLocationName(game, "solitary");
    scene.locationFullName = "SOLITARY CONFINEMENT";
    putBackground(game);
    addCountdown(game);
    const double centre = scene.bgY;
    scene.guardChar = createChar(game, CharWho::staff(kGuardOnDuty),
                                 {.x = 50, .y = centre + 15, .wanderFrom = 50, .wanderTo = 210});
    if (scene.guardChar) scene.guardChar->charSkillArray = kGuardRow;
    // Behind the cell picture: he is seen through its bars.
    if (const CharFigurePtr player =
            placeMainChar(game, {.x = 150, .y = centre + 10, .wanderFrom = 150, .wanderTo = 180}))
        player->toBack();
    scene.skillButtonArrays = {"sleep", "goCrazy", "digTunnel"};
    std::vector<ConversationEntry> queue;
    if (escaping) escapeVariant(game, queue);
    startScript(game, scene.guardChar, solitaryLine(game, 1), "", std::move(queue));
}

}  // namespace

void registerSolitary(LocationTable& table) { table.add(scenes::kSolitary, buildSolitary); }

}  // namespace game
