#pragma once
// The top bar: the three need bars, the clock, the days left, the money and
// the player's gang sign; built once while the game scene loads.
#include <memory>

#include "game/rules/one_list.h"

namespace platform {
class Group;
class Image;
class Text;
}  // namespace platform

namespace game {

class Game;
class StatBar;

struct TopNavGrp {
    std::shared_ptr<platform::Group> group;
    std::shared_ptr<platform::Image> topNav;
    OneList<std::shared_ptr<StatBar>> myBarGrpArray;  // happiness, energy, health
    OneList<std::shared_ptr<platform::Image>> textArray;
    std::shared_ptr<platform::Image> gangSign;  // none without a gang
    std::shared_ptr<platform::Text> timer_t;
    std::shared_ptr<platform::Text> week_t;
    std::shared_ptr<platform::Text> money_t;
};

void createTopNavGrp(Game& game);

// Shows the player's three needs on the need bars.
void updateAllStatBars(Game& game, bool instant);
// Redraws the gang sign and the money text.
void updateGangSign(Game& game);
// "$" followed by the money.
void updateMoneyText(Game& game);

}  // namespace game
