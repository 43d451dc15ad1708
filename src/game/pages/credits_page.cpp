/*
 * Fills the credits pages from the table that creditPages returns and opens a link when its icon
 * is tapped. createCreditsPage hands showPage a screen whose content callback draws the page in
 * currentNum, spreading the entries over the height left below the intro. It also serves as that
 * screen's builder.
 */
#include "game/pages/credits_page.h"

#include "game/game.h"
#include "game/interface/multi_line_text.h"
#include "game/pages/page_frame.h"
#include "game/pages/page_parts.h"
#include "game/rules/tables/texts.h"
#include "platform/native.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kTextWidth = 250;
constexpr double kIconSize = 80;
constexpr double kIconOffset = 30;  // two links stand this far left and right of the centre

// The prefix is kept in both cases; only an empty name is replaced by the text from the game's
// texts.
std::string entryName(const Game& game, const CreditEntry& entry) {
    return entry.prefix + (entry.name.empty() ? game.texts.text("gadrine", 1) : entry.name);
}

std::string entryText(const Game& game, const CreditEntry& entry) {
    return entry.textKey.empty() ? entry.fixedText : game.texts.text(entry.textKey, entry.textIndex);
}

void addLink(Game& game, PageGroup& page, const CreditLink& link, double x, double y) {
    auto icon = addPicture(page, game.texts.picture(link.icon + ".png"), kIconSize, kIconSize, x, y);
    // The address is copied into the listener, which runs long after this call. The link opens
    // when the touch ends, and every phase returns true to mark the touch as handled.
    icon->addTouchListener([&game, address = link.address](platform::TouchEvent& event) {
        if (event.phase == platform::TouchPhase::ended) game.runtime.native().openUrl(address);
        return true;
    });
}

void addEntry(Game& game, PageGroup& page, const CreditEntry& entry, double y) {
    addText(page, entryName(game, entry), kMyFont2, 19, 160, y);
    auto text = createMultiLineText(game, {.text = entryText(game, entry), .font = kMyFont, .fontSize = 12,
                                           .width = kTextWidth, .textColor = kBlue, .displayGrp = &page});
    // The first line stays in place; a longer text grows downwards.
    text->anchorY = 0;
    text->x = 160;
    text->y = y + 14;
    const auto bounds = text->contentBounds();
    // The icons follow the measured text: with y at 200 and a text 30 high, the text starts at 214
    // and the icons are placed at 264.
    const double iconY = y + 14 + (bounds.yMax - bounds.yMin) + 20;
    const std::size_t links = entry.links.size();
    for (std::size_t n = 0; n < links; ++n) {
        const double x = links == 1 ? 160 : 160 + (n == 0 ? -kIconOffset : kIconOffset);
        addLink(game, page, entry.links[n], x, iconY);
    }
}

void creditsContent(Game& game, PageGroup& page) {
    const CreditPage& shown = creditPages().at(static_cast<std::size_t>(page.currentNum - 1));
    const double top = pageTop(game);
    addHeading(game, page, shown.heading, 160, top + 50);
    createMultiLineText(game, {.text = game.texts.text("menuPage", shown.introIndex), .font = kMyFont, .fontSize = 12,
                               .width = kTextWidth, .x = 160, .y = top + 80, .textColor = kGreen, .displayGrp = &page});
    const double first = top + 115;
    // The entries share the space evenly whatever their length: 240 left for three entries puts
    // them 80 apart. A page without entries never uses the pitch, as the loop does not run.
    const double pitch = (pageBottom(game) - 60 - first) / static_cast<double>(shown.entries.size());
    double y = first;
    for (const CreditEntry& entry : shown.entries) {
        addEntry(game, page, entry, y);
        y += pitch;
    }
}

}  // namespace

void createCreditsPage(Game& game, std::optional<int> page, std::string_view direction) {
    showPage(game,
             {.counter = true,
              .arrows = true,
              .lastPage = [](Game&, const PageGroup&) { return kCreditsPages; },
              .content = creditsContent,
              .builder = [](Game& game, std::optional<int> page,
                            std::string_view direction) { createCreditsPage(game, page, direction); }},
             page, direction);
}

}  // namespace game
