/*
 * Fills a page of the shared page frame with one prisoner's data and lets the player choose him.
 * The layout runs from top to bottom, the lower blocks placed by where those above ended, down to
 * a foot with the select button or the locked text. Choosing sets up the scene's selection and the
 * yes / no row, then closes the page; the frame shows that row once the slide is over. The page
 * and its button hold the figure weakly and do nothing with one that is gone.
 */
#include "game/pages/menu_prisoner_page.h"

#include <algorithm>

#include "game/game.h"
#include "game/bar/bar_hooks.h"
#include "game/pages/pages_hooks.h"
#include "game/interface/button_pulse.h"
#include "game/interface/icon_buttons.h"
#include "game/interface/multi_line_text.h"
#include "game/pages/page_frame.h"
#include "game/pages/page_parts.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "game/figure/char_figure.h"
#include "game/figure/figure_speaker.h"

namespace game {

namespace {

constexpr double kTraitRaise = 30;
constexpr double kGoalWidth = 290;
constexpr double kLockedWidth = 280;
constexpr double kIconScale = 0.9;
constexpr int kIconsPerRow = 5;
constexpr double kIconPitch = 60;
constexpr double kSelectScale = 1.1;
constexpr int kSelectFrame = 4;
constexpr double kTraitDrop = 110;

const ButtonRow kConfirmRow = {"yes", "no"};

std::string goalText(const Game& game, const CharTemplate& prisoner) {
    if (prisoner.personalQuest && !prisoner.personalQuest->description.empty())
        return prisoner.personalQuest->description;
    return game.texts.text("stats", "noGoal");
}

// A wrapped block whose first line stands at `top`; the y under it.
double hangingText(Game& game, PageGroup& page, const std::string& text, double width, double size,
                   platform::Color colour, double top) {
    auto block = createMultiLineText(game, {.text = text, .font = kMyFont, .fontSize = size, .width = width,
                                            .x = kContentWidth / 2, .y = top, .textColor = colour, .displayGrp = &page});
    // The block is centred on its y and its height depends on the wrapping, so it is built first
    // and then moved down by half its height. Counting one child per line, three lines at size 12
    // take 3 * 14 = 42: y becomes top + 21 and top + 42 is returned.
    const double height = (size + 2) * static_cast<double>(block->numChildren());
    block->y = top + height / 2;
    return top + height;
}

void selectPrisoner(Game& game, PageGroup& page, CharFigure& figure) {
    playSound(game, "mouseUp");
    if (auto& notice = game.btmNavGrp.descriptionText) {
        notice->removeSelf();
        notice.reset();
    }
    // Runs before the new figure is stored, so it acts on the earlier selection and not on this
    // one.
    barHooks(game).deselectChar(game);
    createDialogue(game, game.texts.text("selectPrisoner", 8), figureSpeaker(figure), {});
    SceneGrp& scene = game.sceneGrp;
    scene.currentSelectedChar = std::static_pointer_cast<CharFigure>(figure.shared_from_this());
    pagesHooks(game).createSelectMarker(game, figure, "y");
    scene.allCharClickable = false;
    // closeSkillPage_f reads this flag when it is called, so it must be set first; the row set
    // below is shown when the slide ends.
    page.toRecreateButton = true;
    scene.skillButtonArrays = kConfirmRow;
    closeSkillPage_f(game, nullptr);
}

void addFoot(Game& game, PageGroup& page, CharFigure& figure, double y) {
    if (const auto& locked = game.sceneGrp.menu ? game.sceneGrp.menu->prisonerLocked : std::nullopt) {
        hangingText(game, page, *locked, kLockedWidth, 12, kRed, y);
        return;
    }
    auto select = createIconButton(game, "select", kContentWidth / 2, y + 20, &page, kSelectFrame);
    select->xScale = select->yScale = kSelectScale;
    select->beforePress = [&game](platform::TouchEvent& event) { return buttonPulse_f(game, event); };
    // A plain pointer, which the handler compares with the open page before using it, so a tap on
    // a page that has been turned away does nothing.
    PageGroup* owner = &page;
    std::weak_ptr<CharFigure> subject = std::static_pointer_cast<CharFigure>(figure.shared_from_this());
    select->handler = [owner, subject](Game& g, const std::string&, const ButtonFields&) {
        const auto chosen = subject.lock();
        if (chosen && g.skillPageGrp.get() == owner) selectPrisoner(g, *owner, *chosen);
    };
    page.carry.myChar = platform::NodeWatch(figure.shared_from_this());
}

void prisonerPageContent(Game& game, PageGroup& page, CharFigure& figure) {
    const CharTemplate& prisoner = game.roster.prisoner(figure.charNum);
    const CharInfos& infos = prisoner.charInfos;
    const bool hasTrait = !prisoner.traits.empty();
    // A trait needs more room, so the whole page moves up by 30: with pageTop at 0 the base is 45
    // instead of 75.
    const double base = pageTop(game) + 75 - (hasTrait ? kTraitRaise : 0);
    constexpr double kCentre = kContentWidth / 2;

    addPortrait(game, page, infos.head, prisoner.charStats.name, 85, base + 10);
    addStatLines(game, page, prisoner.charStats, nullptr, 190, base - 25);

    addHeading(game, page, "t_finalPage_sentence2.png", kCentre, base + 100);
    // Both branches show daysToRelease; on death row it goes into a sentence of its own, in red.
    if (infos.deathRow)
        addText(page, fill(game.texts.text("stats", "death2"), placeholder::kNumber, infos.daysToRelease), kMyFont, 13,
                kCentre, base + 125, kRed);
    else
        addText(page, daysText(game.texts, infos.daysToRelease), kMyFont, 14,
                kCentre, base + 125);

    const double goalY = base + 160;
    addHeading(game, page, "t_finalPage_personalGoal.png", kCentre, goalY);
    const double goalEnd = hangingText(game, page, goalText(game, prisoner), kGoalWidth, 12, kDarkBrown, goalY + 20);

    // Follows the wrapped goal text: two lines take 28, which puts this heading at base + 160 + 20
    // + 28 + 30 = base + 238.
    const double skillsY = goalEnd + 30;
    addHeading(game, page, "t_finalPage_skills.png", kCentre, skillsY);
    std::vector<std::shared_ptr<platform::Group>> skills;
    for (const std::string& skill : infos.skills)
        skills.push_back(createItemButton(game, skill, 0, 0, nullptr, std::nullopt, true, true));
    const double skillsEnd = placeGrid(page, skills, 40, skillsY + 45, kIconsPerRow, kIconPitch, kIconPitch, kIconScale);
    // The foot stays at least 55 under the skills heading, however small the grid's end comes out.
    double footY = std::max(skillsY + 45, skillsEnd) + 10;

    if (hasTrait) {
        // The trait stands 110 under the skills heading, or lower when the skill grid reaches
        // further.
        const double traitY = std::max(skillsY + kTraitDrop, footY);
        addHeading(game, page, "t_finalPage_trait.png", 120, traitY);
        auto trait = createItemButton(game, prisoner.traits[1], 250, traitY, &page, std::nullopt, true, true);
        trait->xScale = trait->yScale = kIconScale;
        footY = traitY + 40;
    }
    addFoot(game, page, figure, footY);
}

}  // namespace

void createMenuPrisonerPage(Game& game, CharFigure& figure) {
    // The content looks the prisoner up in the roster by this number, so a figure outside
    // allPrisoners opens no page.
    if (!game.roster.allPrisoners.has(figure.charNum)) return;
    std::weak_ptr<CharFigure> subject = std::static_pointer_cast<CharFigure>(figure.shared_from_this());
    PageScreen screen{.content = [subject](Game& g, PageGroup& page) {
        if (const auto f = subject.lock()) prisonerPageContent(g, page, *f);
    }};
    showPage(game, screen, 1, "right");
}

}  // namespace game
