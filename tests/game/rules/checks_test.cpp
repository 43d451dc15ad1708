/*
 * Exercises the rule checks for money, energy, skills, pets, items and traits, and the calls that
 * change the inventory and the pets owned. The tests run on a character set up with known numbers
 * and on a built bottom bar, because a failing check reports through that bar's banner as well as
 * through its return value. The parameterized tables run one body over many rows, first for the
 * quiet argument and then for inventory changes. The gang tests build on the same fixture with
 * rosters whose skills are fixed, so that one added inmate or title decides the answer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/bar/bottom_bar.h"
#include "game/rules/logic/checks.h"
#include "game/rules/rules_hooks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/rules/logic/setup_character.h"
#include "platform/image.h"
#include "support/record_fixture.h"

namespace game::test {
namespace {

// Order matters in the constructor: the character is set up first, then the bar, and stats[2] is
// written last so that the energy of 10 is the value the checks see.
class ChecksTest : public RecordTest {
protected:
    ChecksTest() {
        setupCharacter(game, 9);  // 30 money, skill "social" only, no pets
        createBtmNavGrp(game);
        game.data.stats[2] = 10;
    }

    // The text picture of the banner showing, or "" when none shows.
    std::string banner() const {
        // A banner is told apart by the name of its picture, so a wrong banner fails a test just
        // as a missing one does. With no group showing, the text is never dereferenced.
        const auto& shown = game.btmNavGrp.notEnoughGrp;
        return shown ? shown->myText->name : "";
    }
};

// One row of the quiet table. The check takes the game by reference, so it may also prepare state
// before it asks, as petAsItem does.
struct QuietCase {
    const char* name;
    std::function<bool(Game&, Quiet)> check;  // fails in the fixture's game
    Quiet quiet;
    const char* banner;  // "" for none
};

class QuietArgument : public ChecksTest, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietArgument, DecidesWhetherAFailingCheckShowsItsBanner) {
    // The fixture is built anew for each row, so a banner left by one row can't satisfy the next.
    const QuietCase& c = GetParam();
    EXPECT_FALSE(c.check(game, c.quiet));
    // The table holds bare file names, and the expected name gets the "en/" folder in front. An
    // empty C string has a zero first character, which selects the no-banner case.
    EXPECT_EQ(banner(), c.banner[0] ? std::string("en/") + c.banner : "");
}

// Each of these asks for more than the fixture holds: 50 of 30 money, 80 of 10 energy, a skill he
// lacks, a pet not owned and soap not carried.
const auto money = [](Game& g, Quiet q) { return checkMoney(g, 50, q); };
const auto energy = [](Game& g, Quiet q) { return checkEnergy(g, 80, q); };
const auto skill = [](Game& g, Quiet q) { return checkSkill(g, "chess", q); };
const auto pets = [](Game& g, Quiet q) { return checkPets(g, "petRat", q); };
const auto items = [](Game& g, Quiet q) { return checkInventory(g, "soap", 1, q); };
// The count check answers a number, so it is turned into a bool: with no soap it answers 0, and 0
// > 0 is the failure the table expects.
const auto itemCount = [](Game& g, Quiet q) { return checkInventoryCount(g, "soap", 1, q) > 0; };
// Asks for a pet through the inventory check. Its rows expect the pets banner, not the items one,
// which shows that a pet's name is judged by the pet rules.
const auto petAsItem = [](Game& g, Quiet q) {
    addPets(g, "petRat");  // owned, but pets are not allowed yet
    return checkInventory(g, "petRat", 1, q);
};

// The argument has three states, and the checks disagree on an explicit false. Absent shows the
// banner and true hides it throughout, but false hides it for money, energy and skill while it
// still shows it for pets and items. Folding absent and false into one would break one of the two
// groups.
INSTANTIATE_TEST_SUITE_P(
    Checks, QuietArgument,
    ::testing::Values(QuietCase{"moneyAbsent", money, std::nullopt, "t_notEnoughMoney.png"},
                      QuietCase{"moneyFalse", money, false, ""},
                      QuietCase{"moneyTrue", money, true, ""},
                      QuietCase{"energyAbsent", energy, std::nullopt, "t_notEnoughEnergy.png"},
                      QuietCase{"energyFalse", energy, false, ""},
                      QuietCase{"energyTrue", energy, true, ""},
                      QuietCase{"skillAbsent", skill, std::nullopt, "t_notEnoughSkill.png"},
                      QuietCase{"skillFalse", skill, false, ""},
                      QuietCase{"skillTrue", skill, true, ""},
                      QuietCase{"petsAbsent", pets, std::nullopt, "t_notEnoughPets.png"},
                      QuietCase{"petsFalse", pets, false, "t_notEnoughPets.png"},
                      QuietCase{"petsTrue", pets, true, ""},
                      QuietCase{"itemsAbsent", items, std::nullopt, "t_notEnoughItems.png"},
                      QuietCase{"itemsFalse", items, false, "t_notEnoughItems.png"},
                      QuietCase{"itemsTrue", items, true, ""},
                      QuietCase{"itemCountAbsent", itemCount, std::nullopt, "t_notEnoughItems.png"},
                      QuietCase{"itemCountTrue", itemCount, true, ""},
                      QuietCase{"petAsItemFalse", petAsItem, false, "t_notEnoughPets.png"},
                      QuietCase{"petAsItemTrue", petAsItem, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChecksTest, AFailedCheckBeforeTheBarIsBuiltShowsNoBanner) {
    // With the hook empty, a failing check has nothing to call. It must still answer false and
    // must not fail on the missing hook.
    rulesHooks(game).showNotEnough.install(nullptr);  // as before the bar is built
    EXPECT_FALSE(checkMoney(game, 50, std::nullopt));
    EXPECT_FALSE(checkInventory(game, "soap", 1, std::nullopt));
    EXPECT_EQ(banner(), "");
}

TEST_F(ChecksTest, PassingChecksShowNothing) {
    // The amounts asked for equal what is held (30 money, 80 energy, 2 soap), so the test pins the
    // edge: having exactly enough passes.
    game.data.stats[2] = 80;
    addInventory(game, "soap", 2);
    EXPECT_TRUE(checkMoney(game, 30));
    EXPECT_TRUE(checkEnergy(game, 80));
    EXPECT_TRUE(checkSkill(game, "social"));
    EXPECT_TRUE(checkInventory(game, "soap", 2));
    EXPECT_EQ(banner(), "");
}

TEST_F(ChecksTest, EnergyIsNeverShortDuringAnEscape) {
    // Energy stays at 10 here, so the request for 80 passes on account of the flag alone.
    game.table.escapingNow = true;
    EXPECT_TRUE(checkEnergy(game, 80));
    EXPECT_EQ(banner(), "");
}

TEST_F(ChecksTest, InventoryCountAnswersTheNumberCarried) {
    // The needed amount doesn't change the count that comes back: 3 soap are reported for a need
    // of 0 and for a need of 5. The yes-or-no check does compare, so 5 fails and 3 passes.
    EXPECT_EQ(checkInventoryCount(game, "soap", 0, true), 0);
    addInventory(game, "soap", 3);
    EXPECT_EQ(checkInventoryCount(game, "soap", 0, true), 3);
    EXPECT_EQ(checkInventoryCount(game, "soap", 5, true), 3);
    EXPECT_FALSE(checkInventory(game, "soap", 5, true));
    EXPECT_TRUE(checkInventory(game, "soap", 3, true));
    EXPECT_EQ(banner(), "");
}

// Owning and being allowed are separate conditions. The fourth argument of checkPets, when true,
// lifts the allowance but not the ownership, so petBunny still fails. Once pets are allowed, an
// owned pet counts as one item in the inventory checks.
TEST_F(ChecksTest, PetsMustBeOwnedAndAllowed) {
    addPets(game, "petRat");
    EXPECT_FALSE(checkInventory(game, "petRat", 1, true));
    EXPECT_FALSE(checkPets(game, "petRat", true));
    EXPECT_TRUE(checkPets(game, "petRat", true, true));
    EXPECT_FALSE(checkPets(game, "petRat", true, false)) << "only a set flag ignores the allowance";
    EXPECT_FALSE(checkPets(game, "petBunny", true, true));
    game.data.petsAllowed = true;
    EXPECT_TRUE(checkInventory(game, "petRat", 1, true));
    EXPECT_EQ(checkInventoryCount(game, "petRat", 0, true), 1);
}

// Both lists are written out in full, so a row compares order and untouched items as well as the
// changed count.
struct InventoryChange {
    const char* name;
    OneList<InventoryRow> before;
    const char* item;
    int delta;
    OneList<InventoryRow> after;
};

class AddInventory : public ChecksTest, public ::testing::WithParamInterface<InventoryChange> {};

TEST_P(AddInventory, ChangesCountsWithoutEverGoingBelowOne) {
    const InventoryChange& c = GetParam();
    // Replaces the items the character starts with, so the expected list holds nothing but the
    // row's own data.
    game.data.inventory = c.before;
    addInventory(game, c.item, c.delta);
    EXPECT_EQ(game.data.inventory, c.after);
    // None of the items in the table is a pet, so a change to the inventory must leave the pets
    // alone.
    EXPECT_TRUE(game.data.pets.empty());
}

// A count that falls to zero or below loses its row: 2 - 5 removes the apples, while 4 - 3 leaves
// 1. A zero or negative change to an item not carried adds no row. The coin rows sit at the ends
// of the int range, where a plain sum such as 2147483647 + 1 would overflow; gains stop at
// kCountLimit instead. The lowest int is written as -2147483647 - 1 because 2147483648 doesn't fit
// an int.
INSTANTIATE_TEST_SUITE_P(
    Changes, AddInventory,
    ::testing::Values(
        InventoryChange{"lastOneTaken", {{"apple", 1}, {"soap", 2}}, "apple", -1, {{"soap", 2}}},
        InventoryChange{"takingWhatIsNotCarried", {{"soap", 2}}, "apple", -1, {{"soap", 2}}},
        InventoryChange{"zeroOfWhatIsNotCarried", {{"soap", 2}}, "apple", 0, {{"soap", 2}}},
        InventoryChange{"takingMoreThanCarried", {{"apple", 2}, {"soap", 2}}, "apple", -5, {{"soap", 2}}},
        InventoryChange{"newItemGoesLast", {{"soap", 2}}, "apple", 2, {{"soap", 2}, {"apple", 2}}},
        InventoryChange{"moreOfACarriedItem", {{"apple", 1}, {"soap", 2}}, "apple", 3, {{"apple", 4}, {"soap", 2}}},
        InventoryChange{"someTaken", {{"apple", 4}}, "apple", -3, {{"apple", 1}}},
        InventoryChange{"oneMoreAtTheTopOfTheRange", {{"coin", 2147483647}}, "coin", 1, {{"coin", kCountLimit}}},
        InventoryChange{"aGainAtTheBound", {{"coin", kCountLimit}}, "coin", 2147483647, {{"coin", kCountLimit}}},
        InventoryChange{"aLossFromTheBottom", {{"coin", 1}}, "coin", -2147483647 - 1, {}},
        InventoryChange{"aNewRowAboveTheBound", {}, "coin", 2147483647, {{"coin", kCountLimit}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Amounts mean nothing for a pet: gains of 1 and 3 and a second addPets still leave one entry, and
// -1 removes none. The inventory keeps the starting apple and candy, so no pet row slipped in
// there.
TEST_F(ChecksTest, APetIsAddedOnceAndNeverTakenByAnInventoryChange) {
    addInventory(game, "petLizzard", 1);
    addInventory(game, "petLizzard", 3);
    addInventory(game, "petLizzard", -1);
    addPets(game, "petLizzard");
    EXPECT_EQ(game.data.pets, (OneList<std::string>{"petLizzard"}));
    EXPECT_EQ(game.data.inventory, (OneList<InventoryRow>{{"apple", 1}, {"candy", 1}}));
}

// Roster numbers of inmates present that have the skill "chess" in their
// templates, by gang.
class GangSkills : public ChecksTest {
protected:
    GangSkills() {
        // Overwrites every template first, so that chess can come from nobody but 40 and 41.
        // Otherwise a gang member who already had it could make a check pass for the wrong reason.
        for (auto& prisoner : game.roster.allPrisoners) prisoner.charInfos.skills = {"social"};
        game.roster.allPrisoners[40].charInfos.skills = {"chess"};
        game.roster.allPrisoners[41].charInfos.skills = {"chess"};
        game.data.sortPpl["goldCoin"] = {30, 31};
        game.data.sortPpl["heartBreakers"] = {32, 33};
        game.data.charInfos.gang = "goldCoin";
        // Rank 1 is the leader, the rank at which the gang's skills count as his.
        game.data.gangRank = 1;
    }
};

TEST_F(GangSkills, ALeaderCommandsTheSkillsOfHisGangPresent) {
    // Members 30 and 31 know nothing but "social", so chess fails until 40 joins the list.
    EXPECT_FALSE(checkSkill(game, "chess", true));
    game.data.sortPpl["goldCoin"].push_back(40);
    EXPECT_TRUE(checkSkill(game, "chess", true));
    game.data.gangRank = 2;  // a captain counts his own skills only
    EXPECT_FALSE(checkSkill(game, "chess", true));
}

TEST_F(GangSkills, DuringTheParoleHearingALeaderHasOnlyHisOwnSkills) {
    game.data.sortPpl["goldCoin"].push_back(40);
    // Member 40 stays in the gang throughout. The event name alone shuts the gang's skills out and
    // lets them back in.
    game.sceneGrp.currentEvent = "parole";
    EXPECT_FALSE(checkSkill(game, "chess", true));
    EXPECT_TRUE(checkSkill(game, "social", true));
    game.sceneGrp.currentEvent = "gangTable";
    EXPECT_TRUE(checkSkill(game, "chess", true));
}

TEST_F(GangSkills, ALeaderCommandsTheGangsHeTookOver) {
    // Inmate 41 is present in the other gang from the start, so what changes the answer is the
    // title: number 3 opens heartBreakers, while number 2 stands for goldCoin.
    game.data.sortPpl["heartBreakers"].push_back(41);
    EXPECT_FALSE(checkSkill(game, "chess", true));
    game.data.titles.push_back("titles_takeOver2");  // his own gang: adds nothing
    EXPECT_FALSE(checkSkill(game, "chess", true));
    game.data.titles.push_back("titles_takeOver3");
    EXPECT_TRUE(checkSkill(game, "chess", true));
}

// Member 40 would satisfy the check outside an escape, and here he doesn't. The team's 41 does,
// although he belongs to no gang list. His template has no "social", so that last answer comes
// from the player himself, who still counts beside his team.
TEST_F(GangSkills, DuringAnEscapeOnlyTheTeamCounts) {
    game.data.sortPpl["goldCoin"].push_back(40);
    game.table.escapingNow = true;
    EXPECT_FALSE(checkSkill(game, "chess", true));
    game.data.escapeTeam = {41};
    EXPECT_TRUE(checkSkill(game, "chess", true));
    EXPECT_TRUE(checkSkill(game, "social", true));
}

// The last argument adds the escape team to the search. Inmate 50 then supplies "rich" and
// "kitchen", a trait and a job, but his "medicalCondition" is not taken over: that one must be
// among the player's own traits.
TEST_F(ChecksTest, TraitsCountSkillsTraitsAndJobAndTheTeamOnRequest) {
    game.roster.allPrisoners[50].traits = {"medicalCondition", "rich"};
    game.roster.allPrisoners[50].job = "kitchen";
    game.data.escapeTeam = {50};
    EXPECT_TRUE(checkTraits(game, "social"));
    EXPECT_TRUE(checkTraits(game, "toilet"));
    EXPECT_FALSE(checkTraits(game, "rich"));
    EXPECT_TRUE(checkTraits(game, "rich", true));
    EXPECT_TRUE(checkTraits(game, "kitchen", true));
    EXPECT_FALSE(checkTraits(game, "medicalCondition", true));
    game.data.traits.push_back("medicalCondition");
    EXPECT_TRUE(checkTraits(game, "medicalCondition"));
    EXPECT_EQ(banner(), "");
}

}  // namespace
}  // namespace game::test
