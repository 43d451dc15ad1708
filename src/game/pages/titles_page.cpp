/*
 * Supplies the content and page count of a paged gallery and leaves the frame, counter and arrows
 * to showPage. The badges of one page are cut from the title table by the page's currentNum, and a
 * badge's opacity depends on the titles stored in the game's history.
 */
#include "game/core/contains.h"
#include "game/pages/titles_page.h"

#include <algorithm>

#include "game/game.h"
#include "game/interface/title_badge.h"
#include "game/pages/page_frame.h"
#include "game/pages/page_parts.h"
#include "game/rules/logic/roster_upkeep.h"
#include "game/rules/tables/texts.h"

namespace game {

namespace {

constexpr double kUnearnedAlpha = 0.5;

// Rounds up, so 41 titles give (41 + 19) / 20 = 3 pages. An empty table would give 0 and is raised
// to 1.
int pageCount(const Game& game) {
    const int titles = static_cast<int>(game.texts.titles().size());
    return std::max(1, (titles + kGalleryTitlesPerPage - 1) / kGalleryTitlesPerPage);
}

void galleryContent(Game& game, PageGroup& page) {
    const auto& table = game.texts.titles();
    const auto& earned = game.history.titles;
    const double top = pageTop(game);
    addHeading(game, page, "t_nickNames.png", 160, top + 55);
    // Counts table rows, not entries of the earned list, so the number can't exceed the total
    // beside it.
    const auto earnedCount = std::count_if(table.begin(), table.end(),
                                           [&](const TitleInfo& title) { return contains(earned, title.id); });
    addText(page, game.texts.text("menuPage", 7) + std::to_string(earnedCount) + "/" + std::to_string(table.size()),
            kMyFont, 12, 160, top + 85, kGreen);

    std::vector<std::shared_ptr<platform::Group>> badges;
    // currentNum starts at 1: page 2 begins at index 20 and, with 33 titles, stops at 33.
    const std::size_t first = static_cast<std::size_t>(kGalleryTitlesPerPage * (page.currentNum - 1));
    for (std::size_t n = first; n < std::min(table.size(), first + kGalleryTitlesPerPage); ++n) {
        auto badge = createTitles(game, table[n].id, 0, 0, page);
        if (!contains(earned, table[n].id)) badge->alpha = kUnearnedAlpha;
        badges.push_back(badge);
    }
    // The badges were created at 0, 0 and get their places here.
    placeGrid(page, badges, 55, top + 130, 4, 70, 70, 0.9);
}

}  // namespace

// The builder calls this function again, so a rebuilt page has the same settings.
void createtitlesPage(Game& game, std::optional<int> page, std::string_view direction) {
    showPage(game,
             {.counter = true,
              .arrows = true,
              .lastPage = [](Game& game, const PageGroup&) { return pageCount(game); },
              .content = galleryContent,
              .builder = [](Game& game, std::optional<int> page,
                            std::string_view direction) { createtitlesPage(game, page, direction); }},
             page, direction);
}

}  // namespace game
