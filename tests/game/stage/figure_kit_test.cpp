// The kit on figures: the selection marker's bobbing, deselecting, and the
// top relation panel for a character, a gang and a contact.
#include "game/interface/interface_hooks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/stage/figure_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "game/interface/bars.h"
#include "game/interface/blockers.h"
#include "game/interface/command_button.h"
#include "game/interface/select_marker.h"
#include "game/interface/top_relation_panel.h"
#include "support/new_game_fixture.h"
#include "game/figure/char_figure.h"
#include "platform/image.h"
#include "platform/rect.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace game::test {
namespace {

// The tests share one game and build figures by hand. A test puts a figure into the scene's
// selection, shows the panel and then steps the harness clock, because the panel slides over time.
class FigureKitTest : public NewGameTest {
protected:
    // The body is 60 high centred at -30 and the head 40 high centred at -70, so the figure
    // reaches from 0 up to -90. The marker test relies on that height of 90, so changing a size or
    // offset here moves its expected numbers. The figure's own y of 300 is where its feet stand.
    CharFigurePtr figure(int number, double x = 160, bool isGuard = false) {
        auto made = harness.runtime().stage().insert(std::make_shared<CharFigure>());
        made->insert(std::make_shared<platform::Rect>(30, 60))->y = -30;
        made->head = made->insert(std::make_shared<platform::Image>("head.png", 40, 40));
        made->head->y = -70;
        made->charNum = number;
        made->isGuard = isGuard;
        made->name = "Figure " + std::to_string(number);
        made->x = x;
        made->y = 300;
        return made;
    }
    // showTopRelationGrp is given no figure, so the selection has to be stored in the scene before
    // the call.
    void select(const CharFigurePtr& who) {
        game.sceneGrp.currentSelectedChar = who;
        createSelectMarker(game, *who, "y");
        showTopRelationGrp(game);
    }
    TopRelationGrp& panel() { return game.topRelationGrp; }
    // Measured from the top bar, so 0 is the panel's resting place and negative values lie above
    // it, whatever the bar's own position.
    double panelY() { return panel().group->y - game.topNavGrp.group->y; }
};

TEST_F(FigureKitTest, TheArrowBobsOverTheHeadAndTheRingPulses) {
    auto who = figure(30);
    createSelectMarker(game, *who, "y");
    auto* arrow = dynamic_cast<SelectArrow*>(who->selectMe2.get());
    ASSERT_TRUE(arrow);
    EXPECT_EQ(who->child(0).get(), who->selectMe->parent());  // behind the parts
    EXPECT_DOUBLE_EQ(arrow->minY, 10 - 90);                   // over a figure 90 tall
    EXPECT_DOUBLE_EQ(who->selectMe->yScale, 0.6);
    // animateSelectMarkers takes just the game, so the figure has to be the current selection
    // before the frames run.
    game.sceneGrp.currentSelectedChar = who;
    std::vector<double> path;
    for (int frame = 0; frame < 14; ++frame) {
        animateSelectMarkers(game);
        path.push_back(arrow->y - arrow->minY);
    }
    // Index 5 is the sixth frame and index 12 the thirteenth: between them the arrow drops from 12
    // above minY to 2 below it, 14 units in 7 frames.
    EXPECT_DOUBLE_EQ(path[5], -12);
    EXPECT_DOUBLE_EQ(path[12], 2);
    EXPECT_EQ(arrow->dir, 1);
    // The ring's two scales have to agree after the pulse, or it would look squashed.
    EXPECT_DOUBLE_EQ(who->selectMe->xScale, who->selectMe->yScale);
}

// Three deselections in a row: the player, whose marker outlives the selection, a locked figure,
// which stays selected, and the same figure once unlocked, which loses both.
TEST_F(FigureKitTest, DeselectingKeepsThePlayersMarkerAndALockedSelection) {
    auto player = figure(kPlainPrisoner, 100);
    player->isPlayer = true;
    game.sceneGrp.mainChar = player;
    createSelectMarker(game, *player, "b");
    game.sceneGrp.currentSelectedChar = player;
    // Set by hand before the call so that its clearing can be seen. The locked case sets it again,
    // since the remembered button is dropped even when the selection stays.
    game.dispatch.prevButton = "talk";
    deselectChar(game);
    EXPECT_FALSE(game.sceneGrp.currentSelectedChar);
    EXPECT_TRUE(player->selectMe);
    EXPECT_FALSE(game.dispatch.prevButton);

    auto locked = figure(30);
    select(locked);
    locked->lockChar = true;
    game.dispatch.prevButton = "talk";
    deselectChar(game);
    EXPECT_EQ(game.sceneGrp.currentSelectedChar, locked);
    EXPECT_TRUE(locked->selectMe);
    EXPECT_FALSE(game.dispatch.prevButton);

    locked->lockChar = false;
    // Ring and arrow hang on the figure through a single child, so taking the marker away lowers
    // the count by exactly one.
    const std::size_t withMarker = locked->numChildren();
    deselectChar(game);
    EXPECT_EQ(locked->numChildren(), withMarker - 1);
    EXPECT_FALSE(locked->selectMe2);
    // The panel is hidden at the end of its slide, not at once, so the clock has to run before
    // visibility is checked.
    harness.ms(500);
    EXPECT_FALSE(panel().group->isVisible);
}

// The prisoner's number comes from relationPrisoner and the guard's from relationGuards, chosen by
// isGuard and not by the roster number alone.
TEST_F(FigureKitTest, ThePanelShowsTheRelationAndSlidesUpAndDownBetweenCharacters) {
    data().relationPrisoner[30] = -40;
    data().escapeTeam = {30};
    select(figure(30));
    EXPECT_TRUE(panel().group->isVisible);
    EXPECT_EQ(panel().myName->text, game.roster.prisoner(30).charStats.name);
    EXPECT_DOUBLE_EQ(panel().relationBar->currentNum, -40);
    EXPECT_EQ(panel().myDescription->text, "(" + game.texts.text("stats", "escapeTeam") + ")");
    harness.ms(450);
    EXPECT_DOUBLE_EQ(panelY(), 0);

    data().relationGuards[2] = 70;
    select(figure(2, 200, true));
    // Upward is negative, so the smallest offset seen over the frames is the highest point.
    // Starting at 0, the resting place, means a panel that never lifted would leave 0 here.
    double highest = 0;
    for (int frame = 0; frame < 8; ++frame) {
        harness.frames(1);
        highest = std::min(highest, panelY());
    }
    EXPECT_DOUBLE_EQ(highest, -100);  // lifted in 200 ms, then down again in 300 ms
    // The bar holds the guard's 70 before the slide has had its full time, so the contents change
    // during the move and not after it.
    EXPECT_DOUBLE_EQ(panel().relationBar->currentNum, 70);
    // Number 2 is not in the escape team, so the line left by figure 30 must disappear.
    EXPECT_FALSE(panel().myDescription->isVisible);
    harness.ms(300);
    EXPECT_DOUBLE_EQ(panelY(), 0);
}

TEST_F(FigureKitTest, ATruceJobShowsItsBarInPlaceOfTheRelation) {
    game.sceneGrp.locationName = "outdoor";
    // The job's first item names prisoner 30, the figure selected next. The last value of the
    // second item, 25, is what the job bar shows.
    data().gangQuest = {QuestEntry{.category = "gangJobs", .items = {{"prisoner", 30}, {"social", 60, 25}}}};
    select(figure(30));
    ASSERT_TRUE(panel().jobBar);
    // Quests are counted from one, so the single entry at index 0 gives 1.
    EXPECT_EQ(panel().whichQuest, 1);
    EXPECT_DOUBLE_EQ(panel().jobBar->currentNum, 25);
    EXPECT_EQ(panel().t_bribe->name, "en/t_truce.png");
    EXPECT_FALSE(panel().t_relation->isVisible);
    EXPECT_EQ(panel().myDescription->text, game.texts.text("notice", "fillUpBar"));
    // Hidden while still selected: above the screen, job bar kept.
    hideTopRelationGrp(game);
    harness.ms(450);
    // Hiding goes to -200, twice as far as the -100 lift between two characters. The group stays
    // visible because the selection still stands, unlike after deselectChar.
    EXPECT_DOUBLE_EQ(panelY(), -200);
    EXPECT_TRUE(panel().group->isVisible);
    EXPECT_TRUE(panel().jobBar);
}

TEST_F(FigureKitTest, GangSignsShowALeadersBadgeAMembersLogoAndNothingWithoutAGang) {
    const std::string gang = game.table.gangArray[2].gangName;
    // Makes figure 30 the leader of gang 2. Figure 31 has the same gangNum without this entry and
    // so gets the plain logo, whose file name ends in the gang's number.
    data().gangleader[gang] = 30;
    struct Case {
        int number;
        int gangNum;
        std::string sign;
    };
    for (const Case& c : {Case{30, 2, "en/titles_" + gang + "_leader.png"}, Case{31, 2, "en/b_all_gangLogo2.png"},
                          Case{32, 0, ""}}) {
        auto who = figure(c.number);
        who->gangNum = c.gangNum;
        select(who);
        // Lets the slide from the previous figure finish, so that the sign read next belongs to
        // this case.
        harness.ms(500);
        EXPECT_EQ(panel().gangLogo ? panel().gangLogo->name : "", c.sign) << c.number;
    }
}

TEST_F(FigureKitTest, AGangAndAContactHaveTheirOwnRelations) {
    data().gangRelation[3] = 55;
    // A gang is selected by its name and without any figure, while the relation is looked up by
    // its index, 3, which also ends the key of the description text.
    game.sceneGrp.currentSelectedGang = game.table.gangArray[3].gangName;
    showTopRelationGrp(game);
    EXPECT_DOUBLE_EQ(panel().relationBar->currentNum, 55);
    EXPECT_EQ(panel().myName->text, game.table.gangArray[3].gangFullName);
    EXPECT_TRUE(panel().t_gang->isVisible);
    EXPECT_EQ(panel().myDescription->text, game.texts.text("gangInfo", "GangControl3"));
    harness.ms(500);
    data().outsider["gf"] = -20;
    // The test does not clear the selected gang first, so the key passed here has to win over it.
    showTopRelationGrp(game, std::string("gf"));
    harness.ms(600);
    EXPECT_DOUBLE_EQ(panel().relationBar->currentNum, -20);
    EXPECT_EQ(panel().myName->text, game.texts.text("phoneCall", "gf"));
    EXPECT_TRUE(panel().t_name->isVisible);
    EXPECT_FALSE(panel().gangLogo) << "the gang's sign does not stay over a phone contact";
}

TEST_F(FigureKitTest, ATapOnThePanelOpensTheInformationPageOnlyWithoutABlocker) {
    int opened = 0;
    // The hook is replaced by a counter, so the test sees the request for the page without
    // building one.
    interfaceHooks(game).createPrisonerInfoPage.install([&](Game&) { ++opened; });
    game.btmNavGrp.buttonGrp = {createCommandButton(game, "talk")};
    select(figure(30));
    harness.ms(500);
    // Read after the slide has ended, since the tap has to land where the panel rests. Both taps
    // use the same point, which leaves the blocker as the only difference between them.
    const double y = panel().group->y - 30;
    createBlocker(game);
    harness.tap(60, y);
    EXPECT_EQ(opened, 0);
    destroyBlocker(game);
    harness.tap(60, y);
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace game::test
