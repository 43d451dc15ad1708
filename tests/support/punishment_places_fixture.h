#pragma once
// A new game on the headless harness, played in the places a player is sent
// to (solitary, the sick bay, the execution room, the warden's office) with
// the game's own hooks: buttons tapped, panels tapped away, lines read.
#include <string>

#include "game/pages/pages_hooks.h"
#include "game/stage/stage_hooks.h"
#include "game/rules/tables/texts.h"
#include "game/figure/char_figure.h"
#include "game/stage/location.h"
#include "support/bar_reading.h"
#include "support/new_game_fixture.h"
#include "support/page_support.h"

namespace game::test {

class PlacesGame {
public:
    explicit PlacesGame(HarnessOptions options = {}) : harness(std::move(options)) {
        stageHooks(game).tutorialArrival.install([](Game&) {});
        startNewGame(game, kPlainPrisoner);
        game.data.tutorialItem = 100;  // the items panel's coach mark was seen
    }

    GameData& data() { return game.data; }
    // Builds a place as the game does and lets the fade and the bar settle.
    void enter(const std::string& scene, int hour, bool isWork = false) {
        data().myTime = hour;
        data().location = {.scene = scene, .area = 1};
        createLocation(game, scene, isWork);
        pagesHooks(game).updateClock(game, 0);  // the top bar shows the hour
        harness.ms(1000);
    }
    void press(const std::string& command) {
        ASSERT_TRUE(harness.tapButton(command)) << command << " not on the bar: " << row();
        harness.ms(700);
    }
    // Taps the bar's own button of the command, not an icon of the same id above it.
    void pressOnBar(const std::string& command) {
        if (!tapBarButton(harness, game, command)) ADD_FAILURE() << command << " not on the bar: " << row();
        harness.ms(700);
    }
    // Presses "continue" while it is offered, up to a number of times; the presses made.
    int continueThrough(int most = 40) {
        int presses = 0;
        while (presses < most && !game.outComeGrp.group && !game.skillPageGrp && harness.tapButton("continue")) {
            harness.ms(700);
            ++presses;
        }
        return presses;
    }
    // Waits out walks and slides until "continue" shows, a panel or a page opens.
    void waitForContinue(int mostMs = 8000) {
        for (int waited = 0; waited < mostMs && !onBar("continue") && !game.outComeGrp.group && !game.skillPageGrp;
             waited += 100)
            harness.ms(100);
        harness.ms(500);  // the row has dropped in
    }
    bool onBar(const std::string& command) const {
        for (const std::string& shown : barCommands(game))
            if (shown == command) return true;
        return false;
    }
    std::string row() const {
        std::string joined;
        for (const std::string& shown : barCommands(game)) joined += shown + " ";
        return joined;
    }
    // The scene's bubble is the figure's.
    bool saidBy(const CharFigurePtr& figure) const {
        return figure && bubbleSpeaker(game).get() == static_cast<platform::Node*>(figure.get());
    }
    void closePanel() { tapPanelsAway(harness, 1); }
    void select(const CharFigurePtr& figure) {
        ASSERT_TRUE(figure);
        ASSERT_TRUE(harness.tapReachable(figure));
        harness.ms(700);  // the figure's row has dropped in
    }
    std::string line(const char* list, int entry) const { return game.texts.text(list, entry); }
    std::string line(const char* list, const char* name) const { return game.texts.text(list, name); }
    std::string line(const char* list, const char* name, int entry) const { return game.texts.text(list, name, entry); }

    GameHarness harness;
    Game& game = harness.game();
    SceneGrp& scene = game.sceneGrp;
};

class PlacesTest : public ::testing::Test, public PlacesGame {};

}  // namespace game::test
