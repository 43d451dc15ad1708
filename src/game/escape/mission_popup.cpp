/*
 * Opens and closes a popup with the missions of one node on the escape map, and turns its buttons
 * into edits of the escape plan. createMissionGrp looks the node's label up in the plan once and
 * hands the result to the rows, which decide from it what to draw and which button to carry. The
 * choose and remove handlers change game.data.escapePlans, start the closing and then refresh the
 * map. game.missionGrp is the shared state: it is set before the rows are built and reset when the
 * closing animation ends, so a second popup cannot open until then.
 */
#include "game/escape/mission_popup.h"

#include "game/bar/action_bar.h"
#include "game/escape/escape_map.h"
#include "game/game.h"
#include "game/interface/blockers.h"
#include "game/interface/button_pulse.h"
#include "game/interface/command_button.h"
#include "game/interface/icon_buttons.h"
#include "game/interface/multi_line_text.h"
#include "game/pages/back_key.h"
#include "game/pages/page_parts.h"
#include "game/rules/logic/escape_plan.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "game/stage/schedule.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kCentreX = kContentWidth / 2;
constexpr double kAnimationMs = 500;
constexpr double kSmallScale = 0.3;
constexpr double kFirstRowY = 170;
constexpr double kRowPitch = 120;
constexpr double kButtonX = 120;
constexpr double kButtonY = -10;
constexpr double kIconY = -24;
constexpr double kCountY = 15;
// Compared with std::string::size(), so an accented letter in UTF-8 counts as two and a French
// text passes the limit before its 80th letter.
constexpr std::size_t kLongFrenchDescription = 80;  // bytes
constexpr platform::Color kOrange{1, 0.5, 0, 1};
constexpr platform::Color kYellow{1, 1, 0, 1};
constexpr const char* kOr = "OR";  // between alternatives, in every language

// What the popup found of its node in the plan.
struct NodeInPlan {
    int chosen = 0;   // the planned step's mission, 0 when not planned after the start
    int tempNum = 1;  // the step's index when planned after the start
};

// Steps are numbered from 1 and the first match wins. The start (index 1) gives the same answer as
// a node outside the plan, chosen 0 and tempNum 1; a node at index 3 with mission 2 gives {2, 3}.
NodeInPlan findInPlan(const GameData& data, const std::string& label) {
    const auto& plans = data.escapePlans;
    if (plans.size() <= 1) return {};
    for (int index = 1; index <= plans.size(); ++index) {
        if (plans[index].label != label) continue;
        if (index == 1) return {};
        return {plans[index].mission, index};
    }
    return {};
}

// The lambda keeps a reference to the game, so the game must outlive the button.
void withPulse(Game& game, CommandButton& button) {
    button.beforePress = [&game](platform::TouchEvent& event) { return buttonPulse_f(game, event); };
}

CommandButtonPtr pictureButton(Game& game, const std::string& command, const std::string& picture, double size,
                               ButtonHandler handler) {
    auto button = createCommandButton(game, command, std::move(handler));
    button->insert(std::make_shared<platform::Image>(picture, size, size));
    withPulse(game, *button);
    return button;
}

// The count under a requirement's icon.
void addCountLine(Game& game, MissionRow& row, const OneList<EscapeRequirement>& rows, int j, double x) {
    const EscapeRequirement& requirement = rows[j];
    const int* count = std::get_if<int>(&requirement.count);
    if (!count || *count == 0) return;
    platform::Group& icons = *row.myIconsGrp;
    if (*count == -2) {
        addText(icons, game.texts.text("commonWord", "get"), kMyFont2, 15, x, kCountY, kOrange);
    } else if (*count == -1) {
        // Icons stand 80 apart, so x + 41 falls about midway to the next one: for j = 1 that is
        // -69, between -110 and -30. The last requirement has no neighbour and gets no OR.
        if (rows.has(j + 1)) addText(icons, kOr, kMyFont2, 15, x + 41, kIconY + 5, kBlue);
    } else if (*count > 0) {
        const RequirementStatus status = requirementStatus(game, requirement);
        addText(icons, std::to_string(status.held) + "/" + std::to_string(status.need), kMyFont2, 15, x, kCountY,
                status.met() ? kBlue : kRed);
    }
}

// The position comes from the index in the list, not from the number of icons drawn, so a note
// between two items still uses up its place.
void fillRequirements(Game& game, MissionRow& row, const OneList<EscapeRequirement>& rows) {
    for (int j = 1; j <= rows.size(); ++j) {
        const EscapeRequirement& requirement = rows[j];
        const std::string* text = std::get_if<std::string>(&requirement.count);
        if (requirement.id == "note") {
            // The note goes into the row itself, not into myIconsGrp, so it keeps its size when
            // addDescription shrinks the icons.
            createMultiLineText(game, {.text = text ? *text : "", .font = kMyFont2, .fontSize = 14, .width = 150,
                                       .x = 10, .y = -10, .textColor = kRed, .displayGrp = &row});
            continue;
        }
        // Gives -110, -30 and 50 for the first three requirements, measured from the row's centre.
        const double x = -190 + 80 * j;
        createItemButton(game, requirement.id, x, kIconY, row.myIconsGrp.get(), kNoFrame);
        addCountLine(game, row, rows, j, x);
    }
}

void addDescription(Game& game, MissionRow& row, const std::string& description,
                    const std::shared_ptr<platform::Line>& separator) {
    if (description.empty()) return;
    const bool longFrench = game.texts.language() == "fr" && description.size() > kLongFrenchDescription;
    auto text = createMultiLineText(game, {.text = description, .font = kMyFont, .fontSize = longFrench ? 13.0 : 14.0,
                                           .width = 300, .x = 0, .y = 35, .textColor = kBlack, .displayGrp = &row});
    if (longFrench) text->yScale = 0.8;
    // A text that comes out as two or more children needs more room: the icons shrink and move,
    // and the separator is hidden. This needs myIconsGrp and the separator to exist already, so
    // addRow calls it last.
    if (text->numChildren() >= 2) {
        row.myIconsGrp->xScale = row.myIconsGrp->yScale = 0.9;
        row.myIconsGrp->y = -7;
        separator->isVisible = false;
    }
}

// Appends the mission as the plan's new last step, with its requirements copied in. The plan
// changes before the refresh, so the map is redrawn from the new state while the popup is still
// fading.
void chooseMission(Game& game, const std::string& label, int missionNum, const OneList<EscapeRequirement>& rows) {
    playSound(game, "mouseUp");
    game.data.escapePlans.push_back({label, missionNum, rows});
    closeMissionGrp(game);
    refreshEscapeMap(game, false);
}

void removeFromStep(Game& game, int tempNum) {
    auto& steps = game.data.escapePlans.vector();
    // Later steps go together with the removed one: with five steps and tempNum 3 the list is cut
    // to 2, leaving steps 1 and 2. The lower bound of 2 keeps the start in the plan.
    if (tempNum >= 2 && tempNum <= static_cast<int>(steps.size())) steps.resize(static_cast<std::size_t>(tempNum - 1));
    closeMissionGrp(game);
    refreshEscapeMap(game, false);
}

// The walk out is passed to closeEscapeMap as a callback instead of being called here, so its
// timing belongs to the map's closing.
void escapeToNextStep(Game& game) {
    closeMissionGrp(game);
    closeEscapeMap(game, [](Game& g) {
        clearActionButtons(g);
        escaptistLeave2(g);
    });
}

// The row's button: escape, remove or choose; none on the plan's start.
void addRowButton(Game& game, MissionRow& row, const Mission& mission, const NodeInPlan& inPlan,
                  const std::string& label) {
    // The plan must already hold its start when a row is built, because entry 1 is read here.
    if (label == game.data.escapePlans[1].label) return;
    const int missionNum = row.missionNum;
    CommandButtonPtr button;
    // Mission numbers begin at 1, so chosen 0 (not planned after the start) matches no row and
    // leads to the choose button.
    if (missionNum == inPlan.chosen) {
        if (game.table.escapingNow) {
            // Only the step right after the current progress can be entered: with escapeProgress
            // 2, the popup of step 3 gets the escape button and those of other planned steps get
            // none.
            if (game.table.escapeProgress + 1 != inPlan.tempNum) return;
            button = createIconButton(game, "escape", 0, 0, nullptr, 4);
            withPulse(game, *button);
            button->handler = [](Game& g, const std::string&, const ButtonFields&) { escapeToNextStep(g); };
        } else {
            const int tempNum = inPlan.tempNum;
            button = pictureButton(game, "removeMission", "b_no.png", 50,
                                   [tempNum](Game& g, const std::string&, const ButtonFields&) { removeFromStep(g, tempNum); });
        }
    } else {
        // The handler stores the mission's own requirements, not the list from shownRequirements
        // that the row displays. They are copied into the lambda because the mission list is local
        // to createMissionGrp and is gone by the time of the press.
        button = pictureButton(game, "chooseMission", "b_ok.png", 50,
                               [label, missionNum, rows = mission.requirements](Game& g, const std::string&,
                                                                                 const ButtonFields&) {
                                   chooseMission(g, label, missionNum, rows);
                               });
    }
    button->x = kButtonX;
    button->y = kButtonY;
    row.insert(button);
    row.button = button;
    // Another mission of this node is already planned, so this row is dimmed and its button
    // hidden; the planned one must be removed before a different one can be chosen.
    if (inPlan.chosen > 0 && inPlan.chosen != missionNum) {
        row.alpha = 0.7;
        button->isVisible = false;
    }
}

void addRow(Game& game, MissionGrp& popup, const Mission& mission, int k, const NodeInPlan& inPlan) {
    const bool escaping = game.table.escapingNow;
    auto row = popup.insert(std::make_shared<MissionRow>());
    row->missionNum = k + 1;
    row->x = kCentreX;
    // While planning, rows stand at 170, 290, 410 and so on. During an escape just the chosen row
    // is drawn, so they all share the first place.
    row->y = escaping ? kFirstRowY : kFirstRowY + kRowPitch * k;
    popup.taskArray.push_back(row);
    // The undrawn rows stay in taskArray, but with a null myIconsGrp and no button; code that
    // walks the array must allow for that.
    if (escaping && row->missionNum != inPlan.chosen) return;

    auto paper = addPicture(*row, "paper_mission2.png", 320, 125, 0, -2);
    // The second and third rows reuse the same paper picture, turned half round or flipped top to
    // bottom, so the sheets do not look identical.
    if (k == 1) paper->xScale = paper->yScale = -1;
    if (k == 2) paper->yScale = -1;
    row->myIconsGrp = row->insert(std::make_shared<platform::Group>());
    const OneList<EscapeRequirement> rows = shownRequirements(game, mission);
    // An "info" entry in first place replaces the whole icon list with its text; entries after it
    // are not drawn.
    if (rows.has(1) && rows[1].id == "info") {
        const std::string* text = std::get_if<std::string>(&rows[1].count);
        createMultiLineText(game, {.text = text ? *text : "", .font = kMyFont2, .fontSize = 15, .width = 200,
                                   .x = 0, .y = -10, .textColor = kBlack, .displayGrp = row.get()});
    } else {
        fillRequirements(game, *row, rows);
    }
    addRowButton(game, *row, mission, inPlan, popup.tempLocation);
    auto separator = row->insert(std::make_shared<platform::Line>(
        std::vector<platform::Point>{{-130, 45}, {130, 45}}, 2, platform::Color{0, 0, 0, 1}));
    addDescription(game, *row, mission.description, separator);
}

void addHeader(Game& game, MissionGrp& popup, const std::string& header) {
    auto group = popup.insert(std::make_shared<platform::Group>());
    group->x = kCentreX;
    group->y = 55;
    group->xScale = group->yScale = 1.1;
    addPicture(*group, "paper_small1.png", 115, 100, 0, 0);
    addPicture(*group, game.texts.picture("b_all_" + header + ".png"), 90, 90, 0, 0);
}

void addNameLabel(Game& game, MissionGrp& popup, const std::string& label) {
    auto group = popup.insert(std::make_shared<platform::Group>());
    group->x = 60;
    group->y = 50;
    group->rotation = -35;
    auto paper = addPicture(*group, "paper_small.png", 155, 70, 0, 0);
    paper->xScale = paper->yScale = 1.2;
    // The label is the key used to search the plan, so the translated name is for display and must
    // not be stored in its place.
    group->insert(std::make_shared<platform::Text>(translateLocation(game, label), kMyFont2, 17, 150,
                                                   platform::TextAlign::center))
        ->fill = kBlack;
}

void addCloseButton(Game& game, MissionGrp& popup) {
    auto button = pictureButton(game, "closeMission", "b_no.png", 42.5,
                                [](Game& g, const std::string&, const ButtonFields&) { closeMissionGrp(g); });
    // The first touch on it closes, in any phase.
    button->beforePress = [&game](platform::TouchEvent& event) {
        buttonPulse_f(game, event);
        closeMissionGrp(game);
        return true;
    };
    button->x = 290;
    button->y = 30;
    popup.insert(button);
    popup.b_no = button;
}

void showPopup(Game& game, MissionGrp& popup, const std::shared_ptr<Blocker>& backdrop) {
    popup.anchorChildren = true;
    popup.x = kCentreX - 20;
    popup.y = kContentHeight / 2 - 20;
    popup.xScale = popup.yScale = kSmallScale;
    popup.alpha = 0;
    backdrop->alpha = 0.1;
    // The invisible blocker stands until the opening animation completes, and the back key checks
    // for it before closing the popup.
    createInVisBlocker(game);
    auto& transitions = game.runtime.transitions();
    transitions.to(backdrop, {.alpha = 1, .time = kAnimationMs});
    transitions.to(game.missionGrp, {.alpha = 1, .xScale = 1, .yScale = 1, .time = kAnimationMs,
                                     .easing = platform::Easing::outQuad,
                                     .onComplete = [&game](const platform::NodePtr&) { destroyInVisBlocker(game); }});
}

}  // namespace

void createMissionGrp(Game& game, const std::string& label) {
    // Needs an open map and no popup, including one that is still shrinking away.
    if (game.missionGrp || !game.escapeMapScroll) return;
    const auto backdrop = createBlocker(game, "black", 2);
    auto popup = game.runtime.stage().insert(std::make_shared<MissionGrp>());
    game.missionGrp = popup;
    popup->tempLocation = label;
    const NodeInPlan inPlan = findInPlan(game.data, label);
    popup->tempNum = inPlan.tempNum;
    addCloseButton(game, *popup);

    const NodeMissions missions = missionsFor(game, label);
    for (int k = 0; k < static_cast<int>(missions.missions.size()); ++k)
        addRow(game, *popup, missions.missions[static_cast<std::size_t>(k)], k, inPlan);
    addHeader(game, *popup, missions.header);
    addNameLabel(game, *popup, label);
    // Must follow the loop that fills taskArray. With three missions while planning the last row
    // is at 410 and the tips at 480; with no missions, or during an escape, the tips are at 240.
    const double lastRowY = popup->taskArray.empty() ? kFirstRowY : popup->taskArray.back()->y;
    popup->myTips = createMultiLineText(game, {.text = game.texts.text("items", "tips"), .font = kMyFont,
                                               .fontSize = 13, .width = 300, .x = kCentreX, .y = lastRowY + 70,
                                               .textColor = kYellow, .displayGrp = popup.get()});
    showPopup(game, *popup, backdrop);
}

void closeMissionGrp(Game& game) {
    const auto popup = game.missionGrp;
    // The flag makes repeated calls harmless: the popup stays in game.missionGrp for the 500 ms of
    // the animation, and a second call must not start another one.
    if (!popup || popup->closing) return;
    popup->closing = true;
    createInVisBlocker(game);
    auto& transitions = game.runtime.transitions();
    // Stops the opening animation if it is still running, so that two transitions do not pull
    // alpha and scale in opposite directions.
    transitions.cancelAll(*popup);
    if (const auto backdrop = blockerIn(game, 2)) {
        transitions.cancelAll(*backdrop);
        transitions.to(backdrop, {.alpha = 0, .time = kAnimationMs});
    }
    transitions.to(popup, {.alpha = 0, .xScale = kSmallScale, .yScale = kSmallScale, .time = kAnimationMs,
                           .easing = platform::Easing::outQuad, .onComplete = [&game](const platform::NodePtr& node) {
                               node->removeSelf();
                               // The handle is released here and not at the start of the closing,
                               // and only if it still refers to the node that has just finished.
                               if (game.missionGrp == node) game.missionGrp.reset();
                               destroyBlocker(game, 2);
                               destroyInVisBlocker(game);
                           }});
}

void registerMissionPopupBackKey(Game& game) {
    // The popup holds blocker slot 2 for its whole life, so the entry does not
    // wait for blockers; it waits only for the popup's own opening.
    registerBackKey(game, InGameBack::missionPopup,
                    {.name = "missionPopup",
                     .applies = [](Game& g) { return g.missionGrp != nullptr; },
                     .press = [](Game& g) {
                         // The entry still applies while the popup shrinks away, since missionGrp
                         // is not yet null; a press then changes nothing.
                         if (!g.blockers.invisible) closeMissionGrp(g);
                     },
                     .waitsForBlockers = false});
}

}  // namespace game
