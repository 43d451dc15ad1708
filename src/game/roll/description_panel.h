#pragma once
// The side panels that explain an action: a description or tips text, the
// items it requires or uses up (with their cost), the skills it requires, or
// a roll's bonus list with one icon per bonus, lit when the roller owns it.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/rules/tables/roll_tables.h"
#include "game/roll/state.h"

namespace platform { class Group; }

namespace game {

class Game;

// The items an action needs, and under them a cost ("energy" or "money" with
// an amount) or a line of text.
struct ItemsData {
    std::vector<std::pair<std::string, int>> items;  // item id, count
    std::optional<std::string> second;              // "energy", "money" or a text
    double amount = 0;
};

struct SkillsData {
    std::vector<std::string> skills;
};

using DescriptionData = std::variant<std::monostate, ItemsData, SkillsData, BonusList>;

// Where a panel stands: its offset from the screen's centre.
inline constexpr double kPanelMid = 0;
inline constexpr double kPanelTop = -65;
inline constexpr double kPanelBtm = 45;

struct DescriptionRequest {
    std::string titlePicture;  // a title picture of the language folder, "t_tips.png", ...
    DescriptionData data{};
    double position = kPanelMid;
    std::optional<std::string> text{};
    platform::Group* parent = nullptr;  // the stage when none
    std::string colour{};               // "red" or "blue" tints a text panel
};

// One icon of a bonus list.
class BonusIcon : public platform::Group {
public:
    std::string id;
    bool gotSkill = false;  // owned: the bonus count adds it
    int myNum = 0;
    bool isPlayer = true;   // false on an opponent's turn
    double targetAlpha = 1;
    std::string tempWho;    // a helper's prisoner index, or "_who"
    platform::NodePtr icon;
};

std::shared_ptr<DescriptionGrp> createDescriptionGrp(Game& game, const DescriptionRequest& request);

// Removes a side panel and empties its slot.
void removeSidePanel(std::shared_ptr<DescriptionGrp>& slot);
// Opens the description panel in the middle of the screen under a title
// picture, its text tinted "red", "blue" or not, in place of the open one.
void showDescription(Game& game, const std::string& titlePicture, const std::string& text, const std::string& colour);
// Removes the open description panel, if any.
void removeDescriptionGrp(Game& game);

// Sets the panels' hooks for the layers below; once at load.
void setDescriptionHooks(Game& game);

}  // namespace game
