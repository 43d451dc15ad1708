#pragma once
// Calls from a lower layer up to a higher one. Each hook is set by the
// subsystem above when it loads; until then it does the least that keeps the
// game consistent.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform { class Node; }

namespace game {

class Game;

using ButtonRow = std::vector<std::string>;

struct Hooks {
    // The bar, for the kit below it: fills it with a row, or empties it; set by the bar.
    std::function<void(Game&, const ButtonRow&)> showActionRow = [](Game&, const ButtonRow&) {};
    std::function<void(Game&)> clearActionButtons = [](Game&) {};
    // Switches the full-screen floating effect off; set by the stage's effect layer.
    std::function<void(Game&)> stopScreenEffect = [](Game&) {};
    // Opens the information popup of an identifier (id, whose page, the
    // player's own, the icon's alpha); set by the item page.
    std::function<void(Game&, const std::string&, const std::string&, bool, double)> createItemPage =
        [](Game&, const std::string&, const std::string&, bool, double) {};
    // Opens the selected character's information page; set by the information pages.
    std::function<void(Game&)> createPrisonerInfoPage = [](Game&) {};
    // A character's head photo (roster head, staff or not), or none; set by the portraits.
    std::function<std::shared_ptr<platform::Node>(Game&, int head, bool isStaff)> createHeadPhoto =
        [](Game&, int, bool) { return std::shared_ptr<platform::Node>(); };
    // The player's figure takes a characteristic's new value; set by the stage.
    std::function<void(Game&, const std::string& stat, int value)> updatePlayerFigureStat =
        [](Game&, const std::string&, int) {};
};

}  // namespace game
