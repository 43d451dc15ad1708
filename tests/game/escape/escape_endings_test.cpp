// The three ends of an escape as a player meets them: the result panel, one
// panel per new title, the record in the History file and the final page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/contains.h"
#include "game/escape/escape_endings.h"
#include "game/pages/pages_hooks.h"
#include "game/pages/record_writer.h"
#include "game/rules/tables/game_table.h"
#include "game/shell/history.h"
#include "game/shell/storage.h"
#include "game/stage/create_char.h"
#include "support/punishment_places_fixture.h"

namespace game::test {
namespace {

class EscapeEnding : public PlacesTest {
protected:
    // The escape party on the solitary floor: the team's figures as the
    // escape team walks them in; `boarded` of them are away and untappable.
    void partyOnStage(int prisoner, std::vector<int> team, std::vector<int> boarded) {
        startNewGame(game, prisoner);
        data().weeklyReset.randomEventLocation = "ended";
        enter("bg_solitary", 10);
        data().escapeTeam = OneList<int>(team);
        game.table.escapingNow = true;
        for (const int member : team) {
            const CharFigurePtr figure = createChar(game, CharWho::inmate(member), {.x = 100, .y = 300});
            ASSERT_TRUE(figure);
            figure->escapeTeam = true;
            figure->cannotClick = contains(boarded, member);
        }
        if (scene.mainChar) scene.mainChar->cannotClick = true;
    }
    // Taps the panels away; the record written and the final page shown.
    RecordFields finish(int expectedPanels) {
        EXPECT_EQ(tapPanelsAway(harness), expectedPanels);
        EXPECT_NE(game.skillPageGrp, nullptr);  // the final page
        const auto stored = platform::decodeJson<HistoryData>(harness.document(kHistoryFile));
        EXPECT_TRUE(stored && stored->prisoner.size() == 1);
        return stored && stored->prisoner.size() == 1 ? readRecord(stored->prisoner[1]) : RecordFields{};
    }
    std::vector<std::string> titlesShownAfter(int held) const {
        return {data().titles.begin() + held, data().titles.end()};
    }
    const GameData& data() const { return game.data; }
    using PlacesTest::data;
};

TEST_F(EscapeEnding, AMemberLeftBehindIsBetrayedAndThatCompletesTheGoalOfBetrayal) {
    constexpr int kBetrayer = 30;  // his personal goal: betray prisoner 22
    partyOnStage(kBetrayer, {22, 5, 6}, {5, 6});
    data().myDay = 40;
    data().myRecord.joinedGang = 1;
    const int held = data().titles.size();
    escapeSucceed(game);
    EXPECT_EQ(data().abandoned, OneList<int>({22}));
    EXPECT_EQ(game.screenEffectGrp.effectType, "heart");
    EXPECT_EQ(game.currentMusic, "music_ending");
    EXPECT_EQ(data().stats[1], 100);  // the panel's +100 happiness, capped
    const RecordFields record = finish(6);
    EXPECT_EQ(titlesShownAfter(held),
              (std::vector<std::string>{"titles_escaped", "titles_betrayer", "titles_diablo3", "titles_survivor",
                                        "titles_personalGoal"}));
    EXPECT_EQ(record.endResult, "t_final_escaped");
    EXPECT_EQ(record.abandoned, OneList<int>({22}));
    EXPECT_TRUE(contains(game.history.personalGoal, kBetrayer));
}

TEST_F(EscapeEnding, OutWithTheWholeTeamWithoutTheGoalIsAReturnEscape) {
    partyOnStage(kPlainPrisoner, {22, 5}, {22, 5});
    data().myDay = 40;
    data().myRecord.joinedGang = 1;
    escapeSucceed(game);
    EXPECT_EQ(data().abandoned, OneList<int>{});
    const RecordFields record = finish(4);  // escaped, diablo3, survivor
    EXPECT_FALSE(contains(record.titles, std::string("titles_betrayer")));
    EXPECT_EQ(record.endResult, "t_final_returnEscape");
}

TEST_F(EscapeEnding, CaughtOrDeadShowTheirTitlesInTurnThenTheFinalPage) {
    struct Case {
        void (*ending)(Game&);
        int joinedGang;
        bool titleHeld;
        std::vector<std::string> shown;
        const char* endResult;
    };
    const std::vector<Case> cases = {
        {escapeFailed, 0, false, {"titles_captured", "titles_goodBoy"}, "t_final_captured"},
        {escapeDied, 0, false, {"titles_diedTrying", "titles_goodBoy"}, "t_final_deadEscape"},
        {escapeDied, 1, false, {"titles_diedTrying"}, "t_final_deadEscape"},
        {escapeFailed, 1, true, {}, "t_final_captured"},  // nothing new: the final page follows at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endResult + std::to_string(c.shown.size()));
        partyOnStage(kPlainPrisoner, {22}, {});
        data().myRecord.joinedGang = c.joinedGang;
        if (c.titleHeld) data().titles.push_back("titles_captured");
        pagesHooks(game).startScreenEffect(game, "heart");
        const int held = data().titles.size();
        c.ending(game);
        EXPECT_FALSE(game.screenEffectGrp.effectType);
        EXPECT_EQ(game.currentMusic, "music_ending");
        EXPECT_EQ(data().stats[1], 0);
        const RecordFields record = finish(1 + static_cast<int>(c.shown.size()));
        EXPECT_EQ(titlesShownAfter(held), c.shown);
        EXPECT_EQ(record.endResult, c.endResult);
        EXPECT_FALSE(data().abandoned);  // only an escape out records the abandoned
        game.history = {};
        harness.ms(1000);
        if (game.skillPageGrp) harness.back();
        harness.ms(1000);
    }
}

}  // namespace
}  // namespace game::test
