// The warden's office: the parole hearing, the office as a workplace, or an
// escape scene when the running escape's route reaches it.
#include <array>

#include "game/bar/action_bar.h"
#include "game/core/scene_ids.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/stage/stage_hooks.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/stage/escape_step.h"
#include "game/stage/figure_kit.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"
#include "game/stage/locations/parole_hearing.h"
#include "game/stage/scene_script.h"

namespace game {

namespace {

constexpr int kWarden = 11;
constexpr int kGuardOnDuty = 5;

std::string officeLine(const Game& game, int entry) { return game.texts.text("escapeD", "wardenOffice", entry); }

// Used by both the work and the escape mode. The result may be null, so callers check it before
// touching the warden; the bare "deselect" row is a default that the kill missions replace.
CharFigurePtr placeWardenAtDesk(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    scene.wardenChar = createChar(game, CharWho::staff(kWarden),
                                  {.x = 100, .y = scene.bgY - 15, .wanderFrom = 100, .wanderTo = 190});
    if (scene.wardenChar) scene.wardenChar->charSkillArray = std::vector<std::string>{"deselect"};
    return scene.wardenChar;
}

void buildWorkMode(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr warden = placeWardenAtDesk(game);
    scene.skillButtonArrays = {"leave", "work5", "steal"};
    placeMainChar(game, {.x = 270, .y = scene.bgY + 60});
    std::string greeting = warden ? warden->myDialogue : "";
    // The warden's own dialogue is the fallback. A player who passes both checks hears the
    // banker's line, as the architect is asked only when the banker check fails.
    if (checkSkill(game, "banker", true)) greeting = game.texts.text("warden", 1);
    else if (checkSkill(game, "architect", true)) greeting = game.texts.text("warden", 2);
    startScript(game, warden, greeting, "");
}

// The escape's mission here: by the first requirement, for a kidnap also the third.
struct OfficeMission {
    const char* first;
    const char* third;  // "" for any
    const char* action;
    const char* button;  // "" for a notice
    int notice;          // escapeD.wardenOffice entry of the notice
};
// The first match wins, so the two kidnap rows with a third requirement must stand before the open
// one. "kidnap" with "stealth" gives kidnapSneak, and with any third requirement but "kill" or
// "stealth" it reaches the plain kidnap row; placed first, that row would hide the others.
constexpr std::array<OfficeMission, 5> kMissions = {{
    {"kidnap", "kill", "kidnapKill", "", 1},
    {"kidnap", "stealth", "kidnapSneak", "stealth", 0},
    {"kidnap", "", "kidnap", "kidnap", 0},
    {"architect", "", "architect", "architect", 0},
    {"kill", "", "kill", "", 2},
}};

// The pointer leads into the constant table and stays valid; null means that no row fits the
// current step.
const OfficeMission* officeMission(const Game& game) {
    const std::string first = escapeStepRequirement(game, 0, 1);
    const std::string third = escapeStepRequirement(game, 0, 3);
    for (const OfficeMission& mission : kMissions)
        if (first == mission.first && (*mission.third == '\0' || third == mission.third)) return &mission;
    return nullptr;
}

// Only stores the line on the figure for later; speaking it at once is left to sayLine.
void setLine(const CharFigurePtr& figure, std::string line) {
    if (!figure) return;
    figure->myDialogue = std::move(line);
    figure->myDialogueColor = "red";
}

// Picks the mission, sets the bar and the locks, then the figures and lines, and lets the party in
// last. Without a mission the office is still built and locked, but the bar gets no button or
// notice from here and the warden has no opening line.
void buildEscapeMode(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr warden = placeWardenAtDesk(game);
    const OfficeMission* mission = officeMission(game);
    const std::string action = mission ? mission->action : "";
    if (mission) {
        scene.escapeAction = action;
        // A row without a button fills the bar with text instead: kidnapKill shows entry 1 and
        // kill entry 2.
        if (*mission->button != '\0') scene.skillButtonArrays = {mission->button};
        else scene.skillButtonArrays_t = officeLine(game, mission->notice);
    }
    scene.allCharClickable = false;
    game.dispatch.eventLock = true;
    scene.barSettled = true;
    std::string opening;
    std::string colour = "red";
    if (action == "kidnap") {
        opening = officeLine(game, 3);
        setLine(warden, opening);
    } else if (action == "kidnapKill" || action == "kill") {
        scene.guardChar = createChar(game, CharWho::staff(kGuardOnDuty), {.x = 240, .y = scene.bgY - 30});
        if (scene.guardChar) scene.guardChar->charSkillArray = std::vector<std::string>{"deselect", "kill"};
        setLine(scene.guardChar, officeLine(game, 4));
        if (warden) {
            warden->toFront();
            // For "kill" both the guard and the warden can be killed; for "kidnapKill" only the
            // guard, as the warden is to be taken.
            warden->charSkillArray = action == "kill" ? std::vector<std::string>{"deselect", "kill"}
                                                      : std::vector<std::string>{"deselect"};
        }
        // Here the spoken opening and the stored line differ: entry 5 is said on arrival, entry 6
        // stays on the warden.
        opening = officeLine(game, 5);
        setLine(warden, officeLine(game, 6));
        // Lifts the lock set above, for these two missions alone: their "kill" button sits in the
        // figures' rows, not in the bar.
        game.dispatch.eventLock = false;
    } else if (action == "kidnapSneak") {
        opening = officeLine(game, 7);
        colour = "";
        setLine(warden, officeLine(game, 3));
    } else if (action == "architect") {
        opening = officeLine(game, 8);
    }
    stageHooks(game).createEscaptist(game, {});
    // The warden speaks while the party walks in.
    if (warden && !opening.empty()) sayLine(game, opening, *warden, {.colour = colour});
}

// An escape comes before everything else. The hearing needs paroleDay at 0 or below and a visit
// that is not for work, so a player on shift that day still gets the work mode.
void buildWardenOffice(Game& game) {
    setLocationName(game, "wardenOffice");
    putBackground(game);
    if (game.table.escapingNow) buildEscapeMode(game);
    else if (!game.sceneGrp.isWork && game.data.paroleDay <= 0) buildParoleHearing(game);
    else buildWorkMode(game);
}

}  // namespace

void registerWardenOffice(LocationTable& table) { table.add(scenes::kWardenOffice, buildWardenOffice); }

}  // namespace game
