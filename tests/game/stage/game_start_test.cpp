// Starting a game: continuing the Data file (older ones included), a new
// game for a chosen prisoner, and the random-event deck's first card.
#include <gtest/gtest.h>

#include <functional>

#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/shell/game_data_file.h"
#include "game/shell/storage.h"
#include "game/stage/game_start.h"
#include "platform/text.h"
#include "support/game_harness.h"
#include "support/mid_game_record.h"

namespace game::test {
namespace {

using platform::Json;

// The Data file the game itself writes for a game some days in, with one edit.
std::string savedGame(const std::function<void(Json&)>& edit = nullptr) {
    // The maker harness lives just for this call and the text is all that leaves it, so a test
    // loads the save in a harness of its own with nothing shared in memory.
    GameHarness maker;
    playSomeDays(maker.game());
    // Values other than the default 0, so a test can tell a field that was read from one that was
    // filled in.
    maker.game().data.myRecord.phoneCall = 7;
    maker.game().data.myRecord.workHourArray["toilet"] = 5;
    EXPECT_TRUE(saveGameData(maker.game()));
    Json file = Json::parse(maker.document(kDataFile));
    // The edit works on the parsed file, after the game has written it, which is how a case
    // removes a field that the game itself would save.
    if (edit) edit(file);
    return file.dump();
}

// The cursor is the one-based position of the next card, so 1 means that nothing has been drawn
// and the front card comes next.
bool confrontationFirst(const Game& game) {
    const auto& deck = game.table.randomEvent;
    return deck.cursor() == 1 && (deck.cards().front() == "bully" || deck.cards().front() == "extort");
}

// No Data file exists here, so isLoadGame is false and a new game is prepared behind the menu,
// with its clock, money and deck already set.
TEST(GameStart, FirstLaunchPreparesPrisonerNineBehindTheMainMenu) {
    GameHarness harness({.firstLaunch = true});
    Game& game = harness.game();
    EXPECT_EQ(game.sceneGrp.whichScene, "mainMenu");
    EXPECT_EQ(game.data.charInfos.head, kDefaultPrisoner);
    EXPECT_EQ(game.data.location, (Location{"bg_outdoor6", 6}));
    EXPECT_EQ(game.currentLocationArray.front(), "bg_outdoor1");
    EXPECT_FALSE(game.table.isLoadGame);
    EXPECT_TRUE(confrontationFirst(game));
    EXPECT_EQ(game.topNavGrp.timer_t->text, "6:00 AM");
    EXPECT_EQ(game.topNavGrp.money_t->text, "$" + numberText(game.data.money));
    EXPECT_EQ(harness.documentNames(), std::vector<std::string>{kLanguageFile});  // the menu's first launch
}

TEST(GameStart, OlderSavesGetEachMissingFieldsDefault) {
    struct Case {
        const char* name;
        std::function<void(Json&)> edit;
        std::function<void(const GameData&)> expect;
    };
    // A missing table is filled with a zero for all five work places, not left empty, so later
    // lookups by place find an entry.
    const ByName<double> noHours{{"toilet", 0}, {"laundry", 0}, {"kitchen", 0}, {"breakroom", 0}, {"wardenOffice", 0}};
    const Case cases[] = {
        {"no loadGame", [](Json& f) { f["myRecord"].erase("loadGame"); },
         [](const GameData& d) { EXPECT_EQ(d.myRecord.loadGame, 1); }},
        {"no phoneCall", [](Json& f) { f["myRecord"].erase("phoneCall"); },
         [](const GameData& d) { EXPECT_EQ(d.myRecord.phoneCall, 0); }},
        {"no pets", [](Json& f) { f.erase("pets"); }, [](const GameData& d) { EXPECT_TRUE(d.pets.empty()); }},
        {"no workHourArray", [](Json& f) { f["myRecord"].erase("workHourArray"); },
         [noHours](const GameData& d) { EXPECT_EQ(d.myRecord.workHourArray, noHours); }},
        {"every field present", nullptr,
         [](const GameData& d) {
             // Loading adds one to the stored count: the file holds 2, so memory holds 3. A file
             // without the field counts from 0 and gives 1, as in the first case.
             EXPECT_EQ(d.myRecord.loadGame, 3);
             EXPECT_EQ(d.myRecord.phoneCall, 7);
             EXPECT_EQ(d.pets, OneList<std::string>{"petRat"});
             EXPECT_EQ(d.myRecord.workHourArray.at("toilet"), 5);
             EXPECT_EQ(d.myRecord.workHourArray.at("kitchen"), 14);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh harness for each case, because the Data file is read while the game starts up.
        GameHarness harness({.documents = {{kDataFile, savedGame(c.edit)}}});
        Game& game = harness.game();
        EXPECT_TRUE(game.table.isLoadGame);
        EXPECT_EQ(game.data.sentenceDay, 388);  // the saved game, not a new one
        c.expect(game.data);
    }
}

TEST(GameStart, TheLoadGameFormContinuesInTheSavedLocationAndCountsFromTheFile) {
    GameHarness harness({.documents = {{kDataFile, savedGame()}}});
    Game& game = harness.game();
    EXPECT_EQ(game.sceneGrp.whichScene, "mainMenu");
    EXPECT_EQ(game.data.myRecord.loadGame, 3);
    // Spoils the state that was loaded behind the menu. The checks below pass only if startGame
    // really goes back to the file: money returns to 1234.5 and the escape is over.
    game.table.escapingNow = true;
    game.data.money = 1;

    startGame(game, true);
    EXPECT_EQ(game.sceneGrp.whichScene, "bg_cell2");
    EXPECT_EQ(game.currentLocationArray.front(), "bg_cell1");  // the arrows step through the cell blocks
    // Counting on from memory would give 4 here.
    EXPECT_EQ(game.data.myRecord.loadGame, 3);  // read again from the file, which still holds 2
    EXPECT_FALSE(game.table.escapingNow);
    EXPECT_EQ(game.topNavGrp.money_t->text, "$1234.5");
    EXPECT_EQ(game.topNavGrp.timer_t->text, "7:00 PM");
    EXPECT_EQ(game.topNavGrp.week_t->text, "388 days");
}

TEST(GameStart, TheSelectionFormStartsTheChosenPrisonerInTheCourtYard) {
    GameHarness harness({.documents = {{kDataFile, savedGame()}}});
    Game& game = harness.game();
    // Keeps the header alive after the game lets go of it, so that its removal from the stage can
    // still be checked.
    const auto header = game.topMainMenuGrp.group;  // the main menu's, over the saved game
    ASSERT_TRUE(header);

    startGame(game, false, 42);
    EXPECT_EQ(game.data.charInfos.head, 42);
    EXPECT_EQ(game.data.location, (Location{"bg_outdoor6", 6}));
    EXPECT_EQ(game.sceneGrp.whichScene, "bg_outdoor6");
    // A new game starts its load count at 0, although the save on disk has a higher one.
    EXPECT_EQ(game.data.myRecord.loadGame, 0);
    EXPECT_TRUE(header->isRemoved());
    EXPECT_EQ(game.topMainMenuGrp.group, nullptr);
    EXPECT_EQ(game.topNavGrp.timer_t->text, "6:00 AM");
    EXPECT_TRUE(confrontationFirst(game));
}

TEST(GameStart, TheRandomEventDeckLeadsWithAConfrontationAndKeepsItsCursor) {
    GameHarness harness;
    Game& game = harness.game();
    auto& deck = game.table.randomEvent;
    // Repeated because the order is random: a lead card that was right by chance would hardly
    // survive 200 shuffles.
    for (int i = 0; i < 200; ++i) {
        shuffleRandomEvent(game);
        ASSERT_TRUE(confrontationFirst(game));
        // Putting a confrontation in front must not lose or double a card, so the deck is compared
        // with its rules regardless of order.
        ASSERT_TRUE(std::is_permutation(deck.cards().begin(), deck.cards().end(), deck.rules().begin()));
    }
    // Two draws move the cursor from 1 to 3. The shuffle has to leave it there, and as the cursor
    // counts from one, the next draw is the card at index 2.
    deck.draw(game.random);
    deck.draw(game.random);
    shuffleRandomEvent(game);
    EXPECT_EQ(deck.cursor(), 3u);
    const std::string third = deck.cards()[2];
    EXPECT_EQ(deck.draw(game.random), third);
}

}  // namespace
}  // namespace game::test
