// Digging tunnels through the bar as a player does: the choice, the digging
// panel with its tools and energy, the rolls, the creeper's blasts and the
// finished tunnel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/bar/bottom_bar.h"
#include "game/core/contains.h"
#include "game/rules/rules_hooks.h"
#include "game/interface/bars.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/roll_resolution.h"
#include "game/figure/char_figure.h"
#include "game/stage/location.h"
#include "platform/text.h"
#include "support/own_cell_fixture.h"

namespace game::test {
namespace {

using Row = std::vector<std::string>;

const Row kDigRow = {"digTunnel", "digTunnel2", "petCreeper"};

class TunnelGame : public OwnCellGame {
public:
    TunnelGame() {
        quiet();
        recordBanners();
    }
    // No day's event here, and the items panel's one-off coach mark was seen.
    void quiet() {
        data().weeklyReset.randomEventLocation = "ended";
        data().tutorialItem = 1;
    }
    void recordBanners() {
        rulesHooks(game).showNotEnough.install([this](Game& g, NotEnoughKind kind) {
            banners.push_back(kind);
            createNotEnoughGrp(g, kind);
        });
    }

    // Enters a place where nobody who would tell is in view: the cell mates
    // are in the escape team.
    void enterUnwatched(const std::string& scene) {
        if (scene.starts_with("cell")) {
            enterCell(scene);
        } else {
            data().location = {.scene = scene, .area = 1};
            createLocation(game, scene);
            harness.ms(800);
        }
        for (const CharFigurePtr& figure : game.sceneGrp.allCharArray) {
            if (figure->isPlayer || figure->isGuard) continue;
            figure->escapeTeam = true;
            data().escapeTeam.push_back(figure->charNum);
        }
        // The arrival's lines first.
        for (int line = 0; line < 6 && !contains(barCommands(game), std::string("digTunnel")); ++line) press("continue");
    }
    void rest() { data().stats = {100, 100, 100}; }
    void give(const std::vector<std::pair<std::string, int>>& items) {
        for (const auto& [item, count] : items) addInventory(game, item, count);
    }
    // The choice, then the destination; the digging panel slides in.
    void chooseTunnel(const std::string& destination) {
        press("digTunnel");
        press(destination);
        harness.ms(1200);
    }
    int progress(const std::string& tunnel) { return data().digTunnel[tunnel]; }
    // Presses the dig button and waits for the roll and its verdict.
    void dig() {
        ASSERT_TRUE(tapBarButton(harness, game, "digTunnel2"));
        for (int waited = 0; waited < 200 && barCommands(game) != kDigRow && !panelOpen(); ++waited) harness.ms(100);
        harness.ms(600);  // the buttons drop in
    }
    std::string descriptionText() const {
        if (!game.descriptionGrp || !game.descriptionGrp->descriptionText) return "";
        std::string joined;
        for (const auto& line : game.descriptionGrp->descriptionText->children())
            if (const auto text = std::dynamic_pointer_cast<platform::Text>(line)) joined += text->text;
        return joined;
    }
    std::string tunnelText(int entry) const { return game.texts.text("tunnelDone", entry); }
    // Every text on the open outcome panel, joined.
    std::string panelText() const {
        std::string joined;
        if (game.outComeGrp.group) gatherText(*game.outComeGrp.group, joined);
        return joined;
    }
    static void gatherText(const platform::Group& group, std::string& joined) {
        for (const auto& child : group.children()) {
            if (const auto text = std::dynamic_pointer_cast<platform::Text>(child)) joined += text->text;
            else if (const auto inner = std::dynamic_pointer_cast<platform::Group>(child)) gatherText(*inner, joined);
        }
    }
    bool panelSays(const std::string& text) const { return panelText().find(text) != std::string::npos; }

    std::vector<NotEnoughKind> banners;
};

class TunnelDigging : public ::testing::Test, public TunnelGame {};

TEST_F(TunnelDigging, TheFourMenCellsTunnelIsDugRollByRollWithTheCreepersHelp) {
    enterUnwatched("cell1");
    give({{"nailCutter", 1}, {"wrench", 1}, {"petCreeper", 1}});
    data().petsAllowed = true;
    rest();
    chooseTunnel("storeRoom");
    ASSERT_TRUE(game.rollDiceGrp);
    EXPECT_EQ(game.rollDiceGrp->digTunnel, "cell1ToStoreRoom");
    ASSERT_TRUE(game.itemRequiredGrp && game.itemRequiredGrp->energyText);
    EXPECT_EQ(barCommands(game), kDigRow);
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "tunnel";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(harness.screenshot(out / "digging_panel.png"));

    // Two rolls: each adds its total, takes 20 energy and an hour.
    int before = 0;
    for (int roll = 1; roll <= 2; ++roll) {
        dig();
        EXPECT_GT(progress("cell1ToStoreRoom"), before);
        EXPECT_EQ(progress("cell1ToStoreRoom"), static_cast<int>(game.rollDiceGrp->myRollNum));
        EXPECT_EQ(data().stats[2], 100 - 20 * roll);
        EXPECT_EQ(hoursPassed, roll);
        before = progress("cell1ToStoreRoom");
    }
    ASSERT_LT(before, 150 - 60);

    // The creeper blasts 60 units at once; the panel shows its price.
    ASSERT_TRUE(tapBarButton(harness, game, "petCreeper"));
    harness.frames();
    EXPECT_EQ(progress("cell1ToStoreRoom"), before + 60);
    EXPECT_DOUBLE_EQ(game.rollDiceGrp->rollBar->currentNum, before + 60);
    EXPECT_EQ(hoursPassed, 3);
    ASSERT_TRUE(panelOpen());
    EXPECT_TRUE(panelSays(game.texts.text("actions", "petCreeper")));
    closePanel();
    EXPECT_EQ(data().stats, (OneList<int>{100, 60 - 45, 100 - 70}));
    EXPECT_TRUE(checkPets(game, "petCreeper", true));  // the pet stays
    EXPECT_EQ(barCommands(game), kDigRow);

    // Dig on, a night's rest between presses, until the tunnel is through.
    for (int roll = 0; roll < 40 && !panelOpen(); ++roll) {
        rest();
        dig();
    }
    ASSERT_TRUE(panelOpen());
    EXPECT_GE(progress("cell1ToStoreRoom"), 150);
    EXPECT_TRUE(panelSays(tunnelText(7)));
    closePanel();
    EXPECT_EQ(barCommands(game), Row{"back"});
    press("back");
    harness.ms(800);
    EXPECT_FALSE(game.rollDiceGrp);
    EXPECT_EQ(barCommands(game), (Row{"trainSkills", "diy", "sleep", "storeRoom", "crafting"}));

}

TEST_F(TunnelDigging, ADigNeedsEveryToolAndTwentyEnergyBeforeItRolls) {
    struct Case {
        std::vector<std::pair<std::string, int>> items;
        int energy;
        std::vector<NotEnoughKind> banners;
        bool rolls;
    };
    const std::vector<Case> cases = {
        {{{"chemical", 4}}, 100, {NotEnoughKind::items}, false},
        {{{"chemical", 4}}, 19, {NotEnoughKind::items, NotEnoughKind::energy}, false},
        {{{"chemical", 5}}, 19, {NotEnoughKind::energy}, false},
        {{{"chemical", 5}}, 20, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        startNewGame(game, kPlainPrisoner);
        quiet();
        hoursPassed = 0;
        give(c.items);
        enterUnwatched("bg_sickBay");
        data().stats[2] = c.energy;
        chooseTunnel("executionRoom");
        ASSERT_TRUE(game.rollDiceGrp);
        banners.clear();
        dig();
        EXPECT_EQ(banners, c.banners);
        if (!c.rolls) {
            EXPECT_EQ(hoursPassed, 0);
            EXPECT_EQ(data().stats[2], c.energy);
            EXPECT_EQ(barCommands(game), kDigRow);  // the panel stays for another try
            continue;
        }
        // Any total finishes a tunnel of length 1; the energy line turns red.
        EXPECT_EQ(data().stats[2], 0);
        EXPECT_EQ(game.itemRequiredGrp->energyText->fill, (platform::Color{1, 0, 0, 1}));
        ASSERT_TRUE(panelOpen());
        EXPECT_EQ(progress("executionRoomToSickBay"), static_cast<int>(game.rollDiceGrp->myRollNum));
        EXPECT_EQ(hoursPassed, 1);
        EXPECT_EQ(checkInventoryCount(game, "chemical", 0, true), 5);  // tools are not used up
    }
}

TEST_F(TunnelDigging, ACreeperBlastFinishingATunnelShowsTwoPanelsThenBack) {
    enterUnwatched("bg_solitary");
    give({{"petCreeper", 1}});
    data().petsAllowed = true;
    rest();
    chooseTunnel("storeRoom");
    ASSERT_TRUE(game.rollDiceGrp);
    // Neither tools nor energy are asked of the creeper.
    ASSERT_TRUE(tapBarButton(harness, game, "petCreeper"));
    harness.frames();
    EXPECT_EQ(progress("solitaryToStoreRoom"), 60);
    ASSERT_TRUE(panelOpen());
    EXPECT_TRUE(panelSays(game.texts.text("actions", "petCreeper")));
    closePanel();
    EXPECT_EQ(game.rollDiceGrp->barStatus_t->text, game.texts.text("rollDice", "complete"));
    ASSERT_TRUE(panelOpen());
    EXPECT_TRUE(panelSays(tunnelText(1)));
    closePanel();
    EXPECT_EQ(barCommands(game), Row{"back"});

    // The finished tunnel only says so, with a way back to the choice.
    press("back");
    harness.ms(800);
    chooseTunnel("storeRoom");
    EXPECT_FALSE(game.rollDiceGrp);
    EXPECT_NE(descriptionText().find(tunnelText(1)), std::string::npos) << descriptionText();
    EXPECT_EQ(barCommands(game), Row{"digTunnel"});
    press("digTunnel");
    EXPECT_EQ(barCommands(game), (Row{"back", "storeRoom"}));
}

TEST_F(TunnelDigging, WithoutTheCreeperOrWhenPetsAreBannedOnlyTheBannerComes) {
    for (const bool owned : {false, true}) {
        startNewGame(game, kPlainPrisoner);
        quiet();
        if (owned) give({{"petCreeper", 1}});
        data().petsAllowed = !owned ? std::optional<bool>(true) : std::nullopt;
        enterUnwatched("cell2");
        chooseTunnel("toiletRoof");
        banners.clear();
        ASSERT_TRUE(tapBarButton(harness, game, "petCreeper"));
        harness.ms(300);
        EXPECT_EQ(banners, std::vector<NotEnoughKind>{NotEnoughKind::pets});
        EXPECT_FALSE(panelOpen());
        EXPECT_EQ(progress("cell2ToToiletRoof"), 0);
    }
}

TEST_F(TunnelDigging, ABlastThatLeavesTheTunnelUnfinishedWhenTheHourIsUpOffersOnlyLeaving) {
    enterUnwatched("cell3");
    give({{"petCreeper", 1}});
    data().petsAllowed = true;
    rest();
    chooseTunnel("roofTop");
    ASSERT_TRUE(tapBarButton(harness, game, "petCreeper"));
    harness.frames();
    game.sceneGrp.checkChangeScene = true;  // the hour the blast took was the last here
    closePanel();
    EXPECT_EQ(progress("cell3ToRoofTop"), 60);
    EXPECT_EQ(barCommands(game), Row{"leaveScene"});
}

}  // namespace
}  // namespace game::test
