#pragma once
// The escape map as a player uses it from his own cell: the map opened from
// the bar, pins tapped (the map dragged until a finger reaches them), the
// mission popup's row buttons, and what the pins show.
#include <memory>
#include <string>
#include <vector>

#include "game/escape/state.h"
#include "game/figure/char_figure.h"
#include "game/interface/command_button.h"
#include "game/rules/logic/escape_plan.h"
#include "platform/text.h"
#include "support/own_cell_fixture.h"

namespace game::test {

// Drags the map until the pin can be tapped, taps it and lets the popup open.
inline void tapMapPin(GameHarness& harness, const std::shared_ptr<MapMarker>& pin) {
    for (int attempt = 0; attempt < 8 && !harness.tapReachable(pin); ++attempt) {
        const bool right = pin->contentBounds().xMin > kContentWidth / 2;
        harness.runtime().drag(right ? 250 : 70, 400, right ? 70 : 250, 400);
        harness.ms(1500);
    }
    harness.ms(700);
}

using Labels = std::vector<std::string>;

class EscapeMapGame : public OwnCellGame {
public:
    explicit EscapeMapGame(HarnessOptions options = {}) : OwnCellGame(std::move(options)) {
        data().sentenceDay = data().charInfos.daysToRelease = 400;  // no release hint
        enterCell("cell1");
    }

    // The player taps himself (unless his row shows) and then "escapePlan"; the map settles.
    void openMapAsPlayer() {
        harness.ms(800);  // the bar's buttons drop in
        if (!harness.tapButton("escapePlan")) {
            ASSERT_TRUE(harness.tapReachable(game.sceneGrp.mainChar));
            harness.ms(600);
            ASSERT_TRUE(harness.tapButton("escapePlan"));
        }
        harness.ms(1600);
        ASSERT_TRUE(game.escapeMapScroll);
    }

    std::shared_ptr<MapMarker> marker(const std::string& label) const {
        for (const auto& dot : game.escapeMapGrp->dotArray)
            if (dot->dotName == label) return dot;
        return nullptr;
    }
    // The picture a marker shows (1 to 5), 0 when it is hidden.
    int picture(const std::string& label) const {
        const auto dot = marker(label);
        if (!dot || !dot->isVisible) return 0;
        for (int k = 0; k < 5; ++k)
            if (dot->pictures[k]->isVisible) return k + 1;
        return 0;
    }
    Labels labelsShowing(int shown) const {
        Labels labels;
        for (const RouteNode& node : routeNodes())
            if (picture(std::string(node.label)) == shown) labels.emplace_back(node.label);
        return labels;
    }
    Labels plan() const {
        Labels labels;
        for (const EscapePlanStep& step : game.data.escapePlans) labels.push_back(step.label);
        return labels;
    }

    // Drags the map until the node's pin can be tapped, then taps it; the popup opens.
    void tapNode(const std::string& label) {
        const auto dot = marker(label);
        ASSERT_TRUE(dot) << label;
        tapMapPin(harness, dot);
        ASSERT_TRUE(game.missionGrp) << label;
    }
    // Taps the button of the popup's mission row; the popup shrinks away and the map refreshes.
    void tapRowButton(int missionNum) {
        ASSERT_TRUE(game.missionGrp);
        const auto& rows = game.missionGrp->taskArray;
        ASSERT_GE(static_cast<int>(rows.size()), missionNum);
        ASSERT_TRUE(rows[missionNum - 1]->button);
        ASSERT_TRUE(harness.tapReachable(rows[missionNum - 1]->button));
        harness.ms(700);
    }
    void chooseOnMap(const std::string& label, int missionNum) {
        tapNode(label);
        tapRowButton(missionNum);
        ASSERT_FALSE(game.missionGrp);
    }
    // The counts shown under the icons of a row, in order.
    Labels rowCounts(int missionNum) const {
        Labels counts;
        const auto& icons = game.missionGrp->taskArray[missionNum - 1]->myIconsGrp;
        for (const auto& child : icons->children())
            if (const auto text = std::dynamic_pointer_cast<platform::Text>(child)) counts.push_back(text->text);
        return counts;
    }
};

class EscapeMapTest : public ::testing::Test, public EscapeMapGame {};

}  // namespace game::test
