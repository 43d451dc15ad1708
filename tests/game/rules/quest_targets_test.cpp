/*
 * Checks how a list of gang quests becomes the row of buttons a character shows, the quest number
 * that owns his bar, and the character numbers to place at a location. Each test writes its own
 * quest list into the shared game data and then asks the rules about one place and one figure. The
 * answers depend on the list, the place, the figure and a few other fields of the game data.
 */
#include <gtest/gtest.h>

#include "game/rules/logic/quest_targets.h"
#include "support/record_fixture.h"

namespace game::test {
namespace {

using Row = std::vector<std::string>;

constexpr int kTarget = 12;

// The first item names the person by kind and number; the second holds the action, with 1 to reach
// and a progress of 0. Without places, locationOnly stays unset instead of becoming an empty list.
QuestEntry faceToFace(const std::string& action, std::optional<OneList<std::string>> places = {},
                      const std::string& kind = "prisoner", int target = kTarget) {
    return {.category = "gangJobs", .locationOnly = std::move(places), .items = {{kind, target}, {action, 1, 0}}};
}

const OneList<std::string> kAllAndToilet{"all", "toilet"};

class QuestTargets : public RecordTest {
protected:
    void hold(std::vector<QuestEntry> quests) { game.data.gangQuest = OneList<QuestEntry>(std::move(quests)); }

    // The default figure has the same number as the default quest target, so a test that passes
    // only a place is asking the wanted person himself.
    std::optional<Row> rowFor(const QuestPlace& place, QuestFigure figure = {.charNum = kTarget}) {
        return getQuestActionForChar(game, place, figure);
    }
};

TEST_F(QuestTargets, QuestButtonByPlaceAndTime) {
    struct Case {
        const char* name;
        QuestEntry quest;
        QuestPlace place;
        std::optional<Row> row;
    };
    // The same "dead" quest gives "kill" in the yard and "assassinate" in the showers, and there
    // only while showerTime is set. Naming a place is not enough either: extort lists the kitchen
    // and is still refused at lunch.
    const std::vector<Case> cases = {
        {"dead in the yard is a kill", faceToFace("dead", kAllAndToilet), {.locationName = "outdoor"}, Row{"deselect", "kill"}},
        {"dead at shower time is an assassination", faceToFace("dead", kAllAndToilet),
         {.locationName = "toilet", .showerTime = true}, Row{"deselect", "assassinate"}},
        {"the showers outside shower time", faceToFace("dead", kAllAndToilet), {.locationName = "toilet"}, std::nullopt},
        {"extort in the yard", faceToFace("extort"), {.locationName = "outdoor"}, Row{"deselect", "extort"}},
        {"extort not in the lunch hall", faceToFace("extort", OneList<std::string>{"kitchen"}),
         {.locationName = "kitchen", .lunchTime = true}, std::nullopt},
        {"extort on a work shift", faceToFace("extort", OneList<std::string>{"laundry"}),
         {.locationName = "laundry", .isWork = true}, Row{"deselect", "extort"}},
        {"a place the quest does not name", faceToFace("beatUp"), {.locationName = "kitchen", .lunchTime = true}, std::nullopt},
        {"nobody while a table is being chosen", faceToFace("jokes", OneList<std::string>{"kitchen"}),
         {.locationName = "kitchen", .lunchTime = true, .disableJob = true}, std::nullopt},
        {"nobody during an event", faceToFace("beatUp"), {.locationName = "cell", .eventUnderWay = true}, std::nullopt},
        {"target id 0 never answers", faceToFace("extort", {}, "prisoner", 0), {.locationName = "outdoor"}, std::nullopt},
    };
    for (const Case& c : cases) {
        hold({c.quest});
        EXPECT_EQ(rowFor(c.place), c.row) << c.name;
    }
}

TEST_F(QuestTargets, KindMustFitTheFigure) {
    // Guard 3 and prisoner 3 share a number, so kind and number must both match before the row
    // appears.
    hold({faceToFace("bribeGuards", {}, "guards", 3)});
    EXPECT_FALSE(rowFor({.locationName = "outdoor"}, {.charNum = 3}));
    EXPECT_EQ(rowFor({.locationName = "outdoor"}, {.charNum = 3, .isGuard = true}), (Row{"deselect", "bribeGuards"}));
    EXPECT_FALSE(rowFor({.locationName = "outdoor"}, {.charNum = 4, .isGuard = true}));
}

TEST_F(QuestTargets, BoxerBribeOnlyForTheSecondFighterOnFightDay) {
    // The quest carries number 0 because "boxer2" is looked up in the fighters list, where 31
    // stands second.
    hold({faceToFace("bribeBoxer", {}, "boxer2", 0)});
    BoxingInfo& boxing = game.data.weeklyReset.boxingInfo;
    boxing.fighters = {30, 31};
    boxing.boxingWeek = 1;
    EXPECT_FALSE(rowFor({.locationName = "cell"}, {.charNum = 31}));
    boxing.boxingWeek = 2;
    EXPECT_EQ(rowFor({.locationName = "cell"}, {.charNum = 31}), (Row{"deselect", "bribeBoxer"}));
    EXPECT_FALSE(rowFor({.locationName = "cell"}, {.charNum = 30}));
    EXPECT_EQ(getQuestBarForChar(game, {.locationName = "cell"}, {.charNum = 31}), 1);
}

TEST_F(QuestTargets, BarQuestIsTheFirstWithABarAction) {
    // Button and bar are searched separately: the first quest supplies the beatUp row, while the
    // bar skips it and returns 2, counting quests from 1.
    hold({faceToFace("beatUp"), faceToFace("social")});
    EXPECT_EQ(getQuestBarForChar(game, {.locationName = "outdoor"}, {.charNum = kTarget}), 2);
    EXPECT_EQ(rowFor({.locationName = "outdoor"}), (Row{"deselect", "beatUp"}));
}

TEST_F(QuestTargets, CompleteQuestsGiveNothing) {
    QuestEntry done = faceToFace("beatUp");
    // Items are numbered from 1, so this is the action item; its progress now equals the 1 it
    // needs.
    done.items[2].progress = 1;
    hold({done});
    EXPECT_FALSE(rowFor({.locationName = "outdoor"}));
    EXPECT_TRUE(findGangQuestChar(game, {.locationName = "outdoor"}).empty());
}

TEST_F(QuestTargets, TargetsToPlaceInQuestOrderWithRepeats) {
    QuestEntry solitary = faceToFace("beatUp");
    solitary.questType = "solitary";
    hold({faceToFace("beatUp", OneList<std::string>{"toilet"}, "prisoner", 5), faceToFace("extort", OneList<std::string>{"toilet"}),
          faceToFace("jokes", OneList<std::string>{"toilet"}, "prisoner", 5), faceToFace("dead", kAllAndToilet, "prisoner", 7),
          faceToFace("dead", kAllAndToilet, "prisoner", 0), solitary});
    // The two quests for 5 each add an entry, and 7 is listed although showerTime is unset, unlike
    // in the button row. The extort quest, the solitary one (both for 12) and the one for 0 add
    // nothing.
    EXPECT_EQ(findGangQuestChar(game, {.locationName = "toilet"}), (std::vector<int>{5, 5, 7}));
    game.data.deadList = {7};
    EXPECT_EQ(findGangQuestChar(game, {.locationName = "toilet"}), (std::vector<int>{5, 5}));
    // By now 7 is dead, and the quests for 5 name only the toilet.
    EXPECT_EQ(findGangQuestChar(game, {.locationName = "kitchen"}), (std::vector<int>{}));
}

}  // namespace
}  // namespace game::test
