/*
 * Makes figures through createChar and checks what they take from the roster or the running game,
 * how their pictures are chosen and layered, and what a tap on them does. The look is settled when
 * a figure is made, from the state of that moment: outfit, escape action, shower time and
 * location. The tests therefore set that state first and make a new figure for each change. The
 * tap tests read a log of calls, whose order matters, and the figure for which the button row was
 * last shown.
 */
#include <gtest/gtest.h>

#include "game/figure/char_figure.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/stage/char_look.h"
#include "stage_fixture.h"

namespace game::test {
namespace {

class Figures : public StageTest {
protected:
    // Building the scene makes logged calls of its own; the log is emptied so that a test sees
    // only what it causes itself.
    Figures() {
        build("bg_outdoor1");
        log = {};
    }

    // The first roster prisoner matching a test.
    template <typename Test>
    int prisonerWhere(Test test) {
        // Roster numbers start at 1 and the last one equals the size, so the loop includes it.
        for (int n = 1; n <= game.roster.allPrisoners.size(); ++n)
            if (test(game.roster.prisoner(n))) return n;
        // Marks the test as failed but does not stop it; the 1 returned is just a number that lets
        // it run on.
        ADD_FAILURE() << "no such prisoner";
        return 1;
    }

    CharFigurePtr make(CharWho who, CharPlacement at = {.x = 160, .y = 300}) { return createChar(game, who, at); }

    // Touches the screen 20 units above the figure's own point, through the runtime, so the touch
    // passes everything that could stop it. The two frames let it take effect before the test
    // looks.
    void tap(CharFigure& f) {
        runtime.tap(f.x, f.y - 20);
        runtime.runFrames(2);
    }
};

TEST_F(Figures, NumbersTheRosterDoesNotHoldMakeNoFigure) {
    // A refused number must also leave nothing behind in the scene's list of figures, hence the
    // count before and after.
    const std::size_t before = scene.allCharArray.size();
    for (const CharWho who : {CharWho::inmate(0), CharWho::inmate(kPrisonerCount + 1), CharWho::inmate(-3),
                              CharWho::staff(0), CharWho::staff(8), CharWho::staff(kStaffSlotCount + 1)})
        EXPECT_EQ(make(who), nullptr) << who.isStaff << " " << who.number;
    EXPECT_EQ(scene.allCharArray.size(), before);
}

TEST_F(Figures, StaffCarryTheirSlotAndTheGuardsSide) {
    auto guard = make(CharWho::staff(2));
    ASSERT_NE(guard, nullptr);
    EXPECT_TRUE(guard->isGuard);
    EXPECT_EQ(guard->prisonerOrGuard, "guards");
    EXPECT_EQ(guard->charNum, 2);
    EXPECT_EQ(guard->gang, "guards");
    // Staff share the gang number 0 and never lead; compare the inmate below, whose gang has the
    // number 1.
    EXPECT_EQ(guard->gangNum, 0);
    EXPECT_FALSE(guard->isLeader);
    EXPECT_EQ(guard->headNum, "g" + std::to_string(game.roster.guard(2).charInfos.head));
    EXPECT_EQ(guard->bodySize, "g");
    EXPECT_EQ(guard->body->name, "prisonChar_bodyg.png");
    EXPECT_EQ(make(CharWho::staff(staff::kParoleOfficer))->bodySize, "Lawyer2");
}

TEST_F(Figures, InmatesCarryTheirTemplateGangAndLeadership) {
    // Any member will do, as leadership is not in the template: it comes from
    // game.data.gangleader.
    const int member = prisonerWhere([](const CharTemplate& t) { return t.charInfos.gang == "mobsters"; });
    game.data.gangleader["mobsters"] = member;
    auto f = make(CharWho::inmate(member));
    EXPECT_EQ(f->charNum, member);
    EXPECT_EQ(f->prisonerOrGuard, "prisoner");
    EXPECT_EQ(f->gangNum, 1);
    EXPECT_TRUE(f->isLeader);
    EXPECT_EQ(f->name, game.roster.prisoner(member).charStats.name);
    EXPECT_EQ(f->head->name, "prisonChar_head" + std::to_string(member) + ".png");
    // Any other number takes the lead away. The first figure keeps its flag, so a new one is made
    // to see the change.
    game.data.gangleader["mobsters"] = member + 1;
    EXPECT_FALSE(make(CharWho::inmate(member))->isLeader);
}

TEST_F(Figures, ThePlayerIsDrawnFromTheRunningGame) {
    game.data.charStats.name = "Shorty";
    game.data.job = "laundry";
    auto player = make(CharWho::player());
    EXPECT_TRUE(player->isPlayer);
    // The player's number is the head chosen for the game; name, job and body also come from
    // game.data and not from the roster.
    EXPECT_EQ(player->charNum, game.data.charInfos.head);
    EXPECT_EQ(player->name, "Shorty");
    EXPECT_EQ(player->job, "laundry");
    EXPECT_EQ(player->bodySize, game.data.charInfos.bodySize);
}

TEST_F(Figures, EscapeTeamAndCellmatesGetTheirLines) {
    // A prisoner without a line in his template, so any line the figure has must come from the
    // team or the cell.
    const int mate = prisonerWhere([](const CharTemplate& t) { return t.myDialogue.empty(); });
    game.data.escapeTeam = {mate};
    auto teammate = make(CharWho::inmate(mate));
    EXPECT_TRUE(teammate->escapeTeam);
    EXPECT_EQ(teammate->myDialogueColor, "blue");
    EXPECT_FALSE(teammate->myDialogue.empty());
    game.data.escapeTeam = {};
    game.data.myCellType = "cell1";
    game.data.cellMate1 = {mate};
    auto cellmate = make(CharWho::inmate(mate));
    EXPECT_FALSE(cellmate->myDialogue.empty());
    EXPECT_EQ(cellmate->myDialogueColor, "");
    // The mate is still in cellMate1, but that list counts only while the player's cell is cell1,
    // so he is silent again.
    game.data.myCellType = "cell2";
    EXPECT_TRUE(make(CharWho::inmate(mate))->myDialogue.empty());
}

// escapeAction and changeCloth are the two ways to ask for an outfit; changeCloth is also a
// result, since making a figure may write it.
struct OutfitCase {
    const char* escapeAction;
    const char* changeCloth;
    std::string bodyKind;  // "*" stands for the template's kind
    const char* clothAfter;
};

TEST_F(Figures, OutfitsDressEveryInmateAndThePlayer) {
    const OutfitCase cases[] = {
        {"", "", "*", ""},           {"dress", "", "girl", "girl"},   {"", "girl", "girl", "girl"},
        {"shirt", "", "Lawyer*", "lawyer"}, {"", "lawyer", "Lawyer*", "lawyer"}, {"donuts", "", "g", "guard"},
        {"idCard", "", "g", "guard"}, {"", "guard", "g", "guard"},   {"", "rainCoat", "*", "rainCoat"},
    };
    const int n = prisonerWhere([](const CharTemplate& t) { return t.charInfos.bodySize == "2"; });
    for (const OutfitCase& c : cases) {
        // Both are set in each round, because the figure made in the round before may have left
        // its outfit in changeCloth.
        scene.escapeAction = c.escapeAction;
        game.table.changeCloth = c.changeCloth;
        std::string expected = c.bodyKind;
        // The star takes the template's kind, here 2: "*" becomes "2" and "Lawyer*" becomes
        // "Lawyer2", while "girl" and "g" stay as they are.
        if (const auto star = expected.find('*'); star != std::string::npos) expected.replace(star, 1, "2");
        EXPECT_EQ(make(CharWho::inmate(n))->bodySize, expected) << c.escapeAction << c.changeCloth;
        // An escape action turns into the outfit it stands for: "dress" leaves "girl" here,
        // "shirt" leaves "lawyer", and "donuts" and "idCard" both leave "guard".
        EXPECT_EQ(game.table.changeCloth, c.clothAfter);
        EXPECT_EQ(make(CharWho::staff(1))->bodySize, "g");  // staff keep their own
    }
    game.table.changeCloth = "girl";
    EXPECT_EQ(make(CharWho::player())->bodySize, "girl");
}

TEST_F(Figures, PicturesFollowTheKindColourAndOutfit) {
    // The names are built from the kind and the colour, but not every part has a colour: the body
    // and hand of kind 1 carry "_b" and its leg does not. The girl's leg does, and the lawyer's
    // and guard's bodies do not.
    game.data.charInfos.bodySize = "1";
    game.data.charInfos.myColor = "_b";
    auto plain = make(CharWho::player());
    EXPECT_EQ(plain->body->name, "prisonChar_body1_b.png");
    EXPECT_EQ(plain->leg1->name, "prisonChar_leg1.png");
    // hand1 is a group; the hand's picture is its first child.
    const auto hand = std::dynamic_pointer_cast<platform::Image>(plain->hand1->child(0));
    EXPECT_EQ(hand->name, "prisonChar_hand1_b.png");
    EXPECT_EQ(plain->hand2->name, hand->name);
    game.table.changeCloth = "lawyer";
    EXPECT_EQ(make(CharWho::player())->body->name, "prisonChar_bodyLawyer1.png");
    game.table.changeCloth = "girl";
    EXPECT_EQ(make(CharWho::player())->leg1->name, "prisonChar_leggirl_b.png");
    game.table.changeCloth = "guard";
    EXPECT_EQ(make(CharWho::player())->body->name, "prisonChar_bodyg.png");
}

TEST_F(Figures, AtShowerTimeEveryoneIsNaked) {
    build("bg_toilet");
    // Set after the build and before the figures are made, since the pictures are chosen at
    // creation.
    scene.showerTime = true;
    auto guard = make(CharWho::staff(1));
    EXPECT_EQ(guard->body->name, "prisonChar_bodyNakedg.png");
    EXPECT_EQ(guard->leg1->name, "prisonChar_legNakedg.png");
    const int n = prisonerWhere([](const CharTemplate& t) { return t.charInfos.bodySize == "2"; });
    auto inmate = make(CharWho::inmate(n));
    const std::string colour = game.roster.prisoner(n).charInfos.myColor;
    // Kind and colour both go into the name, as in prisonChar_legNaked2 followed by the colour;
    // the guard's picture has only his g.
    EXPECT_EQ(inmate->leg1->name, "prisonChar_legNaked2" + colour + ".png");
    // Kind 2 at shower time: the legs go behind the shadow and the body group.
    EXPECT_EQ(inmate->child(0), inmate->leg2);
    EXPECT_EQ(inmate->child(1), inmate->leg1);
    EXPECT_EQ(inmate->bodyGrp->child(0), inmate->hand2);
}

TEST_F(Figures, LayeringPutsTheHeadInFrontAndTheLegsByKind) {
    const int kind1 = prisonerWhere([](const CharTemplate& t) { return t.charInfos.bodySize == "1"; });
    const int kind2 = prisonerWhere([](const CharTemplate& t) { return t.charInfos.bodySize == "2"; });
    auto one = make(CharWho::inmate(kind1));
    // Child 0 is drawn first and so lies at the back; a higher index is further in front. The head
    // at 3 covers the hand at 0.
    EXPECT_EQ(one->bodyGrp->child(0), one->hand1);
    EXPECT_EQ(one->bodyGrp->child(3), one->head);
    EXPECT_EQ(one->child(0), one->leg2);  // legs behind
    auto two = make(CharWho::inmate(kind2));
    EXPECT_EQ(two->child(0), two->myShadow);  // legs in front of the body
    EXPECT_EQ(two->child(3), two->leg2);
    EXPECT_EQ(two->bodyGrp->child(3), two->head);
    auto warden = make(CharWho::staff(staff::kWarden));
    EXPECT_DOUBLE_EQ(warden->hand1->x, 7);
    EXPECT_DOUBLE_EQ(warden->hand2->x, -8.5);
    auto guard = make(CharWho::staff(1));
    EXPECT_DOUBLE_EQ(guard->hand1->x, 7);
    // The guard has the other hand at the back: hand2, where kind 1 has hand1.
    EXPECT_EQ(guard->bodyGrp->child(0), guard->hand2);
}

TEST_F(Figures, HeadOverridesAndThePrivateCellsSpecialPrisoner) {
    auto warden = make(CharWho::staff(staff::kWarden), {.x = 100, .y = 300, .headOverride = "11_kidnap"});
    EXPECT_EQ(warden->head->name, "prisonChar_head11_kidnap.png");
    // The override changes only the picture; the roster's head number stays 11.
    EXPECT_EQ(game.roster.guard(staff::kWarden).charInfos.head, 11);
    EXPECT_EQ(make(CharWho::inmate(kSpecialPrisoner))->headNum, "102");
    // The full name of the location is read when the figure is made, so the same prisoner gets
    // another head from here on.
    scene.locationFullName = "PRIVATE CELL";
    EXPECT_EQ(make(CharWho::inmate(kSpecialPrisoner))->headNum, "102_2");
}

TEST_F(Figures, FacingIsGivenOrRandom) {
    EXPECT_TRUE(make(CharWho::inmate(5), {.facing = "left"})->facingLeft());
    // A given facing other than "left" does not turn the figure left, and it is not random either.
    EXPECT_FALSE(make(CharWho::inmate(5), {.facing = "up"})->facingLeft());
    // Each bool adds 0 or 1. With even odds 200 figures give about 100, with a standard deviation
    // near 7, so the bounds 40 away on either side are hardly ever crossed by chance.
    int left = 0;
    for (int i = 0; i < 200; ++i) left += make(CharWho::inmate(5))->facingLeft();
    EXPECT_GT(left, 60);
    EXPECT_LT(left, 140);
}

TEST_F(Figures, ATapSelectsAFigureAndASecondTapDeselectsIt) {
    auto f = make(CharWho::inmate(5), {.x = 60, .y = 150});
    log.calls.clear();
    tap(*f);
    EXPECT_EQ(scene.currentSelectedChar, f);
    // The old selection is dropped before anything new is shown. The second tap stops there: no
    // marker and no relation panel, and the row is shown for nullptr, which means the location's
    // own buttons.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"deselectChar", "marker y", "showTopRelationGrp", "hideSpinBoxGrp",
                                                    "showActionButtons"}));
    EXPECT_EQ(log.buttonsFor.back(), f.get());
    log.calls.clear();
    tap(*f);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"deselectChar", "hideSpinBoxGrp", "showActionButtons"}));
    EXPECT_EQ(log.buttonsFor.back(), nullptr);
}

TEST_F(Figures, ThePlayersOwnFigureGetsNoMarkerNorRelationPanel) {
    log.calls.clear();
    // Calls the tap handler directly, without a touch on the screen.
    tapChar(game, *scene.mainChar);
    EXPECT_EQ(log.count("marker y"), 0);
    EXPECT_EQ(log.count("showTopRelationGrp"), 0);
    EXPECT_EQ(log.buttonsFor.back(), scene.mainChar.get());
}

TEST_F(Figures, AnUnclickableOrLeavingFigureGivesTheLocationsRowBack) {
    auto f = make(CharWho::inmate(5));
    f->cannotClick = true;
    tapChar(game, *f);
    EXPECT_EQ(scene.currentSelectedChar, nullptr);
    f->cannotClick = false;
    // A figure on its way out counts as not selectable, even though cannotClick is false again.
    f->walkFinishAction = "killMe";
    tapChar(game, *f);
    EXPECT_EQ(scene.currentSelectedChar, nullptr);
    // One entry for each of the two taps, both for the location.
    EXPECT_EQ(log.buttonsFor, (std::vector<CharFigure*>{nullptr, nullptr}));
}

TEST_F(Figures, AFigureWithANoticeShowsItInsteadOfButtons) {
    auto f = make(CharWho::inmate(5));
    f->charSkillArray_t = "waiting";
    tapChar(game, *f);
    EXPECT_EQ(log.count("notice waiting"), 1);
    EXPECT_EQ(log.count("showActionButtons"), 0);
}

TEST_F(Figures, TapsPassThroughWhileTheSceneTakesNone) {
    auto f = make(CharWho::inmate(5), {.x = 60, .y = 150});
    int below = 0;
    // A sheet over the whole 320 by 480 screen, put in at the back of the layer. It gets a touch
    // only if the figure in front lets it through.
    auto floor = std::make_shared<platform::Rect>(320, 480);
    floor->x = 160;
    floor->y = 240;
    floor->addTouchListener([&below](platform::TouchEvent& e) { below += e.phase == platform::TouchPhase::ended; return true; });
    scene.layer->insert(0, floor);
    // The two flags are tried one at a time, each cleared again before the next, so neither can
    // hide the other's effect.
    for (bool* lock : {&game.dispatch.eventLock, &scene.changeSceneNow}) {
        *lock = true;
        tap(*f);
        *lock = false;
    }
    scene.allCharClickable = false;
    tap(*f);
    // Two taps from the loop and one with allCharClickable off; only the ended phase is counted,
    // so each tap adds one.
    EXPECT_EQ(below, 3);
    EXPECT_EQ(scene.currentSelectedChar, nullptr);
}

TEST_F(Figures, OnTheMainMenuFiguresIgnoreTaps) {
    createLocation(game, "mainMenu");
    runtime.advance(kSceneFadeMs + 100);
    scene.locationName = "mainMenu";
    auto f = make(CharWho::staff(1), {.x = 60, .y = 150});
    // Here the figure gets no touch listener at all, so there is no flag that could make it react
    // later.
    EXPECT_FALSE(f->hasTouchListeners());
}

}  // namespace
}  // namespace game::test
