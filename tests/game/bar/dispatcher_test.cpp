/*
 * Sends commands through the dispatcher and compares the names that recording handlers append to
 * one shared list. A press runs the entry of the current location branch, then the selected
 * figure's entry if a figure is selected, then the generic entry, and one matching entry per stage
 * is enough. Handlers steer what follows through flags on the press they receive by reference.
 * When the stages are done, the command is normally stored as the previous button, which a press
 * made inside another press also updates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/bar/command_table.h"
#include "game/bar/dispatcher.h"
#include "game/rules/tables/game_table.h"
#include "game/figure/char_figure.h"
#include "support/record_fixture.h"
#include "platform/image.h"
#include "platform/runtime.h"

namespace game::test {
namespace {

// A dispatcher over a table of recording handlers.
class Dispatcher : public RecordTest {
protected:
    // The body runs after the default member initialisers, so the table exists by now. The game
    // and the fixture share it, which lets a test add entries after construction and still have
    // presses find them.
    explicit Dispatcher(HarnessOptions options = {}) : RecordTest(std::move(options)) { game.commandTable = table; }

    // Builds a handler that notes its name first and then runs the optional extra step, which may
    // set flags on the press. The handler captures the fixture, so it must not outlive it.
    CommandHandler record(std::string name, std::function<void(Press&)> also = {}) {
        return [this, name = std::move(name), also](Game&, Press& press) {
            calls.push_back(name);
            // Calling an empty std::function throws, so a handler without an extra step skips the
            // call.
            if (also) also(press);
        };
    }
    // Sets just the two fields that choose the branch; no scene is entered.
    void at(const std::string& scene, const std::string& location) {
        game.sceneGrp.whichScene = scene;
        game.sceneGrp.locationName = location;
    }

    std::shared_ptr<CommandTable> table = std::make_shared<CommandTable>();
    std::vector<std::string> calls;
};

TEST_F(Dispatcher, LocationBranchByScenesFirstThenLocationNames) {
    struct Case {
        const char* scene;
        const char* location;
        const char* branch;
    };
    // The scene is tried first: bg_outdoor5 is a branch of its own, while bg_outdoor2 is not and
    // falls back to the name outdoor. The last two rows match neither way. The name ownCell is not
    // enough by itself, since it gives a branch with cell2 but none with cell4.
    const Case cases[] = {
        {"cell2", "ownCell", "ownCell"},        {"bg_kitchen", "kitchen", "bg_kitchen"},
        {"bg_outdoor5", "outdoor", "bg_outdoor5"}, {"bg_outdoor6", "outdoor", "bg_outdoor6"},
        {"bg_outdoor2", "outdoor", "outdoor"},  {"bg_menu", "mainMenu", "mainMenu"},
        {"bg_cell4", "cell", ""},               {"cell4", "ownCell", ""},
    };
    for (const Case& c : cases) {
        at(c.scene, c.location);
        EXPECT_EQ(locationBranch(game), c.branch) << c.scene;
    }
}

TEST_F(Dispatcher, APressPassesEveryStageInOrderAndIsRemembered) {
    at("bg_kitchen", "kitchen");
    // Filed under another branch, so it must stay silent while the scene is the kitchen.
    table->addLocation("bg_toilet", "go", record("toilet"));
    table->addLocation("bg_kitchen", "go", record("kitchen"));
    // A second entry for the same branch and command. Without conditions the first one added wins,
    // so this name must not turn up in the list; the same holds for the second generic entry.
    table->addLocation("bg_kitchen", "go", record("kitchen again"));
    table->addSelectedChar("go", record("selected"));
    table->addGeneric("go", record("generic"));
    table->addGeneric("go", record("generic again"));

    pressCommand(game, "go");
    EXPECT_EQ(calls, (std::vector<std::string>{"kitchen", "generic"})) << "no figure selected: no second stage";
    EXPECT_EQ(game.dispatch.prevButton, "go");
    EXPECT_EQ(game.dispatch.currentAction, "go");

    calls.clear();
    // An empty figure is enough, as the second stage asks whether one is selected and this handler
    // reads nothing from it.
    game.sceneGrp.currentSelectedChar = std::make_shared<CharFigure>();
    pressCommand(game, "go");
    EXPECT_EQ(calls, (std::vector<std::string>{"kitchen", "selected", "generic"}));
}

TEST_F(Dispatcher, ConditionsPickTheFirstEntryThatHolds) {
    at("bg_kitchen", "kitchen");
    // The conditional entry has to be added before the plain one. Entries are tried in the order
    // they were added, so a plain entry in front would win both presses.
    table->addLocation("bg_kitchen", "door", record("escape door"), [](const Game& g, const Press&) { return g.table.escapingNow; });
    table->addLocation("bg_kitchen", "door", record("lunch door"));
    pressCommand(game, "door");
    // The condition is evaluated anew at the press: the first press found the flag false and fell
    // through to the lunch door, the second finds it true.
    game.table.escapingNow = true;
    pressCommand(game, "door");
    EXPECT_EQ(calls, (std::vector<std::string>{"lunch door", "escape door"}));
}

TEST_F(Dispatcher, FlagsOfAPress) {
    at("bg_toilet", "toilet");
    // This flag does not stop the stages by itself. The generic back entry below reads it in its
    // own condition, which is tested after the location handler has run.
    table->addLocation("bg_toilet", "back", record("shower back", [](Press& p) { p.backHandled = true; }));
    table->addLocation("bg_toilet", "quiet", record("quiet", [](Press& p) { p.rememberPress = false; }));
    table->addLocation("bg_toilet", "stop", record("stop", [](Press& p) { p.ended = true; }));
    table->addGeneric("back", record("generic back"), [](const Game&, const Press& p) { return !p.backHandled; });
    table->addGeneric("stop", record("generic stop"));

    pressCommand(game, "back");
    EXPECT_EQ(calls, (std::vector<std::string>{"shower back"}));
    pressCommand(game, "quiet");
    // The value is left over from the press before, because the quiet handler cleared
    // rememberPress.
    EXPECT_EQ(game.dispatch.prevButton, "back") << "a press that is not remembered";
    pressCommand(game, "stop");
    EXPECT_EQ(calls, (std::vector<std::string>{"shower back", "quiet", "stop"})) << "an ended press runs no later stage";
    // An ended press is not remembered either, so the value still dates from the first press.
    EXPECT_EQ(game.dispatch.prevButton, "back");
    at("bg_cell1", "cell");
    // No location entry exists here. The flag belongs to a single press, so the earlier shower
    // press does not hold back the generic handler now.
    pressCommand(game, "back");
    EXPECT_EQ(calls.back(), "generic back");
}

// No location handler is added, so the empty list for the first three scenes comes from the
// dispatcher's own exclusion and not from a handler that ended the press. The press is remembered
// in both cases.
TEST_F(Dispatcher, TheGenericLeaveNeverRunsWhereTheLocationOwnsIt) {
    table->addGeneric("leave", record("generic leave"));
    struct Case {
        const char* scene;
        bool generic;
    };
    const Case cases[] = {{"bg_toilet", false}, {"bg_kitchen", false}, {"bg_sickBay", false},
                          {"bg_laundry", true}, {"bg_outdoor2", true},  {"cell1", true}};
    for (const Case& c : cases) {
        calls.clear();
        // With an empty location name, the scene alone decides.
        at(c.scene, "");
        pressCommand(game, "leave");
        EXPECT_EQ(calls.size(), c.generic ? 1u : 0u) << c.scene;
        EXPECT_EQ(game.dispatch.prevButton, "leave") << c.scene;
    }
}

// On the build's data folder, whose click sound plays.
using DispatcherClick = Dispatcher;

TEST_F(DispatcherClick, UnknownCommandOnlyClicksAndIsRemembered) {
    // Drops sounds played during start-up, so that the count of one below belongs to the press.
    harness.audio().clearCalls();
    pressCommand(game, "watchTV");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(game.dispatch.prevButton, "watchTV");
    ASSERT_EQ(harness.audio().calls().size(), 1u);
    EXPECT_TRUE(harness.audio().calls().front().file.ends_with("mouseUp4.wav"));
}

TEST_F(Dispatcher, MadeUpPressInsideAPressRunsWholeThenTheOuterIsRemembered) {
    at("bg_cell2", "cell");
    table->addLocation("bg_cell2", "bet", [this](Game& g, Press&) {
        // The inner press runs through all its stages before this call returns, so the handler
        // already sees myJobs as the previous button. The outer press stores bet once its own
        // stages are done. The current action is set before the handlers run, which is why the
        // inner name stays there.
        pressCommand(g, "myJobs");
        calls.push_back("after " + g.dispatch.prevButton.value_or(""));
    });
    table->addGeneric("myJobs", record("jobs"));
    pressCommand(game, "bet");
    EXPECT_EQ(calls, (std::vector<std::string>{"jobs", "after myJobs"}));
    EXPECT_EQ(game.dispatch.prevButton, "bet");
    EXPECT_EQ(game.dispatch.currentAction, "myJobs") << "the latest press";
}

TEST_F(Dispatcher, TapAndMadeUpPressReachTheSameHandlerWithTheButtonsFields) {
    std::vector<ButtonFields> seen;
    table->addGeneric("buy", [&](Game&, Press& press) { seen.push_back(press.fields); });
    auto button = createCommandButton(game, "buy", actionButton_f);
    // The fields are filled after creation and before any press; the handler gets them through the
    // press.
    button->fields.whichItem = "soap";
    button->insert(std::make_shared<platform::Image>("b_btm.png", 60, 60));
    button->x = 100;
    button->y = 100;
    // The tap looks for the button among what is on the stage, so it has to be inserted first.
    runtime.stage().insert(button);

    ASSERT_TRUE(harness.tapButton("buy"));
    pressCommandButton(game, *button);
    // A press by name has no button behind it, so its item field stays empty, unlike the two
    // before it.
    pressCommand(game, "buy");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].whichItem, "soap");
    EXPECT_EQ(seen[1].whichItem, "soap");
    EXPECT_EQ(seen[2].whichItem, "");
    EXPECT_FALSE(harness.tapButton("sell"));
}

}  // namespace
}  // namespace game::test
