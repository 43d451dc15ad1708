// The kit's screens in every language: a speech bubble with the top
// relation panel, and an outcome panel with five cards. Every text stays
// inside the picture it is written on; the screens are saved as
// build/screenshots/kit_<language>_<screen>.png for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/game.h"
#include "game/interface/command_button.h"
#include "game/interface/outcome_panel.h"
#include "support/new_game_fixture.h"
#include "game/rules/tables/roster.h"
#include "game/shell/storage.h"
#include "game/figure/char_figure.h"
#include "game/stage/figure_kit.h"
#include "platform/image.h"
#include "platform/rect.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace game::test {
namespace {

// Tolerance for texts that just touch an edge: with a box ending at 100, a text reaching 101
// passes and one reaching 101.5 is reported.
constexpr double kSlack = 1;

// The texts under `node` whose bounds leave the box.
void collectTextsOutside(const platform::Node& node, const platform::Bounds& box, std::vector<std::string>& outside) {
    // Empty texts are skipped, since they show nothing that could stick out.
    if (const auto* text = dynamic_cast<const platform::Text*>(&node); text && !text->text.empty()) {
        // Content bounds put both sides in the same coordinates, so a text nested several groups
        // deep can be compared with the box directly.
        const platform::Bounds b = text->contentBounds();
        if (b.xMin < box.xMin - kSlack || b.xMax > box.xMax + kSlack || b.yMin < box.yMin - kSlack ||
            b.yMax > box.yMax + kSlack)
            outside.push_back(text->text);
    }
    // Goes down through all nested groups. Hidden nodes are not skipped, so a text with isVisible
    // off is measured too.
    if (const auto* group = dynamic_cast<const platform::Group*>(&node))
        for (const auto& child : group->children()) collectTextsOutside(*child, box, outside);
}

// Returns the offending strings rather than a flag, so a failed comparison with an empty list
// prints which texts are too long.
std::vector<std::string> textsOutside(const platform::Node& node, const platform::Node& box) {
    std::vector<std::string> outside;
    collectTextsOutside(node, box.contentBounds(), outside);
    return outside;
}

class KitScreens : public ::testing::TestWithParam<std::string> {
protected:
    // `options()` runs before any member of this class exists, so it may use the test parameter
    // but neither `harness` nor `game`.
    KitScreens() : harness(options()) {
        startNewGame(game, kPlainPrisoner);
        // Over the scene the game starts on, under the kit's widgets.
        platform::Group& scene = game.sceneGrp.layer ? *game.sceneGrp.layer : *game.root;
        // 160 and 240 are half of the 320 by 480 size, the middle of the screen. It goes in before
        // a test creates its widgets, so that they are drawn above it.
        auto backdrop = scene.insert(std::make_shared<platform::Rect>(320, 480));
        backdrop->x = 160;
        backdrop->y = 240;
        backdrop->fill = {0.55, 0.6, 0.65, 1};
    }
    HarnessOptions options() {
        HarnessOptions made;
        // The quotes are part of the stored document: for French its content is "fr" with the
        // quotation marks.
        made.documents[kLanguageFile] = "\"" + GetParam() + "\"";
        return made;
    }
    void shoot(const std::string& screen) {
        // The language is part of the file name, so the runs of the different parameters do not
        // overwrite each other's pictures.
        const auto shots = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness.screenshot(shots / ("kit_" + GetParam() + "_" + screen + ".png")));
    }

    GameHarness harness;
    Game& game = harness.game();
};

TEST_P(KitScreens, ABubbleAndTheTopRelationPanelKeepTheirTextsInside) {
    auto figure = harness.runtime().stage().insert(std::make_shared<CharFigure>());
    figure->insert(std::make_shared<platform::Rect>(30, 60))->y = -30;
    figure->head = figure->insert(std::make_shared<platform::Image>("head.png", 40, 40));
    figure->head->y = -70;
    // The number 30 links the figure to the roster entry its name comes from, to the escape team
    // and to the relation value set below.
    figure->charNum = 30;
    figure->gangNum = 2;
    figure->name = game.roster.prisoner(30).charStats.name;
    figure->x = 250;
    figure->y = 380;
    game.data.escapeTeam = {30};
    game.data.relationPrisoner[30] = 65;
    game.sceneGrp.currentSelectedChar = figure;
    createSelectMarker(game, *figure, "y");
    showTopRelationGrp(game);
    // Filled with sample values, so the measured line has the length of a finished one and not
    // that of its template.
    sayLine(game, fill(game.texts.text("myDialogue", "depressed2"), "888", 12), *figure, {.colour = "blue"});
    // Positions are only measured once the opening animations have had a second to run.
    harness.ms(1000);

    const DialogueGrp& bubble = *game.speech.dialogueGrp;
    EXPECT_EQ(textsOutside(*bubble.dialogue_t, *bubble.dialogueBox), std::vector<std::string>{});
    const TopRelationGrp& panel = game.topRelationGrp;
    EXPECT_EQ(textsOutside(*panel.group, *panel.topNav), std::vector<std::string>{});
    // Asserted separately because the bounds check says nothing about visibility.
    EXPECT_TRUE(panel.myDescription->isVisible);
    shoot("bubble");
}

TEST_P(KitScreens, AnOutcomePanelOfFiveCardsKeepsItsTextsOnTheirCards) {
    // The panel has to be created before cards are added, and the last card carries `true` to
    // finish it.
    createOutCome(game, "happy");
    addOutComeText(game, game.texts.text("unhappy", 5), "red");
    addOutComeTitle(game, "titles_personalGoal");
    addOutComeRelation(game, {.kind = RelationKind::prisoner, .number = 30, .delta = -15});
    addOutCome(game, "money", 120);
    addOutCome(game, "coin", 2, true);
    harness.ms(1200);

    const auto& cards = game.outComeGrp.myArrays;
    // Five cards plus the heading that createOutCome puts at index 0, which is why the loop starts
    // at 1.
    ASSERT_EQ(cards.size(), 6u);
    // The first child of each card is taken as the picture its texts must stay on, so it has to
    // remain the first one inserted.
    for (std::size_t i = 1; i < cards.size(); ++i)
        EXPECT_EQ(textsOutside(*cards[i], *cards[i]->child(0)), std::vector<std::string>{}) << "card " << i;
    shoot("outcome");
}

TEST_P(KitScreens, AFullBarKeepsItsButtonsAndItsNoticeOnTheBar) {
    game.sceneGrp.whichScene = "bg_outdoor1";
    game.sceneGrp.locationName = "outdoor";
    game.sceneGrp.skillButtonArrays = ButtonRow{"idle", "myJobs", "inventory", "gangJobs", "commonJobs"};
    showLocationRow(game);
    showActionNotice(game, game.texts.text("notice", "viewProfile"), true);
    harness.ms(1000);

    const BtmNavGrp& bar = game.btmNavGrp;
    ASSERT_EQ(bar.buttonGrp.size(), 5u);
    const platform::Bounds box = bar.btmNav->contentBounds();
    // Each button here needs a frame, because `b_btm` is dereferenced without a check. Sideways
    // the frames may exceed the bar by the slack, but up and down they get none.
    for (const auto& button : bar.buttonGrp) {
        const platform::Bounds frame = button->b_btm->contentBounds();
        EXPECT_TRUE(frame.xMin >= box.xMin - kSlack && frame.xMax <= box.xMax + kSlack && frame.yMin >= box.yMin &&
                    frame.yMax <= box.yMax)
            << button->whichButton;
    }
    EXPECT_EQ(textsOutside(*bar.group, *bar.btmNav), std::vector<std::string>{});
    shoot("bar");
}

// Three tests in four languages make twelve runs, each with a fresh harness and a new game.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, KitScreens, ::testing::Values("en", "fr", "cn", "cnt"));

}  // namespace
}  // namespace game::test
