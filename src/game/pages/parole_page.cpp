/*
 * Shows the outcome of a parole hearing as a page of the shared frame and resumes the hearing when
 * it closes. createParolePage hands the frame a content builder and a close operation; the builder
 * turns the stored scores into coloured lines and stacks them under the portrait. The open page is
 * held in both skillPageGrp and parolePageGrp, and comparing the two tells whether the parole page
 * is the one on screen.
 */
#include "game/pages/parole_page.h"

#include <array>
#include <string>
#include <vector>

#include "game/bar/dispatcher.h"
#include "game/game.h"
#include "game/interface/multi_line_text.h"
#include "game/pages/back_key.h"
#include "game/pages/page_frame.h"
#include "game/pages/page_parts.h"
#include "game/rules/logic/parole.h"
#include "game/rules/tables/texts.h"

namespace game {

namespace {

constexpr double kPortraitFromTop = 80;
constexpr double kLinesFromTop = 150;
constexpr double kLineHeight = 19;
constexpr double kTextWidth = 280;
constexpr int kDashes = 44;
constexpr platform::Color kBrown{0.4, 0.1, 0, 1};
constexpr platform::Color kDarkGreen{0, 0.5, 0.2, 1};

struct PageLine {
    std::string text;
    // Lines given only a text, such as the dashes and the scores, take this brown.
    platform::Color colour = kBrown;
};

// The five criteria and the maximum of each.
constexpr std::array<int, kParoleSteps> kCriterionMaximum = {4, 2, 2, 2, 3};

std::vector<PageLine> pageLines(const Game& game, bool refused) {
    const Texts& texts = game.texts;
    // Works on a copy, so that a missing hearing can be replaced by an empty one and the page
    // still draws.
    const ParoleHearing hearing = game.sceneGrp.parole ? *game.sceneGrp.parole : ParoleHearing{};  // none: no scores
    const std::string dashes(kDashes, '-');
    // The total is the hearing's own figure, not a sum made here, so whoever fills the hearing
    // must keep it in step with the scores.
    const int total = hearing.parolePoints;
    std::vector<PageLine> lines = {{texts.text("paroleResult", 1), kBlue}, {dashes}};
    for (int criterion = 1; criterion <= kParoleSteps; ++criterion) {
        // A criterion without an entry shows 0.
        const int score = hearing.parolePointArray.has(criterion) ? hearing.parolePointArray[criterion] : 0;
        // Text 1 is the title, so criterion n uses text n + 1, while the maxima count from 0. A
        // score of 3 on criterion 1 gives text 2 followed by ": 3/4".
        lines.push_back({texts.text("paroleResult", criterion + 1) + ": " + std::to_string(score) + "/" +
                         std::to_string(kCriterionMaximum[static_cast<std::size_t>(criterion - 1)])});
    }
    lines.push_back({dashes});
    lines.push_back({texts.text("paroleResult", 7) + ": " + std::to_string(total) + "/" + std::to_string(kParoleMaximum),
                     kDarkGreen});
    lines.push_back({dashes});
    lines.push_back({texts.text("paroleResult", 8)});
    // A total exactly at the threshold already counts as recommended.
    if (total >= kParoleRecommended) lines.push_back({texts.text("paroleResult", 9), kBlue});
    else lines.push_back({texts.text("paroleResult", 10), kRed});
    lines.push_back({dashes});
    lines.push_back({texts.text("paroleResult", 11) + ":"});
    if (refused) lines.push_back({texts.text("paroleResult", 12), kRed});
    return lines;
}

void drawContent(Game& game, PageGroup& page, bool refused) {
    const double top = pageTop(game);
    addPortrait(game, page, game.data.charInfos.head, game.data.charStats.name, kContentWidth / 2,
                top + kPortraitFromTop);
    // One block a line, so that a colour stays on its line however the texts wrap.
    double y = top + kLinesFromTop;
    for (const PageLine& line : pageLines(game, refused)) {
        auto block = createMultiLineText(game, {.text = line.text, .font = kMyFont, .fontSize = 14, .width = kTextWidth,
                                                .x = kContentWidth / 2, .y = y, .textColor = line.colour,
                                                .displayGrp = &page});
        // Moves down by the rows the text wrapped into: a block of two children takes 38, so the
        // next line starts there. An empty block still counts as one row, which keeps the next
        // line from landing on it.
        y += kLineHeight * std::max<std::size_t>(block->numChildren(), 1);
    }
}

// Acts on a touch's end or on a call without an event, and only while the parole page is the
// frame's open page.
bool closeParolePage(Game& game, const platform::TouchEvent* event) {
    if (event && event->phase != platform::TouchPhase::ended) return true;
    if (!game.parolePageGrp || game.skillPageGrp != game.parolePageGrp) return true;
    slidePageOut(game, [&game] {
        // Cleared before the command, because "continue" plays the hearing on and createParolePage
        // refuses to open while this is set.
        game.parolePageGrp = nullptr;
        pressCommand(game, "continue");
    });
    return true;
}

}  // namespace

void createParolePage(Game& game, bool refused) {
    if (game.parolePageGrp) return;
    // `refused` is captured by value, since the frame may draw the content after this call has
    // returned.
    PageScreen screen{.close = closeParolePage,
                      .content = [refused](Game& g, PageGroup& page) { drawContent(g, page, refused); }};
    showPage(game, screen, 1, "");
    // Must follow showPage, which puts the new page into skillPageGrp.
    game.parolePageGrp = game.skillPageGrp;
}

void registerParolePageBackKey(Game& game) {
    // Pressing the page's own close button leads the key through closeParolePage, so the hearing
    // continues just as after a tap.
    registerBackKey(game, InGameBack::parolePage,
                    {.name = "parolePage", .applies = [](Game& g) { return g.parolePageGrp != nullptr; },
                     .press = [](Game& g) { pressClose(g.parolePageGrp->b_no); }});
}

}  // namespace game
