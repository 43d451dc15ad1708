/*
 * Feeds a few literal texts and one seeded generator through the rule builder and then the item
 * builder, and hands back the filled table by value. No harness, window or running game is
 * involved, so a test can call it directly.
 */
#pragma once
// A game table built as at start-up, from small English texts and a fixed seed.
#include <nlohmann/json.hpp>

#include "game/core/random.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"

namespace game::test {

inline Texts tableTexts() {
    nlohmann::json allText = {
        {"gangFullName",
         {{"mobsters", "The Mobsters"},
          {"goldCoin", "Gold Coin"},
          {"heartBreakers", "Heart Breakers"},
          {"rosesAndGuns", "Roses and Guns"},
          {"guards", "The Guards"}}},
        {"locationName", {{"toilet", "Toilet"}, {"wardenOffice", "Warden's Office"}}},
        {"skillInfo", {{"chess", "Thinks ahead."}}},
        {"items", {{"trainRoach", "Train a roach."}, {"roachTrade", "Trade the roach."}}},
    };
    // Only the main texts are filled; the other two sources are an empty object and an empty
    // array.
    return Texts("en", allText, nlohmann::json::object(), nlohmann::json::array());
}

inline GameTable builtTable(std::uint64_t seed = 42) {
    Random random(seed);
    const Texts texts = tableTexts();
    GameTable table;
    // Both calls fill the same table from the same generator, so keep their order for a seed to go
    // on meaning the same table.
    buildRuleTables(table, texts, random);
    buildItemTables(table, texts, random);
    return table;
}

}  // namespace game::test
