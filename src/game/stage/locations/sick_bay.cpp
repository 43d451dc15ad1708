// The sick bay: up to three patients in their beds, the doctor and the mad
// doctor, the player standing or, once injured, lying in the front bed, the
// countdown and the greeting; during an escape the player handcuffed to a bed
// or the escape team's way through.
#include <array>

#include "game/core/contains.h"
#include "game/core/identifiers.h"
#include "game/core/scene_ids.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/rules/logic/mad_doctor.h"
#include "game/rules/logic/roster_upkeep.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "game/stage/body_dress.h"
#include "game/stage/escape_arrival.h"
#include "game/stage/escape_step.h"
#include "game/stage/figure_kit.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"
#include "game/stage/scene_script.h"
#include "platform/text.h"

namespace game {

namespace {

constexpr int kDoctor = 10;
constexpr int kMadDoctor = 12;
constexpr int kBeds = 3;
// Bounds the search for random patients. A draw that repeats someone already listed is spent for
// nothing, so after ten draws a bed may still be empty.
constexpr int kPatientDraws = 10;

struct Bed {
    double x;
    double dy;  // from bgY
    double angle;
};
// The angle serves twice: it picks the facing passed to createChar and is handed to
// wearLyingDress, so one value keeps both in step.
constexpr std::array<Bed, kBeds> kBeds3 = {{{83, -150, kLieFacingRight}, {78, -70, kLieFacingRight},
                                            {220, -70, kLieFacingLeft}}};
constexpr Bed kFrontBed{93, 15, kLieFacingRight};

const std::vector<std::string> kPatientRow = {"deselect", "social"};
const std::vector<std::string> kDoctorRow = {"deselect", "flirt", "keyCard", "unlockHandcuffs"};
const ButtonRow kSickBayRow = {"leave", "heal", "steal", "digTunnel"};
// The escape missions that keep the player in bed until he is free.
const std::vector<std::string> kBedMissions = {"unlockHandcuffs", "lockPick", "knife"};

std::string sickBayLine(const Game& game, int entry) { return game.texts.text("escapeD", "sickBay", entry); }

// The injured of the day first, then random prisoners up to three beds.
OneList<int> patients(Game& game) {
    OneList<int> list = game.data.weeklyReset.injuredList;
    // With one injured prisoner and draws of 7, 7 and 9, the second 7 is skipped and the list is
    // full after three draws. With three or more injured, no draw is made.
    for (int draw = 0; draw < kPatientDraws && list.size() < kBeds; ++draw) {
        const int prisoner = pickRandomPrisoner(game);
        if (!contains(list, prisoner)) list.push_back(prisoner);
    }
    return list;
}

void placePatients(Game& game) {
    const OneList<int> list = patients(game);
    // The list counts from 1 and the beds from 0, so entry 1 takes kBeds3[0]. Injured prisoners
    // beyond the third stay in the list but get no bed.
    for (int entry = 1; entry <= kBeds && entry <= list.size(); ++entry) {
        const Bed& bed = kBeds3[static_cast<std::size_t>(entry - 1)];
        CharFigurePtr patient =
            createChar(game, CharWho::inmate(list[entry]),
                       {.x = bed.x, .y = game.sceneGrp.bgY + bed.dy,
                        .facing = bed.angle == kLieFacingLeft ? "left" : "right"});
        // A figure that could not be created leaves its own bed empty; the later entries keep
        // their beds because the position comes from the entry number.
        if (!patient) continue;
        wearLyingDress(*patient, bed.angle);
        patient->charSkillArray = kPatientRow;
    }
}

void addCountdown(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    // The number is filled in once, from sickBayTime as it stands at the build. The scene keeps
    // the text object, so the wording can be changed later without building a new one.
    auto text = std::make_shared<platform::Text>(
        fill(game.texts.text("myDialogue", "timeLeft"), placeholder::kNumber, game.data.sickBayTime), kMyFont, 14);
    text->x = 121;
    text->y = scene.bgY + 57;
    text->fill = {0, 0.35, 0.35, 1};
    scene.layer->insert(text);
    scene.sickBayText = text;
}

// Shared by the injured player's ordinary stay and by the escape missions that start in bed, so
// both lie at the same spot.
CharFigurePtr placeInFrontBed(Game& game) {
    return placeMainCharLying(game, kFrontBed.x, game.sceneGrp.bgY + kFrontBed.dy);
}

// Plays at most one greeting, in a fixed order: an operation just done comes before an injury, and
// an injury before a medical condition. It speaks through the figures held in the scene, so it has
// to run after they are placed.
void greet(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    WeeklyReset& day = game.data.weeklyReset;
    if (day.justOperated) {
        // Cleared as it is used, so the next visit falls through to the ordinary greetings.
        day.justOperated = false;
        if (const CharFigurePtr& doctor = scene.madDocChar) {
            // Replaces the row that buildSickBay gave the mad doctor from madDoctorRow; called
            // before that assignment, this one would be lost.
            doctor->charSkillArray = std::vector<std::string>{"deselect"};
            doctor->myDialogue = game.texts.text("madDocOperation", 2);
        }
        startScript(game, scene.madDocChar, game.texts.text("madDocOperation", 1), "blue");
    } else if (game.data.injured) {
        startScript(game, scene.docChar, game.texts.text("doctorSalad", 1), "");
    } else if (day.medicalCondition >= 1) {
        // The player's complaint opens the script and the doctor's answer follows as its queued
        // entry.
        startScript(game, scene.mainChar, game.texts.text("doctorSalad", 2), "",
                    {ConversationEntry::line(game.texts.text("doctorSalad", 3), scene.docChar)});
    }
}

void buildEscapeVariant(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    scene.oppDir = true;
    // Asks for the first requirement of the next plan step, not of the current one.
    const std::string mission = escapeStepRequirement(game, 1, 1);
    const bool inBed = contains(kBedMissions, mission);
    // The action and the only button share one name: "lockPick" gives a lockPick button, while a
    // mission outside kBedMissions gives "escape" and the party walks through.
    scene.escapeAction = inBed ? mission : "escape";
    scene.skillButtonArrays = {*scene.escapeAction};
    if (!inBed) {
        walkInEscapers(game, {.x = -20, .y = scene.bgY - 45, .oppDir = true, .delayTalk = arrivalLine("sickBay", 1)});
        return;
    }
    placeInFrontBed(game);
    game.dispatch.eventLock = true;
    // The doctor is created for the handcuffs mission alone; with "lockPick" or "knife" the player
    // is here without him.
    if (mission == "unlockHandcuffs") scene.docChar = createChar(game, CharWho::staff(kDoctor), {.x = 190, .y = scene.bgY + 15});
    if (scene.mainChar) sayLine(game, sickBayLine(game, 2), *scene.mainChar);
}

void buildSickBay(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    setLocationName(game, "sickBay");
    scene.locationFullName = "SICK BAY";
    putBackground(game);
    // The escape leaves here, before the music, the patients, the countdown and the greeting, and
    // sets its own buttons.
    if (game.table.escapingNow) {
        buildEscapeVariant(game);
        return;
    }
    changeMusic(game, "music_sickBay");
    scene.skillButtonArrays = kSickBayRow;
    // Must follow the assignment of the whole row, which would otherwise wipe the extra button
    // out.
    if (game.data.weeklyReset.medicalCondition >= 1) scene.skillButtonArrays.push_back("medication");
    scene.charSkillArray = ButtonRow(kPatientRow);
    placePatients(game);
    const double centre = scene.bgY;
    scene.madDocChar = createChar(game, CharWho::staff(kMadDoctor),
                                  {.x = 290, .y = centre - 100, .wanderFrom = 210, .wanderTo = 290});
    if (scene.madDocChar) scene.madDocChar->charSkillArray = madDoctorRow(game.data.madDoctor).vector();
    scene.docChar = createChar(game, CharWho::staff(kDoctor),
                               {.x = 100, .y = centre - 15, .wanderFrom = 100, .wanderTo = 190});
    if (scene.docChar) scene.docChar->charSkillArray = kDoctorRow;
    if (game.data.injured) placeInFrontBed(game);
    else placeMainChar(game, {.x = 230, .y = centre + 50});
    addCountdown(game);
    greet(game);
}

}  // namespace

void registerSickBay(LocationTable& table) { table.add(scenes::kSickBay, buildSickBay); }

}  // namespace game
