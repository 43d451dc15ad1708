#pragma once
// What the item information page says of an item: the line on what it does
// and the ways the player can come by it, worked out from the rule tables,
// the roster and the running game each time the page opens.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Game;

// One way to get an item: an icon, or a portrait of a roster head, beside a text.
struct SourceRow {
    std::string icon;  // "" when the row shows a portrait
    int portrait = 0;  // the head shown when there is no icon
    bool guard = false;
    std::string text;
    double fontSize = 14;
    bool operator==(const SourceRow&) const = default;
};

// The effect line: a pet's or a special item's text, food effects, weapon damage, a tool.
std::string itemEffectLine(const Game& game, std::string_view item);

// The source rows, in the order of the rules that add them. A pet's page
// gives a record without work hours its table of places at 0.
std::vector<SourceRow> itemSourceRows(Game& game, std::string_view item);

// "randomItem" and "idle" show the distinct outcomes of the cockroach trade or
// of the idle finds, in the deck's current order; nothing for any other id.
std::vector<std::string> itemOutcomeGrid(const Game& game, std::string_view item);

}  // namespace game
