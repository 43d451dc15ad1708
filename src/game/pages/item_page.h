#pragma once
// The item information page: the popup that explains one icon (a skill, a
// trait, the helper of a roll, an item with its sources, or anything else in
// a short "about" strip). It takes the itemPageGrp slot and closes on a tap
// anywhere; every kind but the about strip has a hidden close control that
// the back key presses.
#include <memory>
#include <string>
#include <string_view>

#include "game/pages/state.h"
#include "platform/color.h"

namespace game {

class Game;

enum class ItemPageKind { skill, trait, helper, item, about };

// The popup in itemPageGrp.group while the item page is open.
class ItemPage : public platform::Group {
public:
    std::shared_ptr<PageControl> b_no;  // hidden; none on the about strip
};

// The first kind whose test holds: a skill text, a trait text, "helper", an item, else about.
ItemPageKind itemPageKind(const Game& game, std::string_view id);

// The line under a skill's description, or the mastered stamp.
struct SkillStatus {
    std::string text;  // empty: the stamp
    platform::Color colour{};
};
SkillStatus skillStatus(Game& game, const std::string& skill, bool isPlayer, double iconAlpha);

// Opens the page of `id`: `who` is the helper's roster number or "_who",
// `isPlayer` and the icon's alpha tell whose roll an icon of a bonus panel belongs to.
void createItemPage(Game& game, const std::string& id, const std::string& who = "", bool isPlayer = true,
                    double iconAlpha = 1);

// Installs the widget kit's createItemPage and joins the back key's chains.
void loadItemPage(Game& game);

}  // namespace game
