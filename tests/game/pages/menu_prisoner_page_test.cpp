/*
 * Drives a prisoner's page as a player meets it from the main menu, first its contents and then
 * the choices it leads to. The contents are compared with the roster's templates, on figures
 * created directly. The selection tests instead start the menu, open the prisoner choice, tap a
 * figure and follow the page's closing back to the scene. There the outcome shows in the shared
 * scene state: the selected figure, whether figures can be clicked, and the bar's commands and
 * notice. Each step waits for its slide to finish, because taps are blocked while a page is
 * moving.
 */
#include <gtest/gtest.h>

#include "game/pages/menu_prisoner_page.h"
#include "game/pages/page_frame.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "game/stage/create_char.h"
#include "game/stage/main_menu.h"
#include "platform/image.h"
#include "support/menu_fixture.h"
#include "support/page_support.h"

namespace game::test {
namespace {

class PrisonerPage : public MenuTest {
protected:
    // A failed assertion here leaves only the helper, so the test goes on and fails again at its
    // next step.
    void openSelection() {
        ASSERT_TRUE(tapGuard(kNewGameGuard));
        harness->ms(kPageArrivesMs);
    }
    void openPageOf(const CharFigurePtr& figure) {
        ASSERT_TRUE(harness->tapReachable(figure));
        settle(*harness);
        ASSERT_TRUE(game().skillPageGrp);
    }
    bool pageHasPicture(const std::string& name) {
        bool found = false;
        // The lambda calls itself, so it needs a named `std::function` that it can capture by
        // reference.
        std::function<void(const platform::Node&)> visit = [&](const platform::Node& node) {
            // `|=` keeps an earlier match when later images differ. The name must match in full,
            // including the language folder.
            if (const auto* image = dynamic_cast<const platform::Image*>(&node)) found |= image->name == name;
            if (const auto* group = dynamic_cast<const platform::Group*>(&node))
                for (const auto& child : group->children()) visit(*child);
        };
        visit(*game().skillPageGrp);
        return found;
    }
    // Prisoners are numbered from 1, so 0 is free to mean that none matches, and callers must
    // check for it before using the number.
    int firstPrisoner(const std::function<bool(const CharTemplate&)>& test) {
        const auto& prisoners = game().roster.allPrisoners;
        for (int n = 1; n <= prisoners.size(); ++n)
            if (test(prisoners[n])) return n;
        return 0;
    }
};

TEST_F(PrisonerPage, ThePageReadsThePrisonersTemplate) {
    start();
    // Prisoners are picked by what their template holds rather than by fixed numbers, so the test
    // stands when the roster is reordered. Death row is kept out of the two trait kinds so that
    // they also cover the ordinary days line.
    const std::vector<std::pair<std::string, std::function<bool(const CharTemplate&)>>> kinds = {
        {"death row", [](const CharTemplate& p) { return p.charInfos.deathRow; }},
        {"no personal goal", [](const CharTemplate& p) { return !p.personalQuest; }},
        {"a trait", [](const CharTemplate& p) { return !p.traits.empty() && !p.charInfos.deathRow; }},
        {"no trait", [](const CharTemplate& p) { return p.traits.empty() && !p.charInfos.deathRow; }},
    };
    for (const auto& [kind, test] : kinds) {
        SCOPED_TRACE(kind);
        const int number = firstPrisoner(test);
        ASSERT_NE(number, 0);
        const CharTemplate& prisoner = game().roster.prisoner(number);
        const CharFigurePtr figure = createChar(game(), CharWho::inmate(number), {.x = 160, .y = 330});
        createMenuPrisonerPage(game(), *figure);
        settle(*harness);
        EXPECT_TRUE(pageShows(game(), prisoner.charStats.name));
        const std::string days = std::to_string(prisoner.charInfos.daysToRelease);
        // On death row the days are put into a sentence at its placeholder; otherwise the number
        // comes first, followed by a space and the word from the texts.
        if (prisoner.charInfos.deathRow)
            EXPECT_TRUE(pageShows(game(), fill(game().texts.text("stats", "death2"), placeholder::kNumber, days)));
        else
            EXPECT_TRUE(pageShows(game(), days + " " + game().texts.text("stats", "days")));
        const std::vector<std::string> texts = pageTexts(game());
        std::string joined;
        for (const std::string& text : texts) joined += text;
        // A missing goal and a goal with an empty description both fall back to the "noGoal" text.
        // The pointer is tested first, so the description is never read without a goal.
        const std::string goal = prisoner.personalQuest && !prisoner.personalQuest->description.empty()
                                     ? prisoner.personalQuest->description
                                     : game().texts.text("stats", "noGoal");
        // Only the first 12 characters are looked for, since a long goal may be spread over
        // several text nodes and the pieces are joined without spaces.
        EXPECT_NE(joined.find(goal.substr(0, 12)), std::string::npos) << goal;
        EXPECT_EQ(pageHasPicture("en/t_finalPage_trait.png"), !prisoner.traits.empty());
        ASSERT_TRUE(closeSkillPage_f(game(), nullptr));
        settle(*harness);
        // The figure was created for this kind alone, so it is taken away before the next one is
        // placed at the same spot.
        figure->removeSelf();
    }
}

TEST_F(PrisonerPage, SelectingLeavesYesAndNoAndNoRefusesUntilYesStartsTheGame) {
    start();
    openSelection();
    const CharFigurePtr first = scene().menu->newGameCharArray.front();
    openPageOf(first);
    ASSERT_TRUE(harness->tapButton("select"));
    EXPECT_FALSE(harness->tapButton("select")) << "the closing slide's blocker takes a second tap";
    settle(*harness);
    EXPECT_FALSE(game().skillPageGrp);
    EXPECT_EQ(barCommands(game()), (std::vector<std::string>{"yes", "no"}));
    EXPECT_EQ(bubbleLine(game()), game().texts.text("selectPrisoner", 8));
    EXPECT_EQ(scene().currentSelectedChar, first);
    // While the yes or no question stands, other figures cannot be tapped; "no" makes them
    // clickable again.
    EXPECT_FALSE(scene().allCharClickable);

    ASSERT_TRUE(harness->tapButton("no"));
    std::vector<std::string> refusals;
    // Any of the five texts from 9 to 13 may be the answer to "no", so the test accepts whichever
    // is shown.
    for (int n = 9; n <= 13; ++n) refusals.push_back(game().texts.text("selectPrisoner", n));
    EXPECT_NE(std::ranges::find(refusals, bubbleLine(game())), refusals.end());
    EXPECT_EQ(barNotice(game()), game().texts.text("notice", "choosePrisoner"));
    EXPECT_TRUE(scene().allCharClickable);

    const CharFigurePtr other = scene().menu->newGameCharArray.back();
    harness->ms(600);
    openPageOf(other);
    ASSERT_TRUE(harness->tapButton("select"));
    settle(*harness);
    ASSERT_TRUE(harness->tapButton("yes"));
    // The first figure was refused, so the new game must start with the last one and keep nothing
    // of the earlier choice.
    EXPECT_EQ(game().data.charInfos.head, other->charNum) << "a new game with the one picked last";
    EXPECT_EQ(scene().whichScene, "bg_outdoor6");
}

TEST_F(PrisonerPage, ALockedGroupShowsWhatUnlocksItAndNoSelectButton) {
    start();
    openSelection();
    ASSERT_TRUE(tapArrow(scene().b_walk_right));
    harness->ms(kPageArrivesMs);
    openPageOf(scene().menu->newGameCharArray.front());
    std::string joined;
    for (const std::string& text : pageTexts(game())) joined += text;
    // The number 1 is filled into the unlocking text before its first 16 characters are searched
    // for in the page.
    const std::string locked = fill(game().texts.text("selectPrisoner", 4), placeholder::kNumber, 1);
    EXPECT_NE(joined.find(locked.substr(0, 16)), std::string::npos) << joined;
    EXPECT_FALSE(harness->tapButton("select"));

    tapNode(*harness, *game().skillPageGrp->b_no);  // closed without selecting: nothing changes
    settle(*harness);
    EXPECT_EQ(barNotice(game()), fill(game().texts.text("notice", "needGoal"), placeholder::kNumber, 1));
    EXPECT_TRUE(scene().allCharClickable);
    EXPECT_FALSE(scene().currentSelectedChar);
}

}  // namespace
}  // namespace game::test
