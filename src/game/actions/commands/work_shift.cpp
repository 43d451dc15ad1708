/*
 * Runs paid work from the walk to a work place to the end of the shift. A press first opens the
 * pay panel with a row of shift lengths; choosing one checks energy, books the hours and lists the
 * earnings on an outcome panel, whose callback moves the clock on and brings the location row
 * back. A pet found on the way puts a second panel between the two. Paying a co-worker to leave
 * sits beside this flow and takes two presses, told apart by the previous button.
 */
#include "game/actions/commands/work_shift.h"

#include <cmath>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/stage/figure_kit.h"
#include "game/stage/screen_effect.h"
#include "game/rules/tables/game_table.h"
#include "game/stage/scene_lines.h"
#include "game/core/contains.h"
#include "game/game.h"
#include "game/interface/outcome_panel.h"
#include "game/roll/description_panel.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/tables/jobs.h"
#include "game/rules/tables/texts.h"
#include "game/stage/char_leave.h"
#include "game/stage/location.h"
#include "game/stage/clock.h"
#include "game/stage/change_scene.h"

namespace game {

namespace {

// Sets both the longest row offered and the Hour commands registered below, so the two cannot
// drift apart. It has to stay a single digit for commandNumber.
constexpr int kMaxShift = 4;
constexpr int kMorningEnds = 12;
constexpr int kAfternoonEnds = 19;
constexpr int kJobOfficer = 1;
constexpr int kGuardsLikePets = 20;

// Reads one digit at the given offset: "goWork3" with prefix 6 gives 3, "4Hour" with prefix 0
// gives 4. A command no longer than its prefix gives 0. Numbers from 10 up would be cut to their
// first digit.
int commandNumber(const std::string& command, std::size_t prefixLength) {
    return command.size() > prefixLength ? command[prefixLength] - '0' : 0;
}

const Job* jobInfoOf(const Game& game, std::string_view job) { return findIn(game.table.jobInfo, job); }

void goWork(Game& game, Press& press) {
    const auto job = jobOfNumber(commandNumber(press.command, 6));
    if (!job) return;
    // A job where a theft failed stays closed for as long as its name is in this weekly list; the
    // player says so and the location does not change.
    if (contains(game.data.weeklyReset.stealFailed, std::string(*job))) {
        say(game, game.sceneGrp.mainChar, game.texts.text("myDialogue", "noBack"));
        showActionButtons(game, ButtonRow{"continue"});
        return;
    }
    game.data.location = Location{.scene = "bg_" + std::string(*job), .area = 1};
    createLocation(game, game.data.location.scene, true);
}

// Hours to the end of the current half of the day: 10 gives 2, 13 gives 6. At 12 sharp the morning
// branch still applies and gives 0, and past 19 the result is negative.
int hoursLeft(int hour) { return hour <= kMorningEnds ? kMorningEnds - hour : kAfternoonEnds - hour; }

void work(Game& game, Press& press) {
    const auto job = jobOfNumber(commandNumber(press.command, 4));
    const Job* info = job ? jobInfoOf(game, *job) : nullptr;
    if (!info) return;
    const Texts& texts = game.texts;
    const std::string text = fill(texts.text("myDialogue", "workPay1"), placeholder::kLocationName, info->fullName) + ":\n" +
                             texts.text("myDialogue", "workPay2") + std::to_string(info->money) + "\n" +
                             texts.text("stats", "cost") + ": " + std::to_string(std::abs(info->energy)) + " " +
                             texts.text("stats", "energy");
    // The old side panel goes first, because the next line overwrites the pointer to it.
    removeSidePanel(game.descriptionGrp);
    game.descriptionGrp = createDescriptionGrp(game, {.titlePicture = texts.picture("t_description.png"), .text = text});
    // The pay line dark green, the cost line blue.
    if (const auto& block = game.descriptionGrp->descriptionText; block && block->numChildren() >= 2) {
        // Counted from the end, since pay and cost are the last two lines of the text whatever the
        // heading takes. The check for two children keeps size() - 2 from wrapping below zero.
        const auto& lines = block->children();
        lines[lines.size() - 2]->fill = {0, 0.5, 0, 1};
        lines.back()->fill = {0, 0, 1, 1};
    }
    ButtonRow row = {"back"};
    // The shift length is bounded here: at 9 o'clock three hours are left, so 1Hour to 3Hour
    // appear; at 14 five are left and the cap gives four. With zero or fewer left the loop adds
    // nothing and "back" stands alone.
    for (int h = 1; h <= std::min(kMaxShift, hoursLeft(game.data.myTime)); ++h) row.push_back(std::to_string(h) + "Hour");
    showActionButtons(game, row);
}

// Shared end of a shift, with or without a pet. The clock moves first, so the row and the scene
// change that follow work with the hour after the shift.
void shiftEnds(Game& game, int hours) {
    updateClock(game, hours);
    game.sceneGrp.allCharClickable = true;
    showLocationRow(game);
    changeScene_f(game);
}

// The pet found at work, on a panel of its own.
void petFound(Game& game, const std::string& pet, int hours) {
    createOutCome(game, "pets");
    addOutComeText(game, game.texts.text("actions", "pets3"), "blue");
    // An unset permission counts as not allowed, so the two red warnings appear until petsAllowed
    // is set to true.
    if (!game.data.petsAllowed.value_or(false)) {
        addOutComeText(game, game.texts.text("actions", "pets4"), "red");
        addOutComeText(game, fill(game.texts.text("actions", "petBunny"), placeholder::kNumber, kGuardsLikePets), "red");
    }
    addOutCome(game, pet, 1, true, [hours](Game& game) { shiftEnds(game, hours); });
    startScreenEffect(game, "heart");
}

void workHours(Game& game, Press& press) {
    GameData& data = game.data;
    const int hours = commandNumber(press.command, 0);
    const Job* info = jobInfoOf(game, data.job);
    // The job's energy is a signed change per hour, negative for a cost: -5 over 3 hours asks for
    // 15 here and books -15 below. The check stands before the records are touched, so a refused
    // shift leaves no hours behind.
    if (!info || !checkEnergy(game, -info->energy * hours)) return;
    if (data.paroleDay > -1) data.paroleWorkingHour += hours;
    data.myRecord.workHour += hours;
    updateQuestItems(game, "workHour", static_cast<int>(data.myRecord.workHour), true);
    // A reference into the record, so the addition below is stored at once; a job worked for the
    // first time gets its entry here, starting at 0.
    double& here = data.myRecord.workHourArray[data.job];
    here += hours;
    removeSidePanel(game.descriptionGrp);
    const int gossip = countWorkGossip(game.table.getGossip2, game.table.getGossip, hours, game.random);
    createOutCome(game, data.job);
    addOutComeText(game, fill(game.texts.text("myDialogue", "workPay3"), placeholder::kNumber, hours));
    addOutComeRelation(game, {RelationKind::guards, "", kJobOfficer, hours});
    if (gossip > 0) addOutCome(game, "gossip", gossip);
    addOutCome(game, "money", info->money * hours);
    const WorkPet* pet = workPetOf(data.job);
    // The total already includes this shift, so with a threshold of 20 hours, 18 worked before and
    // 3 now make the pet due. A pet already owned is not given again.
    const bool petDue = pet && here >= pet->hours && !contains(data.pets, std::string(pet->pet));
    // Whether a pet is due was settled above and is captured by value. Exactly one branch runs,
    // and both lead to shiftEnds, so the clock moves once per shift. The captured pet pointer must
    // stay valid until the panel calls back.
    addOutCome(game, "energy", info->energy * hours, true, [hours, petDue, pet](Game& game) {
        if (petDue) petFound(game, std::string(pet->pet), hours);
        else shiftEnds(game, hours);
    });
}

void bribeLeave(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    const int price = bribeLeavePrice(scene.whichScene);
    // The first press just names the price and offers the button again; payment needs a second
    // press straight after it.
    if (game.dispatch.prevButton != "bribeLeave") {
        say(game, scene.mainChar, fill(game.texts.text("myDialogue", "goAway1"), placeholder::kNumber, price));
        showActionButtons(game, ButtonRow{"back", "bribeLeave"});
        return;
    }
    if (!checkMoney(game, price)) return;
    const CharFigurePtr coworker = scene.currentSelectedChar;
    // The weekly counter is an optional map, so it has to be created before the first count. It is
    // kept per location name.
    if (!game.data.weeklyReset.bribeLeave) game.data.weeklyReset.bribeLeave.emplace();
    ++(*game.data.weeklyReset.bribeLeave)[scene.locationName];
    std::weak_ptr<CharFigure> watch = coworker;
    createOutCome(game, "bribe");
    addOutComeText(game, game.texts.text("myDialogue", "goAway2"));
    addOutCome(game, "money", -price, true, [watch](Game& game) {
        // The co-worker may be gone by the time the panel calls back. The selection and the row
        // are restored either way, or the player would be left without buttons.
        if (const CharFigurePtr coworker = watch.lock()) {
            charLeave(game, *coworker);
            emote(game, coworker, "happy");
        }
        game.sceneGrp.allCharClickable = true;
        deselectChar(game);
        showLocationRow(game);
    });
}

}  // namespace

void registerWorkShiftCommands(CommandTable& table) {
    const auto outsideEscape = [](const Game& game, const Press&) { return !game.table.escapingNow; };
    // Numbers start at 1 because commandNumber uses 0 for a missing number. The goWork commands
    // also carry a condition that is false during an escape.
    for (int n = 1; n <= static_cast<int>(kJobOrder.size()); ++n) {
        table.addGeneric("goWork" + std::to_string(n), goWork, outsideEscape);
        table.addGeneric("work" + std::to_string(n), work);
    }
    for (int h = 1; h <= kMaxShift; ++h) table.addGeneric(std::to_string(h) + "Hour", workHours);
    table.addGeneric("bribeLeave", bribeLeave);
}

}  // namespace game
