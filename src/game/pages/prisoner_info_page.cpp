/*
 * Builds the page about another character from two sources: the figure on the scene says who he
 * is, and the roster template gives his stats, skills, job and traits. Both hooks lead to
 * createPrisonerInfoPage, which checks the number and hands showPage a content function.
 * infoContent then lays everything out from the top down, with y carrying the place of the next
 * block.
 */
#include "game/pages/prisoner_info_page.h"

#include <memory>

#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/interface/interface_hooks.h"
#include "game/interface/bars.h"
#include "game/interface/icon_buttons.h"
#include "game/pages/page_frame.h"
#include "game/pages/page_parts.h"
#include "game/roll/roll_hooks.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"

namespace game {

namespace {

constexpr double kTraitShift = -20;  // the page rises to make room for the trait line
constexpr double kSkillPitch = 60;
constexpr int kSkillsPerRow = 5;

// The figure's identity, copied out so that the page's content function does not depend on the
// figure still existing when it runs.
struct Subject {
    bool isGuard = false;
    int charNum = 0;
    std::string bodySize;
    std::string gang;
};

std::string roleText(const Game& game, const Subject& who) {
    if (who.isGuard) {
        if (who.bodySize == "doctor") return game.texts.text("stats", "doctor");
        if (who.bodySize == "warden") return game.texts.text("stats", "warden");
        return game.texts.text("stats", "guard");
    }
    // A gang with no entry gives a null pointer and so "member". If the entry for his gang is 7,
    // number 7 reads "leader" and number 8 "member".
    const int* leader = findIn(game.data.gangleader, who.gang);
    return game.texts.text("stats", leader && *leader == who.charNum ? "leader" : "member");
}

int relationWith(const Game& game, const Subject& who) {
    const auto& relations = who.isGuard ? game.data.relationGuards : game.data.relationPrisoner;
    // Numbers count from 1; one beyond the list reads as a neutral 0 instead of indexing past the
    // end.
    return who.charNum >= 1 && who.charNum <= relations.size() ? relations[who.charNum] : 0;
}

void infoContent(Game& game, PageGroup& page, const Subject& who) {
    const CharTemplate& person = who.isGuard ? game.roster.guard(who.charNum) : game.roster.prisoner(who.charNum);
    // Guards never get the trait line, even if their template lists traits. This one flag drives
    // both the shift of the page and the line at the bottom, which must agree.
    const bool hasTrait = !who.isGuard && !person.traits.empty();
    const double top = pageTop(game) + (hasTrait ? kTraitShift : 0);

    addPortrait(game, page, person.charInfos.head, person.charStats.name, 60, top + 95, who.isGuard);
    addStatLines(game, page, person.charStats, nullptr, 130, top + 60);
    // The sign comes from the template's gang, while roleText looks up the figure's. Without a
    // gang in the template neither sign nor role is drawn.
    if (!person.charInfos.gang.empty()) {
        addPicture(page, "gangSign_" + person.charInfos.gang + ".png", 64, 64, 265, top + 85);
        addText(page, roleText(game, who), kMyFont2, 13, 265, top + 130);
    }

    addHeading(game, page, who.isGuard ? "prisonerPageInfo_guard1.png" : "prisonerPageInfo_1.png", 160, top + 175);
    auto bar = createStatBar(page, "bar_yellow.png", 160, top + 205, 100, 0, false);
    updateStatBar(game, *bar, relationWith(game, who), true);
    page.barArray.emplace_back(bar);

    // A guard has no job row, so his skills heading takes its place at top + 255; an inmate's
    // comes 50 lower.
    double y = top + 255;
    if (!who.isGuard) {
        addHeading(game, page, "prisonerPageInfo_job.png", 130, y);
        auto job = createItemButton(game, person.job, 250, y, &page, kAutoFrame, true, true);
        job->xScale = job->yScale = 0.7;
        y += 50;
    }
    addHeading(game, page, who.isGuard ? "prisonerPageInfo_guard2.png" : "prisonerPageInfo_4.png", 160, y);
    std::vector<std::shared_ptr<platform::Group>> skills;
    for (const std::string& skill : person.charInfos.skills) skills.push_back(skillIconWithGlow(game, skill));
    y = placeGrid(page, skills, 40, y + 50, kSkillsPerRow, kSkillPitch, kSkillPitch, 0.9);

    if (hasTrait) {
        // Follows the end of the skill grid, but never sits higher than top + 365, so a short grid
        // leaves the line in its usual place.
        const double traitY = std::max(y, top + 360) + 5;
        addHeading(game, page, "prisonerPageInfo_trait.png", 130, traitY);
        auto trait = createItemButton(game, person.traits[1], 250, traitY, &page, std::nullopt, true, true);
        trait->xScale = trait->yScale = 0.7;
        // b_no is moved from where it already stands, so it must exist before the content function
        // runs.
        page.b_no->x += 10;
        page.b_no->y -= 10;
    }
}

}  // namespace

void createPrisonerInfoPage(Game& game, const CharFigure& figure) {
    const Subject who{figure.isGuard, figure.charNum, figure.bodySize, figure.gang};
    const auto& roster = figure.isGuard ? game.roster.allGuards : game.roster.allPrisoners;
    // The roster lookups in infoContent have no range check of their own here, so a number outside
    // the roster opens no page.
    if (who.charNum < 1 || who.charNum > roster.size()) return;
    showPage(game, {.content = [who](Game& game, PageGroup& page) { infoContent(game, page, who); }}, 1, "right");
}

void setPrisonerInfoHooks(Game& game) {
    interfaceHooks(game).createPrisonerInfoPage.install([](Game& game) {
        if (const auto selected = game.sceneGrp.currentSelectedChar) createPrisonerInfoPage(game, *selected);
    });
    rollHooks(game).createPrisonerInfoPage.install(createPrisonerInfoPage);
}

}  // namespace game
