/*
 * Builds the pieces that page content is made of and inserts them into the group the caller
 * passes, or returns a group for the caller to place. The other builders position their images and
 * texts through addPicture and addText, while portraits and item buttons come from the interface
 * layer. Nothing is stored here: each call reads the game's current data, so a page shows changes
 * only when it is drawn again.
 */
#include "game/pages/page_parts.h"

#include "game/core/contains.h"
#include "game/game.h"
#include "game/interface/head_photo.h"
#include "game/interface/icon_buttons.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"

namespace game {

namespace {

constexpr const char* kStatNames[] = {"str", "agi", "int", "cha", "luck"};
constexpr double kStatLineHeight = 18;
constexpr double kGlowSize = 73;
const platform::Color kStudyGreen{0.3, 1, 0.3, 1};

}  // namespace

std::shared_ptr<platform::Image> addPicture(platform::Group& page, const std::string& name, double width,
                                            double height, double x, double y) {
    auto picture = page.insert(std::make_shared<platform::Image>(name, width, height));
    picture->x = x;
    picture->y = y;
    return picture;
}

std::shared_ptr<platform::Text> addText(platform::Group& page, const std::string& text, const std::string& font,
                                        double size, double x, double y, platform::Color colour) {
    auto line = page.insert(std::make_shared<platform::Text>(text, font, size));
    line->x = x;
    line->y = y;
    line->fill = colour;
    return line;
}

std::shared_ptr<platform::Image> addHeading(Game& game, platform::Group& page, const std::string& name, double x,
                                            double y, double width, double height) {
    return addPicture(page, game.texts.picture(name), width, height, x, y);
}

// Fills row by row from the left: with perRow 3, the fifth node (index 4) lands in column 1 of row
// 1, at x + dx, y + dy. perRow must be above zero, as it divides.
double placeGrid(platform::Group& page, const std::vector<std::shared_ptr<platform::Group>>& nodes, double x,
                 double y, int perRow, double dx, double dy, double scale) {
    int index = 0;
    for (const auto& node : nodes) {
        node->x = x + dx * (index % perRow);
        node->y = y + dy * (index / perRow);
        node->xScale = node->yScale = scale;
        page.insert(node);
        ++index;
    }
    // Rounds up so that a part-filled row counts whole: 7 nodes at 3 a row give (7 + 2) / 3 = 3
    // rows. No nodes give 0 rows, and y comes back unchanged.
    const int rows = (index + perRow - 1) / perRow;
    return y + dy * rows;
}

void addPortrait(Game& game, platform::Group& page, int head, const std::string& name, double x, double y,
                 bool isStaff) {
    // Without a portrait the name is still written, at its usual place.
    if (auto portrait = createHeadPhoto(game, head, isStaff)) {
        page.insert(portrait);
        portrait->x = x;
        portrait->y = y;
        portrait->xScale = portrait->yScale = 1.2;
    }
    addText(page, name, kMyFont2, 14, x, y + 48);
}

void addStatLines(Game& game, platform::Group& page, const CharStats& stats, const CharStats* start, double x,
                  double y) {
    // The picture sits level with the third of the five lines, y + 36.
    addHeading(game, page, "prisonerPageInfo_stats.png", x, y + 2 * kStatLineHeight, 50, 95);
    int line = 0;
    for (const char* name : kStatNames) {
        const int value = stats.stat(name);
        // `start` may be null, which leaves the values plain. A stat of 7 that started at 5 reads
        // "7 (5)"; an equal or lower one shows only its present value.
        const bool raised = start && value > start->stat(name);
        const std::string shown = raised ? std::to_string(value) + " (" + std::to_string(start->stat(name)) + ")"
                                         : std::to_string(value);
        auto text = addText(page, shown, kMyFont2, 15, x + 35, y + kStatLineHeight * line, raised ? kLightBlue : kBlack);
        text->anchorX = 0;
        ++line;
    }
}

std::shared_ptr<platform::Group> skillIconWithGlow(Game& game, const std::string& skill) {
    auto group = std::make_shared<platform::Group>();
    const int number = game.table.skillNumber(skill);
    const auto& progress = game.data.skillProgressArray;
    // Skill numbers index the progress array from 1 to its size, so the range is tested before the
    // read. A negative entry means the skill is not being studied; 0 already counts as studying.
    const bool studying = number > 0 && number <= progress.size() && progress[number] >= 0;
    // Having the skill wins over studying it, so at most one glow is drawn.
    if (contains(game.data.charInfos.skills, skill)) {
        addPicture(*group, "b_glow.png", kGlowSize, kGlowSize, 0, 0);
    } else if (studying) {
        addPicture(*group, "b_glow2.png", kGlowSize, kGlowSize, 0, 0)->fill = kStudyGreen;
    }
    // The button goes into the group after the glow, so that it lies over it.
    createItemButton(game, skill, 0, 0, group.get(), std::nullopt, true, true);
    return group;
}

}  // namespace game
