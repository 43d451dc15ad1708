// Another character's information page: whose relation it shows, his role,
// his skills as the player knows them and his first trait.
#include "game/interface/interface_hooks.h"
#include "game/pages/prisoner_info_page.h"

#include <gtest/gtest.h>

#include "game/figure/char_figure.h"
#include "game/interface/bars.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "support/new_game_fixture.h"
#include "support/page_pictures.h"
#include "support/page_support.h"

namespace game {
namespace {

using test::pageShows;
using test::settle;

class PrisonerInfoPage : public test::NewGameTest {
protected:
    // Replaces the fixture's figure and returns a reference to it, so a reference from an earlier
    // call must not be used after the next one. A guard's number is not looked up in the
    // prisoners' roster.
    CharFigure& subject(int number, bool guard, const std::string& bodySize = "") {
        figure = std::make_shared<CharFigure>();
        figure->charNum = number;
        figure->isGuard = guard;
        figure->bodySize = bodySize;
        figure->gang = guard ? "guards" : game.roster.prisoner(number).charInfos.gang;
        return *figure;
    }
    // Takes down a page left from an earlier call, so one test can open several in turn. The
    // blocker is removed separately and is reached through the page, so the pointer may be cleared
    // only after both removals.
    void open(CharFigure& who) {
        if (game.skillPageGrp) {
            game.skillPageGrp->removeSelf();
            game.skillPageGrp->blocker->removeSelf();
            game.skillPageGrp = nullptr;
        }
        createPrisonerInfoPage(game, who);
        settle(harness);
    }
    // Reads the page's first bar. The cast is unchecked, so that entry has to be a StatBar, and a
    // page must be open.
    const StatBar& relationBar() const {
        return static_cast<const StatBar&>(*game.skillPageGrp->barArray.at(0).get());
    }
    // Searches the roster from number 1 upwards and returns the first prisoner who passes the
    // test. Prisoner numbers start at 1, so 0 means that nobody fits, and callers assert on that
    // before using the number.
    int prisonerWith(const std::function<bool(const CharTemplate&)>& test) const {
        for (int n = 1; n <= game.roster.allPrisoners.size(); ++n)
            if (test(game.roster.prisoner(n))) return n;
        return 0;
    }
    // Holds the figure beyond the call of subject, so the reference handed to the page stays valid
    // while the test goes on.
    std::shared_ptr<CharFigure> figure;
};

TEST_F(PrisonerInfoPage, AGuardShowsTheGuardsRelationAndHisRole) {
    // Guard 10 and prisoner 10 get different relations on purpose: a page reading the prisoners'
    // list by mistake would show -70 instead of 35.
    data().relationGuards[10] = 35;
    data().relationPrisoner[10] = -70;
    // Each case gives the guard's number, his body string and the key of the role text expected.
    // The plain body "g" has to come out as "guard", while "doctor" and "warden" are their own
    // keys.
    const std::pair<std::pair<int, const char*>, const char*> cases[] = {
        {{10, "doctor"}, "doctor"}, {{11, "warden"}, "warden"}, {{1, "g"}, "guard"}};
    for (const auto& [who, role] : cases) {
        open(subject(who.first, true, who.second));
        EXPECT_TRUE(pageShows(game, game.texts.text("stats", role))) << role;
        EXPECT_EQ(test::picturesNamed(*game.skillPageGrp, "gangSign_guards.png").size(), 1u);
    }
    // The loop ended on guard 1, whose relation is not set here, so guard 10 is opened again for
    // the bar.
    open(subject(10, true, "doctor"));
    EXPECT_EQ(relationBar().myText->text, "35/100");
}

TEST_F(PrisonerInfoPage, AnInmatesRoleRelationAndTrait) {
    const int leader = data().gangleader["mobsters"];
    ASSERT_GE(leader, 1);
    data().relationPrisoner[leader] = -40;
    open(subject(leader, false));
    EXPECT_TRUE(pageShows(game, game.texts.text("stats", "leader")));
    EXPECT_EQ(relationBar().myText->text, "-40/100");
    EXPECT_EQ(relationBar().myText->fill.r, 0.8);  // dark red below 0

    // One prisoner with neither gang nor traits serves for both checks: no role line, and the
    // layout without a trait row.
    const int gangless = prisonerWith([](const CharTemplate& t) { return t.charInfos.gang.empty() && t.traits.empty(); });
    ASSERT_GT(gangless, 0);
    open(subject(gangless, false));
    EXPECT_FALSE(pageShows(game, game.texts.text("stats", "member")));
    EXPECT_FALSE(pageShows(game, game.texts.text("stats", "leader")));
    EXPECT_TRUE(test::picturesNamed(*game.skillPageGrp, "prisonerPageInfo_trait.png").empty());
    // Remembered as the baseline for the same prisoner once he has traits.
    const double usualCloseY = game.skillPageGrp->b_no->y;

    const int withTraits = gangless;
    // Changes the roster entry in place and keeps the same prisoner, so the traits are the one
    // difference between the two pages.
    game.roster.allPrisoners[withTraits].traits = {"rich", "idol"};
    open(subject(withTraits, false));
    EXPECT_EQ(test::picturesNamed(*game.skillPageGrp, "prisonerPageInfo_trait.png").size(), 1u);
    const auto& traits = game.roster.prisoner(withTraits).traits;
    // The list counts from 1, so traits[1] is "rich", which is drawn, and traits[2] is "idol",
    // which must not appear.
    EXPECT_EQ(test::picturesNamed(*game.skillPageGrp, "b_all_" + traits[1] + ".png").size(), 1u);
    EXPECT_TRUE(test::picturesNamed(*game.skillPageGrp, "b_all_" + traits[2] + ".png").empty());
    // The trait row moves the close button: its y is 10 less than on the page without traits.
    EXPECT_EQ(game.skillPageGrp->b_no->y, usualCloseY - 10);
}

TEST_F(PrisonerInfoPage, SkillsGlowWhereThePlayerHasOrStudiesThem) {
    // Looks for a prisoner with at least three skills that have a number above 0 in the table. The
    // comparison adds 1 per such skill.
    const int teacher = prisonerWith([&](const CharTemplate& t) {
        int studiable = 0;
        for (const auto& s : t.charInfos.skills) studiable += game.table.skillNumber(s) > 0;
        return studiable >= 3;
    });
    ASSERT_GT(teacher, 0);
    const auto& skills = game.roster.prisoner(teacher).charInfos.skills;
    data().charInfos.skills = {skills[1]};
    data().skillProgressArray[game.table.skillNumber(skills[1])] = 4;  // studied as well: the mastered glow wins
    // An entry of 0 already counts as studying. With skills[1] owned and skills[2] begun, the page
    // must show exactly one picture of each glow.
    data().skillProgressArray[game.table.skillNumber(skills[2])] = 0;
    open(subject(teacher, false));
    EXPECT_EQ(test::picturesNamed(*game.skillPageGrp, "b_glow.png").size(), 1u);
    EXPECT_EQ(test::picturesNamed(*game.skillPageGrp, "b_glow2.png").size(), 1u);
}

TEST_F(PrisonerInfoPage, TheTopRelationPanelsTapOpensTheSelectedCharactersPage) {
    auto& who = subject(data().gangleader["goldCoin"], false);
    // The hook takes no figure and finds its subject through the scene's selected character, so
    // this has to be set before the call.
    game.sceneGrp.currentSelectedChar = figure;
    interfaceHooks(game).createPrisonerInfoPage(game);
    settle(harness);
    ASSERT_NE(game.skillPageGrp, nullptr);
    EXPECT_TRUE(pageShows(game, game.roster.prisoner(who.charNum).charStats.name));
    // The back key must close the page and also clear the pointer, which other code tests to see
    // whether a page is open.
    harness.back();
    settle(harness);
    EXPECT_EQ(game.skillPageGrp, nullptr);
}

}  // namespace
}  // namespace game
