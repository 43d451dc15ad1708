/*
 * Builds the top bar as one group on the stage and keeps its parts in game.topNavGrp, through
 * which the update functions change them later. The build has to come first, since the updates use
 * those parts without checking for them. Values flow one way, from game.data into the bars, the
 * money text and the gang sign. The three texts of the strip start out empty.
 */
#include "game/interface/top_bar.h"

#include <array>
#include <string>

#include "game/game.h"
#include "game/interface/bars.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace game {

namespace {

constexpr double kTopBarY = 50;  // below the visible top
constexpr double kNeedBarX = -7;
constexpr double kNeedBarScale = 0.9;
constexpr double kNeedBarRise = 4;  // per bar, times its number
constexpr double kLabelX = -122;
constexpr double kGangSignX = 116;
constexpr double kGangSignY = -12;
constexpr double kGangSignSize = 75;
constexpr double kStripY = 36;

// One row of the need bars; y is its place before the rise is taken off.
struct NeedBar {
    const char* fill;
    double threshold;
    double y;
    const char* label;
};

// The order of the rows counts: updateAllStatBars uses one number for both the bar and the entry
// of game.data.stats.
constexpr std::array<NeedBar, 3> kNeedBars{{
    {"bar_red.png", 30, -33, "t_happiness1.png"},
    {"bar_blue.png", 0, -9, "t_energy1.png"},
    {"bar_green.png", 30, 15, "t_health1.png"},
}};

struct StripText {
    double x;
    double size;
    platform::Color colour;
    double anchorX;
};

std::shared_ptr<platform::Text> stripText(platform::Group& group, StripText spec) {
    auto text = group.insert(std::make_shared<platform::Text>("", kMyFont, spec.size));
    text->x = spec.x;
    text->y = kStripY;
    text->fill = spec.colour;
    text->anchorX = spec.anchorX;
    return text;
}

}  // namespace

void createTopNavGrp(Game& game) {
    TopNavGrp& top = game.topNavGrp;
    top.group = game.runtime.stage().insert(std::make_shared<platform::Group>());
    top.group->x = kContentWidth / 2;
    top.group->y = game.layout.screenTopY + kTopBarY;
    const char* background = game.texts.chinese() ? "topNav_new_cn.png" : "topNav_new.png";
    top.topNav = top.group->insert(std::make_shared<platform::Image>(background, 320, 110));

    top.myBarGrpArray.clear();
    top.textArray.clear();
    for (int i = 1; i <= static_cast<int>(kNeedBars.size()); ++i) {
        const NeedBar& need = kNeedBars[static_cast<std::size_t>(i - 1)];
        // With the rise taken off, the bars sit at -33 - 4 = -37, -9 - 8 = -17 and 15 - 12 = 3, so
        // 20 apart instead of 24.
        auto bar = createStatBar(*top.group, need.fill, kNeedBarX, need.y - kNeedBarRise * i, 100, need.threshold, false);
        bar->xScale = bar->yScale = kNeedBarScale;
        top.myBarGrpArray.push_back(bar);
        auto label = top.group->insert(std::make_shared<platform::Image>(game.texts.picture(need.label), 75, 25));
        label->x = kLabelX;
        label->y = bar->y;
        top.textArray.push_back(label);
    }

    // The first two texts are centred on their x; the money is held at its right end, so a longer
    // amount grows to the left.
    top.timer_t = stripText(*top.group, {-114, 14, {0.3, 0.2, 0, 1}, 0.5});
    top.week_t = stripText(*top.group, {-24, 13, {1, 0.9, 0, 1}, 0.5});
    top.money_t = stripText(*top.group, {89, 14, {0, 0.3, 0, 1}, 1});
}

void updateAllStatBars(Game& game, bool instant) {
    auto& bars = game.topNavGrp.myBarGrpArray;
    for (int i = 1; i <= bars.size(); ++i) {
        bars[i]->blinkCount = 0;
        updateStatBar(game, *bars[i], game.data.stats[i], instant);
    }
}

void updateMoneyText(Game& game) { game.topNavGrp.money_t->text = "$" + numberText(game.data.money); }

void updateGangSign(Game& game) {
    TopNavGrp& top = game.topNavGrp;
    // The old sign goes first, so a player without a gang ends up with none.
    if (top.gangSign) top.gangSign->removeSelf();
    top.gangSign.reset();
    const std::string& gang = game.data.charInfos.gang;
    if (!gang.empty()) {
        const int position = game.table.gangNumber(gang);
        // gangleader maps a gang's name to a character number, which is compared with the player's
        // head number; a match picks the leader's picture, otherwise the logo is chosen by the
        // gang's position.
        const auto leader = game.data.gangleader.find(gang);
        const bool isLeader = leader != game.data.gangleader.end() && leader->second == game.data.charInfos.head;
        const std::string sign = isLeader ? "titles_" + gang + "_leader.png"
                                          : "b_all_gangLogo" + std::to_string(position) + ".png";
        top.gangSign = top.group->insert(
            std::make_shared<platform::Image>(game.texts.picture(sign), kGangSignSize, kGangSignSize));
        top.gangSign->x = kGangSignX;
        top.gangSign->y = kGangSignY;
    }
    updateMoneyText(game);
}

}  // namespace game
