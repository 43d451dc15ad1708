/*
 * Fills the bottom bar in different game states and reads back the commands, slots, notice and
 * speech bubble it shows. The tests set the scene fields by hand, then call showLocationRow for
 * the location's own row, or showActionButtons for a given row or a figure. The location's row is
 * the one that can start the day's random event or gain the escape button, while a change of
 * location that is due can replace either kind of row. Buttons drop in over time, so tests that
 * look at their resting place or press them advance the runtime first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/bar/bar_buttons.h"
#include "game/bar/command_table.h"
#include "game/bar/bar_hooks.h"
#include "game/interface/command_button.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/figure/char_figure.h"
#include "game/figure/walk_arrow.h"
#include "support/record_fixture.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "support/bar_reading.h"

namespace game::test {
namespace {

using Row = std::vector<std::string>;

class ActionBar : public RecordTest {
protected:
    ActionBar() {
        // The comma expression counts the call and then returns the flag. The flag is read through
        // this at each call, so a test can change the answer halfway.
        barHooks(game).createRandomEvent.install([this](Game&, const std::string&, bool) { return ++randomEvents, eventStarts; });
    }

    // Only sets the fields; nothing appears on the bar until a show function is called.
    void at(const std::string& scene, const std::string& location, Row row) {
        game.sceneGrp.whichScene = scene;
        game.sceneGrp.locationName = location;
        game.sceneGrp.skillButtonArrays = ButtonRow(std::move(row));
    }
    Row commands() const { return barCommands(game); }
    // The positions are relative to the bar's group, whose centre is 0, so slots on the left are
    // negative.
    std::vector<double> slots() const {
        std::vector<double> xs;
        for (const auto& button : game.btmNavGrp.buttonGrp) xs.push_back(button->x);
        return xs;
    }
    std::string notice() const { return barNotice(game); }
    // Makes a bare figure with no parts and does not put it on the stage. A test that needs it in
    // the scene stores it in sceneGrp itself.
    CharFigurePtr figure(int charNum, bool isGuard = false) {
        auto who = std::make_shared<CharFigure>();
        who->charNum = charNum;
        who->isGuard = isGuard;
        who->gang = isGuard ? "guards" : "";
        return who;
    }

    // Both are changed between calls: the count by the hook, the answer by the test.
    int randomEvents = 0;
    bool eventStarts = false;
};

TEST_F(ActionBar, RowFillsTheFiveSlotsFromTheLeftAndDropsIn) {
    at("bg_cell1", "cell", {"deselect", "social", "fight", "extort", "steal2"});
    showLocationRow(game);
    // The entry "steal2" gives a button whose command is "steal". The slots are 65 apart, so the
    // fifth is at -129 + 4 * 65 = 131.
    EXPECT_EQ(commands(), (Row{"deselect", "social", "fight", "extort", "steal"}));
    EXPECT_EQ(slots(), (std::vector<double>{-129, -64, 1, 66, 131}));
    // No time has passed yet, so this is the start of the drop: 30 above the resting place and
    // fully clear.
    const auto& last = game.btmNavGrp.buttonGrp.back();
    EXPECT_DOUBLE_EQ(last->y, -30);
    EXPECT_DOUBLE_EQ(last->alpha, 0);
    // The buttons start one after another. At 300 ms the first is fully shown and the fifth has
    // not begun; at 700 ms all are at rest.
    runtime.advance(300);
    EXPECT_DOUBLE_EQ(game.btmNavGrp.buttonGrp.front()->alpha, 1);
    EXPECT_DOUBLE_EQ(last->alpha, 0) << "still waiting for its turn";
    runtime.advance(400);
    for (const auto& button : game.btmNavGrp.buttonGrp) {
        EXPECT_DOUBLE_EQ(button->y, 0);
        EXPECT_DOUBLE_EQ(button->alpha, 1);
    }
}

// With these flags on the selected figure, persuade and recruit are left out, and so is the entry
// with no name. The one left, deselect, comes last in the row but takes the first slot.
TEST_F(ActionBar, LeftOutEntriesTakeNoSlot) {
    auto selected = figure(20);
    selected->persuadeFailed = true;
    selected->escapeTeam = true;
    game.sceneGrp.currentSelectedChar = selected;
    showActionButtons(game, ButtonRow{"persuade", "recruit", "", "deselect"});
    EXPECT_EQ(commands(), (Row{"deselect"}));
    EXPECT_EQ(slots(), (std::vector<double>{-129}));
}

TEST_F(ActionBar, SixButtonsAllSitOnTheBarAndEachCanBePressed) {
    at("cell1", "ownCell", {"diy", "storeRoom", "trainSkills", "crafting", "sleep"});
    game.sceneGrp.locationFullName = "4 MEN CELL";
    game.data.canEscape = true;
    // The first plan is for this cell and has nothing left to fetch, so escapeNow2 joins the five
    // buttons as the sixth. The kitchen plan is for another place and still has a requirement.
    game.data.escapePlans = {{.label = "4 MEN CELL"},
                             {.label = "KITCHEN", .requirements = OneList<EscapeRequirement>{{.id = "digTunnel", .count = 1}}}};
    // These handlers take the place of the game's own, so a press is written down and does nothing
    // else. That leaves the bar as it is for the next press.
    auto table = std::make_shared<CommandTable>();
    Row pressed;
    for (const char* command : {"diy", "storeRoom", "trainSkills", "crafting", "sleep", "escapeNow2"})
        table->addGeneric(command, [&pressed](Game&, Press& press) { pressed.push_back(press.command); });
    game.commandTable = table;

    showLocationRow(game);
    // The positions and presses below need the buttons at rest, so the drop is played to its end.
    runtime.advance(1000);
    const Row row{"diy", "storeRoom", "trainSkills", "crafting", "sleep", "escapeNow2"};
    ASSERT_EQ(commands(), row);
    for (const auto& button : game.btmNavGrp.buttonGrp) {
        const platform::Bounds box = button->contentBounds();
        // The middle of each button must lie on the 320 wide screen, though its edges may hang
        // over. Its b_btm part must fit in whole.
        EXPECT_GE(box.xMin + box.width() / 2, 0) << button->whichButton;
        EXPECT_LE(box.xMax - box.width() / 2, 320) << button->whichButton;
        EXPECT_GE(button->b_btm->contentBounds().xMin, 0) << button->whichButton;
        EXPECT_LE(button->b_btm->contentBounds().xMax, 320) << button->whichButton;
    }
    // The presses are made from left to right, so comparing with the row also shows that no button
    // took its neighbour's press.
    for (const std::string& command : row) EXPECT_TRUE(harness.tapButton(command)) << command;
    EXPECT_EQ(pressed, row);
    EXPECT_TRUE(harness.screenshot(std::filesystem::path(QUARNEL_TEST_OUTPUT) / "six-buttons.png"));
}

// Rows of more than five keep the same two ends and move closer together. Six buttons have five
// gaps in 260, so the step is 52 and the second is at -129 + 52 = -77.
TEST_F(ActionBar, SlotsOfLongRowsSpanTheBar) {
    for (int count : {6, 7, 8}) {
        EXPECT_DOUBLE_EQ(slotX(1, count), -129) << count;
        EXPECT_DOUBLE_EQ(slotX(count, count), 131) << count;
    }
    EXPECT_DOUBLE_EQ(slotX(2, 6), -77);
}

TEST_F(ActionBar, EscapeNowIsAddedOnceEachTimeTheRowIsShown) {
    at("bg_sickBay", "sickBay", {"leave", "heal"});
    game.sceneGrp.locationFullName = "SICK BAY";
    game.data.canEscape = true;
    game.data.escapePlans = {{.label = "4 MEN CELL"}, {.label = "SICK BAY"}};
    showLocationRow(game);
    // The second call would add another escape button if the first had stored it in the location's
    // row. That row must still have its two entries below.
    showLocationRow(game);
    EXPECT_EQ(commands(), (Row{"leave", "heal", "escapeNow2"}));
    EXPECT_EQ(game.sceneGrp.skillButtonArrays.size(), 2);
    EXPECT_TRUE(game.btmNavGrp.buttonGrp.back()->b_glow) << "escape now always glows";
    showActionButtons(game, ButtonRow{"leave", "heal"});
    EXPECT_EQ(commands(), (Row{"leave", "heal"})) << "only the location's own row";
}

TEST_F(ActionBar, TimeUpTurnsTheRowIntoLeave) {
    struct Case {
        int hour;
        const char* notice;
    };
    const Case cases[] = {{6, "yardTime"}, {12, "lunchTime"}, {13, ""}, {19, "showerTime"}, {20, ""}};
    for (const Case& c : cases) {
        at("bg_outdoor2", "outdoor", {"chat", "gangLogo2"});
        // Showing the row hides the arrow and flips changeSceneNow and allCharClickable, so each
        // hour starts from fresh values.
        game.sceneGrp.b_walk_left = std::make_shared<WalkArrow>();
        game.sceneGrp.checkChangeScene = true;
        game.sceneGrp.changeSceneNow = false;
        game.sceneGrp.allCharClickable = true;
        game.data.myTime = c.hour;
        showLocationRow(game);
        EXPECT_EQ(commands(), (Row{"leaveScene"})) << c.hour;
        // The command is leaveScene, but the picture is that of leave.
        EXPECT_EQ(game.btmNavGrp.buttonGrp.front()->icon->name, "en/b_all_leave.png");
        EXPECT_EQ(notice(), *c.notice ? game.texts.text("notice", c.notice) : "") << c.hour;
        EXPECT_FALSE(game.sceneGrp.b_walk_left->isVisible);
        EXPECT_TRUE(game.sceneGrp.changeSceneNow);
        EXPECT_FALSE(game.sceneGrp.allCharClickable);
    }
    // The change of location is still due from the last pass of the loop, yet a continue row is
    // shown as given.
    showActionButtons(game, ButtonRow{"continue"});
    EXPECT_EQ(commands(), (Row{"continue"})) << "a conversation goes on";
}

// In solitary the time runs out through a conversation instead of a leave button: the guard
// speaks, the bar offers continue, and the conversation's first entry makes the change of scene.
TEST_F(ActionBar, TimeUpInSolitaryEndsWithTheGuardsWord) {
    at("bg_solitary", "solitary", {"sleep", "goCrazy"});
    game.sceneGrp.guardChar = figure(2, true);
    game.sceneGrp.mainChar = figure(9);
    game.sceneGrp.mainChar->y = 300;
    game.sceneGrp.checkChangeScene = true;
    game.data.myTime = 8;
    int sceneChanges = 0;
    // Counts the changes without making one, so the game stays in solitary for the checks that
    // follow.
    barHooks(game).changeScene_f.install([&](Game&) { ++sceneChanges; });

    showLocationRow(game);
    EXPECT_EQ(commands(), (Row{"continue"}));
    EXPECT_EQ(bubbleLine(game), game.texts.text("solitary", 5));
    EXPECT_EQ(bubbleSpeaker(game), game.sceneGrp.guardChar);
    EXPECT_DOUBLE_EQ(game.sceneGrp.mainChar->y, 350);
    EXPECT_EQ(game.data.weeklyReset.randomEventLocation, "ended");
    ASSERT_TRUE(game.sceneGrp.conversationArray);
    EXPECT_EQ(game.sceneGrp.conversationNum, 1);
    (*game.sceneGrp.conversationArray)[0].call(game);
    EXPECT_EQ(sceneChanges, 1);

    // Another row shown while the change is still due gets the plain leave button and notice; the
    // guard's word is not given again.
    showActionButtons(game, ButtonRow{"deselect", "social"});
    EXPECT_EQ(commands(), (Row{"leaveScene"}));
    EXPECT_EQ(notice(), game.texts.text("notice", "timeUp"));
}

TEST_F(ActionBar, TheDaysRandomEventStartsOnlyFromTheLocationsOwnRow) {
    at("bg_cell1", "cell", {"watchTV"});
    game.data.weeklyReset.randomEventNow = true;
    game.data.weeklyReset.randomEventLocation = "cell";
    // The event is due at this very place, but a row handed in directly must not start it.
    showActionButtons(game, ButtonRow{"watchTV"});
    EXPECT_EQ(randomEvents, 0);
    showLocationRow(game);
    EXPECT_EQ(randomEvents, 1);
    EXPECT_EQ(commands(), (Row{"watchTV"})) << "no event started: the row shows";
    // The hook now reports that an event began, so showLocationRow must leave the bar to it and
    // not add the location's buttons.
    eventStarts = true;
    showLocationRow(game);
    EXPECT_TRUE(commands().empty()) << "the event fills the bar itself";
    // The count stays at 2 because a due change of location comes before the random event, even
    // with the hook still ready to start one.
    game.sceneGrp.checkChangeScene = true;
    showLocationRow(game);
    EXPECT_EQ(randomEvents, 2) << "not while a change of location is due";
}

TEST_F(ActionBar, AnEventRowOrALocationTextTakesThePlaceOfTheLocationRow) {
    at("bg_cell1", "cell", {"watchTV"});
    // A due change would turn the location's row into a leave button, but the event's row is shown
    // in its place unchanged.
    game.sceneGrp.checkChangeScene = true;
    game.sceneGrp.currentEvent = "bully";
    game.dispatch.eventButtonArray = ButtonRow{"fight", "solitary"};
    showLocationRow(game);
    EXPECT_EQ(commands(), (Row{"fight", "solitary"}));
    // The event and the due change are cleared, so that only the location's text can decide what
    // is shown next.
    game.dispatch.eventButtonArray.reset();
    game.sceneGrp.currentEvent.reset();
    game.sceneGrp.checkChangeScene = false;
    game.sceneGrp.skillButtonArrays_t = "Find the door";
    showLocationRow(game);
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(notice(), "Find the door");
}

TEST_F(ActionBar, LunchCounterShowsFoodAndDessertRedAtNone) {
    at("bg_kitchen", "kitchen", {"eat", "leave"});
    game.sceneGrp.lunchTime = true;
    // Dessert has no entry in the inventory at all, and that counts as none.
    game.data.inventory = {{"food", 2}};
    showLocationRow(game);
    ASSERT_TRUE(game.btmNavGrp.lunchDisplay);
    // The casts are not checked, so they rely on the display's order: its second and fourth
    // children must be the texts for food and dessert.
    const auto food = std::static_pointer_cast<platform::Text>(game.btmNavGrp.lunchDisplay->child(1));
    const auto dessert = std::static_pointer_cast<platform::Text>(game.btmNavGrp.lunchDisplay->child(3));
    EXPECT_EQ(food->text, "X 2");
    EXPECT_EQ(dessert->text, "X 0");
    EXPECT_EQ(dessert->fill.r, 1) << "red";
    EXPECT_EQ(dessert->fill.g, 0);
    EXPECT_EQ(food->fill.r, 0) << "black";
    // The counter belongs to the location's row at lunch, so another row takes it away.
    showActionButtons(game, ButtonRow{"back"});
    EXPECT_FALSE(game.btmNavGrp.lunchDisplay);
}

TEST_F(ActionBar, FiguresRows) {
    at("bg_cell1", "cell", {"watchTV"});
    // This is the scene's row for inmates. The player and the guard below have rows of their own,
    // and an inmate uses it until he is given a charSkillArray.
    game.sceneGrp.charSkillArray = ButtonRow{"deselect", "social"};
    auto player = figure(9);
    player->isPlayer = true;
    showActionButtons(game, *player);
    EXPECT_EQ(commands(), (Row{"deselect", "inventory", "myJobs", "escapePlan"}));

    auto guard = figure(3, true);
    showActionButtons(game, *guard);
    EXPECT_EQ(commands(), (Row{"deselect", "bribeGuards"}));

    auto inmate = figure(21);
    showActionButtons(game, *inmate);
    EXPECT_EQ(commands(), (Row{"deselect", "social"}));
    EXPECT_EQ(bubbleLine(game), "");

    inmate->charSkillArray = std::vector<std::string>{"deselect", "shop"};
    inmate->myDialogue = "Buy something";
    // Switched off first, so the last check shows that opening a figure's row switches it on
    // again.
    game.sceneGrp.allCharClickable = false;
    showActionButtons(game, *inmate);
    EXPECT_EQ(commands(), (Row{"deselect", "shop"}));
    EXPECT_EQ(bubbleLine(game), "Buy something");
    EXPECT_EQ(bubbleSpeaker(game), inmate);
    EXPECT_TRUE(game.sceneGrp.allCharClickable);
}

TEST_F(ActionBar, AQuestTargetGetsTheQuestRowWithItsActionGlowing) {
    at("bg_cell1", "cell", {"watchTV"});
    // The quest names prisoner 21, the same number as the figure, and its beatUp stands at 0 of 1.
    // It therefore outranks the row of his own set below.
    game.data.gangQuest = {QuestEntry{.category = "gangJobs", .items = {{"prisoner", 21}, {"beatUp", 1, 0}}}};
    auto inmate = figure(21);
    inmate->charSkillArray = std::vector<std::string>{"deselect", "shop"};
    showActionButtons(game, *inmate);
    EXPECT_EQ(commands(), (Row{"deselect", "beatUp"}));
    EXPECT_FALSE(game.btmNavGrp.buttonGrp[0]->b_glow);
    EXPECT_TRUE(game.btmNavGrp.buttonGrp[1]->b_glow);
    inmate->phantom = true;
    showActionButtons(game, *inmate);
    EXPECT_EQ(commands(), (Row{"deselect", "shop"})) << "a ghost gets no quest row";
}

TEST_F(ActionBar, GlowRules) {
    // The write quest is tied to solitary, so the location is set to match before the cases are
    // run.
    game.sceneGrp.locationName = "solitary";
    const QuestEntry openWrite{.category = "special", .questType = "solitary", .items = {{"solitary", 1}, {"write", 1, 0}}};
    const QuestEntry doneGangJob{.category = "gangJobs", .items = {{"prisoner", 4}, {"beatUp", 1, 1}}};
    const QuestEntry openTV{.category = "commonJobs", .questType = "watchTV", .items = {{"watchTV", 2, 0}}};
    struct Case {
        const char* command;
        std::vector<QuestEntry> quests;
        bool glows;
    };
    // A finished job, 1 of 1, lights myJobs and the button of its own category, so commonJobs
    // stays dark. An open quest lights the action it still needs, such as watchTV at 0 of 2.
    // Medication glows with no quest at all.
    const std::vector<Case> cases = {
        {"medication", {}, true},          {"myJobs", {}, false},          {"myJobs", {doneGangJob}, true},
        {"gangJobs", {doneGangJob}, true}, {"commonJobs", {doneGangJob}, false}, {"write", {openWrite}, true},
        {"write", {}, false},              {"watchTV", {openTV}, true},    {"social", {openWrite, doneGangJob}, false},
    };
    for (const Case& c : cases) {
        // The whole list is replaced for each case, so no quest is carried over from the one
        // before.
        game.data.gangQuest = OneList<QuestEntry>(c.quests);
        EXPECT_EQ(buttonGlows(game, c.command, std::nullopt), c.glows) << c.command;
    }
}

TEST_F(ActionBar, PickingAPocketShowsWhatHeCarries) {
    // The list is read by the figure's number: figure 2 carries the second entry, soap.
    game.table.allItems.prisonerFind = {"nothing", "soap"};
    game.sceneGrp.currentSelectedChar = figure(2);
    showActionButtons(game, ButtonRow{"deselect", "steal2"});
    const auto& steal = game.btmNavGrp.buttonGrp[1];
    EXPECT_EQ(steal->whichButton, "steal");
    EXPECT_EQ(steal->icon->name, "en/b_all_steal2.png");
    // Children are drawn in order, so the one just before the icon lies behind it. Here it must be
    // the picture of what he carries.
    const auto behind = std::dynamic_pointer_cast<platform::Image>(steal->child(*steal->indexOf(*steal->icon) - 1));
    EXPECT_EQ(behind->name, "en/b_all_soap.png");
}

TEST_F(ActionBar, NoticeLineRules) {
    showActionButtons(game, ButtonRow{"back"});
    // The third argument keeps the buttons; without it, as in the "Walking" call, the notice
    // clears them. The fourth lets an earlier notice stand.
    showActionNotice(game, "Wait", true);
    EXPECT_EQ(commands(), (Row{"back"}));
    showActionNotice(game, "Other", false, true);
    EXPECT_EQ(notice(), "Wait") << "only if none";
    showActionNotice(game, "Walking");
    EXPECT_EQ(notice(), "Walking");
    EXPECT_TRUE(commands().empty());
    // A new row also takes the notice away, so the two share the bar only when the notice asks for
    // it.
    showActionButtons(game, ButtonRow{"back"});
    EXPECT_EQ(notice(), "");
    clearActionButtons(game);
    // The second call finds an empty bar and must leave it empty.
    clearActionButtons(game);
    EXPECT_TRUE(game.btmNavGrp.buttonGrp.empty());
}

}  // namespace
}  // namespace game::test
