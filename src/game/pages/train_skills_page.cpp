/*
 * Draws the grid of skills and runs the popup in which one of them is trained. A tap on an icon
 * calls createSkillPopUp, and that popup's OK button calls trainSkill_f, which takes the energy,
 * moves the clock, raises the progress and, once learningCost is reached, calls skillMastered.
 * Progress is stored by skill number, the skill's place in studySkillArray counted from 1, while
 * mastery means being listed in charInfos.skills. The functions find the open popup through the
 * page's popUp. Both slides put up a blocker that their completion callback destroys.
 */
#include "game/pages/train_skills_page.h"

#include <algorithm>

#include "game/bar/action_bar.h"
#include "game/core/contains.h"
#include "game/game.h"
#include "game/pages/pages_hooks.h"
#include "game/interface/bars.h"
#include "game/interface/blockers.h"
#include "game/interface/button_pulse.h"
#include "game/interface/command_button.h"
#include "game/interface/icon_buttons.h"
#include "game/interface/multi_line_text.h"
#include "game/interface/stat_effects.h"
#include "game/interface/top_bar.h"
#include "game/pages/page_frame.h"
#include "game/pages/page_parts.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kCentreX = kContentWidth / 2;
constexpr double kCentreY = kContentHeight / 2;
// The popup's children carry content coordinates, so the group rests at y 0 and this value shifts
// it as a whole.
constexpr double kPopupFromY = 700;
constexpr double kSlideMs = 500;
constexpr double kReorderMs = 250;
constexpr double kStarsEveryMs = 800;
constexpr double kGlowSize = 73;
constexpr double kDimmed = 0.5;
constexpr double kFadedOk = 0.2;
constexpr int kGridColumns = 4;
constexpr double kGridScale = 0.85;
constexpr int kMastered = 100;
constexpr const char* kStats[] = {"str", "agi", "int", "cha", "luck"};
const platform::Color kStudyGreen{0.3, 1, 0.3, 1};

// Returns a reference into the game data, so assigning to it changes the stored progress. A
// negative value means the skill can't be studied yet; 0 and up counts lessons. The index is the
// number itself, without subtracting 1.
int& progressOf(Game& game, int skillNum) { return game.data.skillProgressArray[skillNum]; }

bool mastered(const Game& game, const std::string& skill) { return contains(game.data.charInfos.skills, skill); }

void swapFrame(CommandButton& icon) {
    if (icon.b_btm) icon.b_btm->name = "b_btm2.png";
}

// Gives null when the page is closed or has no icon for the skill. The page owns the icon, so the
// pointer must not outlive it.
CommandButton* gridIcon(const Game& game, const std::string& skill) {
    if (!game.skillPageGrp) return nullptr;
    for (const auto& child : game.skillPageGrp->children())
        if (auto* icon = dynamic_cast<CommandButton*>(child.get()); icon && icon->whichButton == skill) return icon;
    return nullptr;
}

std::string energyLine(const Game& game) {
    return game.texts.text("stats", "cost") + ": " + std::to_string(game.data.stats[2]) + "/" +
           std::to_string(kLessonEnergy) + " " + game.texts.text("stats", "energy");
}

// createSkillPopUp calls this before b_ok exists, hence the null check; canTrain then carries the
// refusal to the place where the button is made. Both handlers are cleared, so the faded button
// neither pulses nor trains.
void fadeOk(StudyPopup& popup) {
    popup.canTrain = false;
    popup.costText->fill = kRed;
    if (!popup.b_ok) return;
    popup.b_ok->alpha = kFadedOk;
    popup.b_ok->handler = nullptr;
    popup.b_ok->beforePress = nullptr;
}

void addGlow(platform::Group& page, const char* picture, double x, double y, bool green) {
    auto glow = addPicture(page, picture, kGlowSize, kGlowSize, x, y);
    if (green) glow->fill = kStudyGreen;
}

void trainContent(Game& game, PageGroup& page) {
    const double top = pageTop(game);
    addHeading(game, page, "logo_trainSkills.png", kCentreX, top + 60, 240, 60);
    const auto& skills = game.table.studySkillArray;
    for (std::size_t n = 0; n < skills.size(); ++n) {
        const std::string& skill = skills[n];
        const int number = static_cast<int>(n) + 1;
        // Index 5 falls in column 1, row 1: x is 125 and y is top + 195.
        const double x = 55 + 70.0 * static_cast<double>(n % kGridColumns);
        const double y = top + 125 + 70.0 * static_cast<double>(n / kGridColumns);
        const int progress = progressOf(game, number);
        // The glow is inserted before the icon so that it lies behind it.
        if (mastered(game, skill)) addGlow(page, "b_glow.png", x, y, false);
        else if (progress >= 0) addGlow(page, "b_glow2.png", x, y, true);
        auto icon = createIconButton(game, skill, x, y, &page);
        icon->xScale = icon->yScale = kGridScale;
        icon->beforePress = [&game](platform::TouchEvent& event) { return buttonPulse_f(game, event); };
        // The handler receives the skill's id but not its number, so the number is captured here.
        icon->handler = [number](Game& game, const std::string& id, const ButtonFields&) {
            createSkillPopUp(game, id, number);
        };
        if (mastered(game, skill)) swapFrame(*icon);
        else if (progress <= -1) icon->alpha = kDimmed;
    }
}

void closeStudyPopup(Game& game, StudyPopup& popup) {
    playSound(game, "pageFlip");
    // Cancelled first, so that no star burst of a mastered skill goes off during the slide.
    game.runtime.timers().cancel(popup.timer);
    createBlocker(game, "noColor");
    const auto node = std::static_pointer_cast<StudyPopup>(popup.shared_from_this());
    game.runtime.transitions().to(node, {.y = kPopupFromY, .time = kSlideMs, .easing = platform::Easing::outQuad,
                                         .onComplete = [&game](const platform::NodePtr& gone) {
                                             gone->removeSelf();
                                             destroyBlocker(game);
                                         }});
    // Halfway through the 500 ms slide the page is raised over the popup, which finishes its way
    // behind it. The blocker has to be raised after the page, or the page would lie over it before
    // the slide is done. The page is looked up again because it may be gone by then.
    game.runtime.timers().after(kReorderMs, [&game] {
        if (const auto page = game.skillPageGrp) {
            page->toFront();
            if (const auto blocker = blockerIn(game)) blocker->toFront();
        }
    }, 1, game.root);
}

// lacksStats is set but never cleared here, so the caller must pass it in as false. A skill
// without an entry in learnSkill_info shows no icons and lacks nothing.
void addRequirements(Game& game, StudyPopup& popup, bool& lacksStats) {
    const SkillStudy* study = findIn(game.table.learnSkill_info, popup.whichSkill);
    addText(popup, game.texts.text("learnSkill_info", "required"), kMyFont, 14, kCentreX, kCentreY - 60);
    std::vector<std::pair<std::string, int>> needs;
    if (study)
        for (const char* stat : kStats)
            if (const int* minimum = findIn(study->minimumStats, stat); minimum && *minimum > 0) needs.push_back({stat, *minimum});
    // Centres the row: three needs start 60 left of the centre and stand 60 apart. The empty case
    // is split off because size() is unsigned and subtracting 1 from 0 would wrap around.
    const double start = kCentreX - 30.0 * static_cast<double>(needs.size() - (needs.empty() ? 0 : 1));
    for (std::size_t n = 0; n < needs.size(); ++n) {
        const auto& [stat, minimum] = needs[n];
        const double x = start + 60.0 * static_cast<double>(n);
        auto icon = createIconButton(game, stat, x, kCentreY - 25, &popup, kAutoFrame);
        icon->xScale = icon->yScale = 0.5;
        const int value = game.data.charStats.stat(stat);
        addText(popup, std::to_string(value) + "/" + std::to_string(minimum), kMyFont2, 13, x, kCentreY + 5,
                value < minimum ? kRed : kBlack);
        lacksStats = lacksStats || value < minimum;
    }
}

}  // namespace

// Reaching the minimum exactly is enough: against a minimum of 20, a stat of 20 gives 10 lessons
// and a stat of 19 gives 30. Skills without an entry take the short course.
int lessonsToMaster(const Game& game, const std::string& skill) {
    const SkillStudy* study = findIn(game.table.learnSkill_info, skill);
    if (!study) return kLessonsToMaster;
    for (const auto& [stat, minimum] : study->minimumStats)
        if (minimum > 0 && game.data.charStats.stat(stat) < minimum) return kLessonsWithoutStats;
    return kLessonsToMaster;
}

// The cast also gives null when popUp watches some other kind of node.
StudyPopup* openStudyPopup(const Game& game) {
    if (!game.skillPageGrp) return nullptr;
    return dynamic_cast<StudyPopup*>(game.skillPageGrp->popUp.get().get());
}

void createTrainSkillsPage(Game& game) {
    const auto& skills = game.table.studySkillArray;
    // Runs even if the page is already open. 100 lies above both lesson counts, so a mastered
    // skill reaches the stamp branch in createSkillPopUp whatever the player's stats are.
    for (std::size_t n = 0; n < skills.size(); ++n)
        if (mastered(game, skills[n])) progressOf(game, static_cast<int>(n) + 1) = kMastered;
    if (game.skillPageGrp) return;
    showPage(game, {.backdropAlpha = 200.0 / 255, .slideFromY = 450, .content = trainContent}, 1, "right");
    game.skillPageGrp->toRecreateButton = true;
}

// Does nothing without the page or while a study popup is open, so a second tap can't stack
// another one. What stands at the bottom depends on progress first, then on the scene: the
// mastered stamp, a note, or the OK button.
void createSkillPopUp(Game& game, const std::string& skill, int skillNum) {
    const auto page = game.skillPageGrp;
    if (!page || openStudyPopup(game)) return;
    playSound(game, "pageFlip");
    auto& stage = game.runtime.stage();
    // Raised before the popup is inserted, which leaves the popup in front of the blocker and the
    // blocker in front of the page.
    if (page->blocker) page->blocker->toFront();
    auto popup = stage.insert(std::make_shared<StudyPopup>());
    // Must be set before any call to skillMastered, which finds the popup through openStudyPopup.
    page->popUp = platform::NodeWatch(popup);
    popup->whichSkill = skill;
    popup->skillNum = skillNum;
    popup->canTrain = true;

    auto paper = addPicture(*popup, "paper_big5.png", 456, 500, kCentreX, kCentreY);
    paper->xScale = paper->yScale = 0.6;
    popup->skillButton = createIconButton(game, skill, kCentreX, kCentreY - 110, popup.get());
    bool lacksStats = false;
    addRequirements(game, *popup, lacksStats);
    // The cost is fixed for as long as this popup is open; trainSkill_f compares with it and
    // doesn't look at the stats again.
    popup->learningCost = lacksStats ? kLessonsWithoutStats : kLessonsToMaster;
    createMultiLineText(game, {.text = game.texts.text("learnSkill_info", lacksStats ? "noStats" : "haveStats"),
                               .font = kMyFont, .fontSize = 13, .width = 220, .x = kCentreX, .y = kCentreY + 30,
                               .textColor = lacksStats ? kRed : kBlack, .displayGrp = popup.get()});
    const int progress = progressOf(game, skillNum);
    popup->barGrp = createStatBar(*popup, "bar_yellow.png", kCentreX, kCentreY + 60, popup->learningCost, 0, false);
    popup->barGrp->xScale = popup->barGrp->yScale = 0.9;
    // Negative progress is shown as an empty bar.
    updateStatBar(game, *popup->barGrp, std::max(progress, 0), true);
    popup->costText = addText(*popup, energyLine(game), kMyFont2, 14, kCentreX, kCentreY + 88, kBlue);
    if (game.data.stats[2] < kLessonEnergy) fadeOk(*popup);
    // Set before the branches below because skillMastered puts its stamp at this height.
    popup->myY = kCentreY + 118;

    // Progress can reach the cost without a lesson: 12 lessons taken towards 30 are enough once
    // better stats lower the cost to 10. The skill is then mastered on opening the popup.
    if (progress >= popup->learningCost) {
        if (!mastered(game, skill)) {
            skillMastered(game, skill);
        } else {
            addHeading(game, *popup, "t_mastered.png", kCentreX, popup->myY, 125, 50)->rotation = -10;
            swapFrame(*popup->skillButton);
        }
    } else if (progress <= -1) {
        addText(*popup, game.texts.text("learnSkill_info", "needLearn"), kMyFont, 14, kCentreX, popup->myY, kRed);
    } else if (game.sceneGrp.checkChangeScene) {
        addText(*popup, game.texts.text("learnSkill_info", "morning"), kMyFont, 14, kCentreX, popup->myY);
    } else {
        popup->b_ok = createCommandButton(game, "trainSkill");
        popup->b_ok->insert(std::make_shared<platform::Image>("b_ok.png", 70, 45));
        popup->b_ok->x = kCentreX;
        popup->b_ok->y = popup->myY;
        popup->insert(popup->b_ok);
        if (popup->canTrain) {
            popup->b_ok->beforePress = [&game](platform::TouchEvent& event) { return buttonPulse_f(game, event); };
            popup->b_ok->handler = [](Game& game, const std::string&, const ButtonFields&) { trainSkill_f(game); };
        } else {
            popup->b_ok->alpha = kFadedOk;
        }
    }

    popup->b_no = popup->insert(std::make_shared<PageControl>("b_no.png", 42.5, 42.5));
    popup->b_no->x = kCentreX + 115;
    popup->b_no->y = kCentreY - 125;
    // A plain pointer, because the popup owns b_no and a shared one in its handler would keep both
    // alive in a cycle.
    StudyPopup* self = popup.get();
    popup->b_no->my_f = [&game, self](const platform::TouchEvent* event) {
        // A call without an event closes the popup just as a finished tap does.
        if (!event || event->phase == platform::TouchPhase::ended) closeStudyPopup(game, *self);
        return true;
    };
    popup->b_no->addTouchListener([self](platform::TouchEvent& event) { return self->b_no->my_f(&event); });

    // Everything has been laid out for y 0; the whole group now moves down and slides back up.
    popup->y = kPopupFromY;
    createBlocker(game, "noColor");
    game.runtime.transitions().to(popup, {.y = 0, .time = kSlideMs, .easing = platform::Easing::outQuad,
                                          .onComplete = [&game](const platform::NodePtr&) { destroyBlocker(game); }});
}

// Order matters: energy is taken and the clock moved before the scene flag is read, so the flag is
// the one in force after the lesson. The popup stays open for the next lesson.
void trainSkill_f(Game& game) {
    playSound(game, "mouseUp");
    StudyPopup* popup = openStudyPopup(game);
    if (!popup || !popup->canTrain) return;
    auto& energy = game.data.stats[2];
    energy = std::max(0, energy - kLessonEnergy);
    pagesHooks(game).updateClock(game, 1);
    updateAllStatBars(game, true);
    popup->costText->text = energyLine(game);
    popup->costText->fill = kBlue;
    // Starting from 25 energy, the first lesson leaves 15 and the button stays usable; the second
    // leaves 5, so the line turns red and the button fades.
    if (energy < kLessonEnergy) fadeOk(*popup);
    int& progress = progressOf(game, popup->skillNum);
    progress += 1;
    // Mastery is tested first, so a last lesson that also ends the night shows the stamp and not
    // the morning text.
    if (progress >= popup->learningCost) {
        skillMastered(game, popup->whichSkill);
    } else if (game.sceneGrp.checkChangeScene) {
        addText(*popup, std::string(fixed_text::kMorningLeaveCell), kMyFont, 13, kCentreX, popup->myY);
        if (popup->b_ok) popup->b_ok->isVisible = false;
        showActionButtons(game, game.sceneGrp.skillButtonArrays);
    }
    // Also runs after mastery, since skillMastered leaves the popup and its bar in place. The
    // returned end is local to the bar and is converted to content coordinates for the floating
    // number.
    const double end = updateStatBar(game, *popup->barGrp, progress, false);
    const auto at = popup->barGrp->localToContent(end, 0);
    showNumberPopUp(game, at.x, at.y, 1);
}

// The popup part is optional: without one the skill is still recorded and the quest still counted.
void skillMastered(Game& game, const std::string& skill) {
    if (StudyPopup* popup = openStudyPopup(game)) {
        addHeading(game, *popup, "t_mastered.png", kCentreX, popup->myY, 125, 50)->rotation = -10;
        if (popup->b_ok) popup->b_ok->removeSelf();
        popup->b_ok.reset();
        swapFrame(*popup->skillButton);
        const double x = popup->skillButton->x;
        const double y = popup->skillButton->y;
        // The popup's y is read at each burst, so the stars follow the icon while the popup
        // slides.
        auto burst = [&game, popup, x, y] { createStarBurst(game, x, y + popup->y, 1.7, 0.6); };
        burst();
        popup->timer = game.runtime.timers().after(kStarsEveryMs, burst, 0,
                                                   std::static_pointer_cast<StudyPopup>(popup->shared_from_this()));
    }
    auto& skills = game.data.charInfos.skills;
    // The list gets no duplicates, but the quest count below rises with each call, so call this
    // once per mastered skill. createSkillPopUp checks mastered() first for that reason.
    if (!contains(skills, skill)) skills.push_back(skill);
    updateQuestItems(game, "learnSkills", 1);
    if (CommandButton* icon = gridIcon(game, skill)) swapFrame(*icon);
}

}  // namespace game
