// The item page's effect line and the ways to get an item, from the rule
// tables, the roster and the running game.
#include "game/rules/logic/item_sources.h"
#include "game/rules/tables/game_table.h"

#include <gtest/gtest.h>

#include "game/core/contains.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "support/new_game_fixture.h"

namespace game {
namespace {

class ItemSources : public test::NewGameTest {
protected:
    std::string items(const std::string& key) const { return game.texts.text("items", key); }
    std::string place(const std::string& key) const { return game.texts.text("locationName", key); }
    // Reduces the rows to one string each so that a whole page can be compared at once. A row
    // without an icon shows a portrait instead, written as the word portrait and its roster
    // number.
    std::vector<std::string> icons(const std::string& item) const {
        std::vector<std::string> shown;
        for (const SourceRow& row : itemSourceRows(game, item))
            shown.push_back(row.icon.empty() ? "portrait " + std::to_string(row.portrait) : row.icon);
        return shown;
    }
};

TEST_F(ItemSources, TheEffectLineTakesTheFirstRuleThatHolds) {
    const Texts& texts = game.texts;
    const std::string energy = texts.text("stats", "energy");
    const std::string health = texts.text("stats", "health");
    struct Case {
        std::string item;
        std::string line;
    };
    // An edible item lists only the stats it changes, with their sign; meat is in the food
    // category but not edible, so its line is empty. The knife's 14 goes into the damage text in
    // place of the number placeholder.
    const Case cases[] = {
        {"petSpider", items("petSpider")},  // a pet, though it has a weapon damage
        {"roachTrade", items("petRoachKing")},
        {"apple", " " + energy + ": +15 " + health + ": +12"},  // no zero happiness
        {"pillSick", " " + health + ": -5"},
        {"meat", ""},
        {"knife", fill(items("damage"), placeholder::kNumber, 14)},
        {"coin", items("tool")},
        {"sampleID", items("sampleID")},
    };
    for (const Case& c : cases) EXPECT_EQ(itemEffectLine(game, c.item), c.line) << c.item;
}

TEST_F(ItemSources, RowsFollowTheRulesInOrder) {
    struct Case {
        std::string item;
        std::vector<std::string> icons;
    };
    // Whole sequences are compared because an icon may repeat: coin has two separate steal rows,
    // one on each side of bully. randomItem and idle have no rows at all; what they have is the
    // outcome grid tested at the end.
    const Case cases[] = {
        {"coin", {"idle", "steal", "bully", "steal"}},
        {"pillSick", {"buy", "steal", "crafting", "cockroach"}},
        {"nailCutter", {"steal", "bully", "steal", "cockroach"}},
        {"spike", {"buy", "crafting"}},
        {"weapons", {"buy", "crafting"}},
        {"jokes", {"watchTV", "joker"}},
        {"gossip", {"idle", "goWork1"}},
        {"keyLaundryMold", {"portrait 4"}},
        {"sampleID", {"portrait 2"}},
        {"showerGel", {"snitch"}},
        {"randomItem", {}},
        {"idle", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(icons(c.item), c.icons) << c.item;
}

TEST_F(ItemSources, TextsNameTheShopTheStealingPlacesAndTheGuard) {
    const auto pill = itemSourceRows(game, "pillSick");
    EXPECT_EQ(pill[0].text, fill(items("buy"), placeholder::kGangName, game.table.gangArray[2].gangFullName));
    EXPECT_EQ(pill[1].text, items("steal1") + place("sickBay"));
    EXPECT_EQ(itemSourceRows(game, "weapons")[0].text,
              fill(items("buy"), placeholder::kGangName, game.table.gangArray[1].gangFullName));
    const auto mould = itemSourceRows(game, "keyLaundryMold");
    // The flag says that the portrait number counts guards and not prisoners, so portrait 4 is
    // guard 4.
    EXPECT_TRUE(mould[0].guard);
    EXPECT_EQ(mould[0].text, items("getFromGuard") + game.roster.guard(4).charStats.name + "!");

    // Every further stealing place is joined on.
    game.table.allItems.workPlaceItems["kitchen"].push_back("coin");
    // Row 1 is the first of coin's two steal rows, after idle. The laundry is already in the
    // table, and the kitchen added here follows it with the steal2 text between them.
    EXPECT_EQ(itemSourceRows(game, "coin")[1].text,
              items("steal1") + place("laundry") + items("steal2") + place("kitchen"));
}

TEST_F(ItemSources, PetsShowTheirOwnersTheirGiversAndTheHoursOfWork) {
    // Set before the rows are asked for, since the last one prints these hours.
    data().myRecord.workHourArray["toilet"] = 12;
    const auto rows = itemSourceRows(game, "roachTrade");
    ASSERT_FALSE(rows.empty());
    const SourceRow& work = rows.back();
    EXPECT_EQ(work.icon, "toilet");
    EXPECT_EQ(work.fontSize, 13);
    const std::string pay = fill(game.texts.text("myDialogue", "workPay1"), placeholder::kLocationName,
                                 game.table.jobInfo["toilet"].fullName);
    EXPECT_EQ(work.text, fill(pay, "1", 55) + "\n\n" +
                             fill(game.texts.text("myDialogue", "workPay3"), placeholder::kNumber, 12));
    // Stops one short, since the last row is the work row checked above and has an icon.
    for (std::size_t n = 0; n + 1 < rows.size(); ++n) {
        EXPECT_TRUE(rows[n].icon.empty());  // the owners, by roster number
        EXPECT_TRUE(contains(game.roster.prisoner(rows[n].portrait).traits, std::string("roachTrade")));
    }

    // The last row for this pet prints the phone calls on record, so the 7 must turn up in it.
    data().myRecord.phoneCall = 7;
    const auto cat = itemSourceRows(game, "petSkinnyCat");
    EXPECT_EQ(cat.back().text, fill(game.texts.text("actions", "petSkinnyCat"), placeholder::kNumber, 7));
    EXPECT_EQ(itemSourceRows(game, "petBunny").back().text,
              fill(game.texts.text("actions", "petBunny"), placeholder::kNumber, 30));
}

TEST_F(ItemSources, APetsPageGivesARecordWithoutWorkHoursItsTable) {
    data().myRecord.workHourArray = {};
    // The returned rows are dropped on purpose; what counts is whether asking for them writes to
    // the record. An item that is no pet must leave the empty table alone, while a pet's page
    // fills in five places at zero hours.
    itemSourceRows(game, "coin");
    EXPECT_TRUE(data().myRecord.workHourArray.empty()) << "only a pet's page";
    itemSourceRows(game, "petBunny");
    EXPECT_EQ(data().myRecord.workHourArray.size(), 5u);
    for (const char* place : {"toilet", "laundry", "kitchen", "breakroom", "wardenOffice"})
        EXPECT_EQ(data().myRecord.workHourArray[place], 0) << place;
}

TEST_F(ItemSources, TheGridsShowEachOutcomeOnceInTheDecksOrder) {
    const auto trades = itemOutcomeGrid(game, "randomItem");
    // The deck has 16 cards, five of them money and two candy: folding 4 + 1 repeats leaves 11.
    EXPECT_EQ(trades.size(), 11u);
    EXPECT_TRUE(contains(trades, std::string("money")));
    EXPECT_EQ(trades.front(), game.table.allItems.cockroachTrade.cards().front());
    // The idle deck's 16 cards lose 3 coins, 3 cockroaches and 1 gossip as repeats, which leaves
    // 9.
    EXPECT_EQ(itemOutcomeGrid(game, "idle").size(), 9u);
    EXPECT_TRUE(itemOutcomeGrid(game, "coin").empty());
}

}  // namespace
}  // namespace game
