#pragma once
// A new game in the player's own cell on the headless harness, with a clock
// that only moves the hour (the day's rollover is the clock's own business).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/pages/pages_hooks.h"
#include "game/stage/location.h"
#include "support/bar_reading.h"
#include "support/new_game_fixture.h"
#include "platform/image.h"

namespace game::test {

class OwnCellGame {
public:
    explicit OwnCellGame(HarnessOptions options = {}) : harness(std::move(options)) {
        startNewGame(game, kPlainPrisoner);
        pagesHooks(game).updateClock.install([this](Game& g, int hours) {
            hoursPassed += hours;
            g.data.myTime = (g.data.myTime + hours) % 24;
        });
    }

    GameData& data() { return game.data; }
    // Builds the cell at the hour and lets the fade and the bar's drop-in end.
    void enterCell(const std::string& cell, int hour = 20) {
        data().myCellType = cell;
        data().myTime = hour;
        data().location = {.scene = cell, .area = 1};
        createLocation(game, cell);
        harness.ms(800);
    }
    // The cell's front layers: its cloth, bars, two floors, border and cover, in the layer's order.
    std::vector<platform::NodePtr> frontLayers() const {
        static const std::vector<std::string> kFront = {"cell_cloth.png", "cell_bar.png", "cell_floor.png",
                                                        "cell_border2.png", "cellCover2.png"};
        std::vector<platform::NodePtr> layers;
        const platform::Group& layer = *game.sceneGrp.layer;
        for (std::size_t i = 0; i < layer.numChildren(); ++i) {
            const auto picture = std::dynamic_pointer_cast<platform::Image>(layer.child(i));
            if (picture && std::find(kFront.begin(), kFront.end(), picture->name) != kFront.end()) layers.push_back(picture);
        }
        return layers;
    }
    bool panelOpen() const { return game.outComeGrp.group != nullptr; }
    // Waits for the outcome panel to rise, taps it away and lets it go.
    void closePanel() {
        harness.ms(1500);
        harness.tap(10, 470);
        harness.ms(1000);
    }
    void press(const std::string& command) {
        ASSERT_TRUE(harness.tapButton(command)) << command << " not on the bar";
        harness.ms(600);
    }
    // Presses "continue" until a panel opens or the bar no longer offers it.
    void continueToPanel() {
        for (int guard = 0; guard < 12 && !panelOpen() && harness.tapButton("continue"); ++guard) harness.ms(600);
    }

    GameHarness harness;
    Game& game = harness.game();
    int hoursPassed = 0;
};

class OwnCellTest : public ::testing::Test, public OwnCellGame {};

}  // namespace game::test
