// The persuasion roll as it looks in English and French: the player's own
// panel against the attacker's total, and the finished roll.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/shell/storage.h"
#include "support/people_fixture.h"

namespace game::test {
namespace {

// Plays one bully contest per language and takes a screenshot at the player's own panel and
// another after the finished roll. The test parameter reaches the harness as the stored language
// document, and the test body uses it again to name the images, so the languages do not overwrite
// each other's files.
class PersuasionScreens : public PeopleTest, public ::testing::WithParamInterface<const char*> {
protected:
    PersuasionScreens()
        : PeopleTest(HarnessOptions{.seed = 3, .documents = {{kLanguageFile, "\"" + std::string(GetParam()) + "\""}}}) {}
};

TEST_P(PersuasionScreens, ThePlayersRollAgainstTheAttackersTotal) {
    const std::string language = GetParam();
    EXPECT_EQ(game.texts.language(), language);
    goTo("bg_outdoor6");
    setStats(8);
    const CharFigurePtr attacker = firstInmate();
    ASSERT_TRUE(attacker);
    SceneGrp& scene = game.sceneGrp;
    // 60 lies above the 50 at which a bully lets the contest open, so the press below leads to the
    // roll and not to a refusal.
    data().relationPrisoner[attacker->charNum] = 60;
    attacker->charSkillArray = std::vector<std::string>{"bully", "persuade"};
    scene.currentEvent = "bully";
    scene.bullyChar = attacker;
    select(attacker);
    attacker->lockChar = true;
    press("persuade", 1500);
    press("spin", 4000);
    press("fightOn", 1500);
    const auto out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "persuasion";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(harness.screenshot(out / (language + "_player_turn.png")));
    press("persuade", 3000);
    EXPECT_TRUE(harness.screenshot(out / (language + "_rolled.png")));
    const Row after = barCommands(game);
    ASSERT_EQ(after.size(), 1u);
    // The winner is left open with stats of 8; what matters is that the finished roll offers
    // exactly one way on.
    EXPECT_TRUE(after[0] == "persuadeSuccess" || after[0] == "persuadeFailed") << after[0];
}

INSTANTIATE_TEST_SUITE_P(Languages, PersuasionScreens, ::testing::Values("en", "fr"));

}  // namespace
}  // namespace game::test
