// The rules that hang on the moment a row is shown: the figure's row, the
// day's random event, the event row, the location text, escape now, a due
// change of location, the lunch counter and the quests of the place.
#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

#include "game/bar/action_bar.h"
#include "game/bar/bar_buttons.h"
#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/bar/bar_hooks.h"
#include "game/interface/command_button.h"
#include "game/interface/icon_buttons.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/escape_plan.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/logic/quest_targets.h"
#include "game/figure/char_figure.h"
#include "game/figure/figure_speaker.h"
#include "game/figure/walk_arrow.h"
#include "platform/text.h"

namespace game {

namespace {

// Stored as the row's leaveCommand when time is up, while the row itself still names "leave".
constexpr const char* kLeaveScene = "leaveScene";

// What showRow is asked to show. The two flags decide which rules may touch the row; a row with
// neither flag can still be replaced when a change of location is due.
struct RowRequest {
    ButtonRow row;
    bool isLocationRow = false;
    bool isCharacter = false;
    // Set together with a quest row for a character, and handed on unchanged to the layout.
    std::optional<std::string> questAction;
};

// Offered while no escape is under way and plan 2 exists with a label. has(2) is tested before
// plans[2] is read, and the place is checked last.
bool escapeNowOffered(const Game& game) {
    const auto& plans = game.data.escapePlans;
    if (!game.data.canEscape || game.table.escapingNow || !plans.has(2) || plans[2].label.empty()) return false;
    return escapeStartsAt(game.data, game.sceneGrp.locationFullName, false);
}

// Replaces any conversation in progress with this one call, and sets the number back to 1 to match
// the new list.
void startCallQueue(Game& game, std::function<void(Game&)> call) {
    game.sceneGrp.conversationArray = std::vector{ConversationEntry::function(std::move(call))};
    game.sceneGrp.conversationNum = 1;
}

// Without a speaker nothing is said, so callers can pass a character that may not be there.
void say(Game& game, const CharFigurePtr& speaker, const std::string& text, const std::string& colour,
         bool keepClickable = false) {
    if (speaker) createDialogue(game, text, figureSpeaker(*speaker), {.colour = colour, .keepClickable = keepClickable});
}

// The scenes whose own row turns into a last word and "continue" when time is up.
void timeUpWithWord(Game& game, RowLayout& layout) {
    SceneGrp& scene = game.sceneGrp;
    if (scene.whichScene == scenes::kSolitary) {
        say(game, scene.guardChar, game.texts.text("solitary", 5), "blue");
        startCallQueue(game, [](Game& g) { barHooks(g).changeScene_f(g); });
        if (scene.mainChar) {
            scene.mainChar->toFront();
            scene.mainChar->y += 50;
        }
        // showRow starts the random event where locationName equals this value, so from time 7 on
        // "ended" keeps it from matching an ordinary place. At time 6 the value is left as it was.
        if (game.data.myTime >= 7) game.data.weeklyReset.randomEventLocation = "ended";
    } else if (scene.whichScene == scenes::kSickBay) {
        say(game, scene.docChar, game.texts.text("myDialogue", "SickBayTimeUp"), "");
        startCallQueue(game, [](Game& g) {
            // Whether the main character lies down is looked up when the call runs, not when it is
            // queued.
            if (g.sceneGrp.mainChar && g.sceneGrp.mainChar->lieDown) barHooks(g).goToScheduledLocation(g);
            else barHooks(g).changeScene_f(g);
        });
    } else {
        say(game, scene.mainChar, game.texts.text("myDialogue", "risky2"), "");
        startCallQueue(game, [](Game& g) {
            // The location must be set before createLocation, which is given its scene.
            g.data.location = Location{.scene = "cell1", .area = 1};
            barHooks(g).createLocation(g, g.data.location.scene);
        });
    }
    layout.row = {"continue"};
}

// Times other than these three give an empty text, which applyTimeUp takes as no notice to show.
std::string timeUpNotice(const Game& game) {
    switch (game.data.myTime) {
    case 6: return game.texts.text("notice", "yardTime");
    case 12: return game.texts.text("notice", "lunchTime");
    case 19: return game.texts.text("notice", "showerTime");
    default: return "";
    }
}

// A due change of location turns the row into "leave" (or a last word and "continue").
void applyTimeUp(Game& game, RowLayout& layout, bool isLocationRow) {
    SceneGrp& scene = game.sceneGrp;
    constexpr std::array<std::string_view, 3> kWordScenes = {scenes::kSolitary, scenes::kSickBay, scenes::kStoreRoom};
    const bool wordScene = std::find(kWordScenes.begin(), kWordScenes.end(), scene.whichScene) != kWordScenes.end();
    // The last word belongs to the location's own row. In the same scenes another row, such as a
    // character's, gets "leave" and the general notice instead.
    if (wordScene && isLocationRow) {
        timeUpWithWord(game, layout);
    } else {
        layout.row = {"leave"};
        layout.leaveCommand = kLeaveScene;
        if (wordScene) {
            showActionNotice(game, game.texts.text("notice", "timeUp"), true);
            // This leaves an empty conversation rather than none, so the old lines are dropped
            // while conversationArray still counts as set.
            scene.conversationArray = std::vector<ConversationEntry>{};
            scene.conversationNum = 1;
            if (scene.whichScene == scenes::kStoreRoom) barHooks(game).deselectChar(game);
        } else {
            for (const auto& arrow : {scene.b_walk_left, scene.b_walk_right})
                if (arrow) arrow->isVisible = false;
            if (const std::string notice = timeUpNotice(game); !notice.empty()) showActionNotice(game, notice, true);
        }
    }
    // Both ways end here: characters stop being clickable and the scene is marked for its change.
    scene.allCharClickable = false;
    scene.changeSceneNow = true;
}

// A count of 0 or less gets a fill of its own, so "X 0" looks different from "X 1".
std::shared_ptr<platform::Text> counterText(int count, double x) {
    auto text = std::make_shared<platform::Text>("X " + std::to_string(count), kMyFont2, 20);
    text->x = x;
    if (count <= 0) text->fill = {1, 0, 0, 1};
    return text;
}

// While the row starts with "selectTable" a notice stands in for the counters. The test for an
// empty row must come first, because row[1] throws on an empty list.
void showLunchCounter(Game& game, const ButtonRow& row) {
    if (!row.empty() && row[1] == "selectTable") {
        showActionNotice(game, game.texts.text("notice", "selectTable"), true);
        return;
    }
    auto counter = std::make_shared<platform::Group>();
    // Each count stands 45 to the right of its icon: 0 and 45 for the food, 95 and 140 for the
    // desert.
    createIconButton(game, "food", 0, 0, counter.get());
    counter->insert(counterText(checkInventoryCount(game, "food", 1, true), 45));
    createIconButton(game, "desert", 95, 0, counter.get());
    counter->insert(counterText(checkInventoryCount(game, "desert", 1, true), 140));
    counter->xScale = counter->yScale = 0.9;
    counter->x = -40;
    game.btmNavGrp.lunchDisplay = game.btmNavGrp.group->insert(counter);
}

// A quest that is done in this very place takes the row; a complete one is announced once.
void applyPlaceQuests(Game& game, RowLayout& layout) {
    SceneGrp& scene = game.sceneGrp;
    bool completeSeen = false;
    for (int index = 1; index <= game.data.gangQuest.size(); ++index) {
        const QuestEntry& quest = game.data.gangQuest[index];
        const bool complete = checkIfGangQuestComplete(game, index);
        const bool placeQuest = quest.questType == "solitary" || quest.category == "boxing";
        // The first item's key names the place and the second's the command to show. Both has()
        // tests guard the reads, and the first unfinished quest that fits ends the search.
        if (!complete && placeQuest && quest.items.has(1) && quest.items[1].key == scene.locationName && quest.items.has(2)) {
            layout.row = {quest.items[2].key};
            // Taking the row puts off the announcement. If quest 1 is complete and quest 2 takes
            // the row, nothing is said and reminded stays as it was, so a later row can still
            // announce quest 1.
            completeSeen = false;
            break;
        }
        if (complete) completeSeen = true;
    }
    constexpr std::array<std::string_view, 3> kRemindPlaces = {"ownCell", "outdoor", "cell"};
    const bool remindPlace = std::find(kRemindPlaces.begin(), kRemindPlaces.end(), scene.locationName) != kRemindPlaces.end();
    // The reminder waits while an event or a conversation is set, so it does not talk over either.
    if (completeSeen && !scene.reminded && remindPlace && !scene.currentEvent && !scene.conversationArray) {
        say(game, scene.mainChar, game.texts.text("myDialogue", "jobComplete"), "blue", true);
        scene.reminded = true;
    }
}

// Applies the rules in a fixed order, and an earlier rule can end the work. The old notice and
// buttons go first, so they are gone on the early returns too.
void showRow(Game& game, RowRequest request) {
    SceneGrp& scene = game.sceneGrp;
    BtmNavGrp& bar = game.btmNavGrp;
    if (bar.descriptionText) bar.descriptionText->removeSelf();
    bar.descriptionText.reset();
    clearActionButtons(game);

    const bool escaping = game.table.escapingNow;
    const bool event = scene.currentEvent.has_value();
    const WeeklyReset& today = game.data.weeklyReset;
    // createRandomEvent stands last because it acts as well as answers: it must run only when the
    // other conditions hold. If it gives false, the normal row follows.
    if (!escaping && today.randomEventNow && scene.locationName == today.randomEventLocation && request.isLocationRow &&
        !request.isCharacter && !scene.checkChangeScene && !event && barHooks(game).createRandomEvent(game, "", false))
        return;

    RowLayout layout{.row = std::move(request.row), .questAction = request.questAction};
    // An event's row is laid out as it is: no escape offer, time-up rule or quest is applied to
    // it.
    if (game.dispatch.eventButtonArray && request.isLocationRow) {
        layout.row = *game.dispatch.eventButtonArray;
        layOutRow(game, layout);
        return;
    }
    if (scene.skillButtonArrays_t && request.isLocationRow) {
        showActionNotice(game, *scene.skillButtonArrays_t);
        return;
    }
    bool isLocationRow = request.isLocationRow;
    // Added before the time-up rule, which replaces the whole row and so drops the offer again.
    if (isLocationRow && escapeNowOffered(game)) layout.row.push_back("escapeNow2");
    // A row that starts with "continue" or "solitary" is kept even when a change of location is
    // due.
    const bool firstKeepsRow = !layout.row.empty() && (layout.row[1] == "continue" || layout.row[1] == "solitary");
    if (scene.checkChangeScene && !firstKeepsRow && !event && !escaping) {
        applyTimeUp(game, layout, isLocationRow);
        // Cleared so that the lunch counter and the place quests below leave the time-up row
        // alone.
        isLocationRow = false;
    }
    if (bar.lunchDisplay) bar.lunchDisplay->removeSelf();
    bar.lunchDisplay.reset();
    if (scene.whichScene == scenes::kKitchen && scene.lunchTime && !event && !escaping && isLocationRow)
        showLunchCounter(game, layout.row);
    if (!escaping && isLocationRow) applyPlaceQuests(game, layout);
    layOutRow(game, layout);
}

}  // namespace

void showActionButtons(Game& game, const ButtonRow& row) {
    // The address is compared, not the content: a caller must pass the scene's own
    // skillButtonArrays to get the location's rules. A copy with the same commands is treated as
    // an ordinary row. The test has to be made here, since the request holds a copy.
    showRow(game, {.row = row, .isLocationRow = &row == &game.sceneGrp.skillButtonArrays});
}

// Picks the row by rank: the player's own, then a quest's, then the figure's own, the guards' or
// the scene's common one. isLocationRow stays false, so the rules for location rows do not apply.
void showActionButtons(Game& game, CharFigure& figure) {
    SceneGrp& scene = game.sceneGrp;
    RowRequest request{.isCharacter = true};
    std::optional<std::vector<std::string>> questRow;
    if (!figure.isPlayer && !game.table.escapingNow && !figure.phantom && !scene.currentEvent)
        questRow = getQuestActionForChar(game, questPlaceHere(game), {.charNum = figure.charNum, .isGuard = figure.isGuard});
    if (figure.isPlayer) {
        request.row = scene.mainCharSkillArray;
    } else if (questRow) {
        request.row = ButtonRow(*questRow);
        // questRow is a plain vector counted from 0, so at(1) is the second command, the same one
        // as request.row[2]. A quest row with fewer than two commands throws here.
        request.questAction = questRow->at(1);
    } else {
        // The figure's line is spoken when no quest row was found; a quest row skips it.
        if (!figure.myDialogue.empty()) {
            createDialogue(game, figure.myDialogue, figureSpeaker(figure), {.colour = figure.myDialogueColor});
            scene.allCharClickable = true;
        }
        if (figure.charSkillArray) request.row = ButtonRow(*figure.charSkillArray);
        else if (figure.gang == "guards") request.row = {"deselect", "bribeGuards"};
        else request.row = scene.charSkillArray;
    }
    showRow(game, std::move(request));
}

}  // namespace game
