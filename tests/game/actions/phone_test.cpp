// Phone calls in the yard's phone area, played through the bar as a player
// would: the guard's allowance, each kind of contact, visits and purchases.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/actions/talking_grp.h"
#include "game/interface/multi_line_text.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/texts.h"
#include "game/shell/storage.h"
#include "support/yard_fixture.h"

namespace game::test {
namespace {

using Row = std::vector<std::string>;

// Drives whole phone calls through the bar: ask the guard, pick a contact, pick a favour, then
// read the result from the bubbles, the tips panel, the bar and the saved data. Setup goes
// directly into data(): the contact's relation decides what is granted, the guard's relation
// decides how many calls and which visits are allowed, and the weekly phoneCall counter records
// calls spent. Tests that loop over cases reset that counter and the clock and build the scene
// again, so one case does not use up the next one's allowance. Expected lines come from the text
// tables, which keeps the checks free of wording.
class PhoneTest : public YardTest {
protected:
    PhoneTest() {
        data().outsider = {{"gf", 50}, {"lawyer", 50}};
        data().money = 0;
    }
    // Entry 2 of relationGuards is the guard who watches the phone.
    void setGuard(int relation) { data().relationGuards[2] = relation; }
    // Asks for the phone and opens the call with the contact.
    void call(const std::string& contact) {
        press("phone");
        press(contact);
    }
    // The text of the contact's bubble, or of the phone guard's.
    std::string callLine(bool guard = false) {
        const auto overlay = talkingGrp(game);
        if (!overlay) return "";
        const auto& bubble = guard ? overlay->dialogueGrp2 : overlay->dialogueGrp;
        return bubble ? joined(bubble->dialogue_t) : "";
    }
    // Empty without an overlay or tips, which lets the cases use "" for a call that shows no
    // panel.
    std::string callPanel() {
        const auto overlay = talkingGrp(game);
        return overlay && overlay->tipsGrp ? joined(overlay->tipsGrp->descriptionText) : "";
    }
    // Walks the node tree depth first and puts the pieces together with single spaces, because a
    // text may be split over several nodes. Children "Hi ", "" and "you" give "Hi you": the first
    // already ends in a space and the empty one adds nothing. Nodes that are neither text nor
    // group count as empty, and a group's trailing spaces are dropped.
    static std::string joined(const platform::NodePtr& node) {
        if (const auto text = std::dynamic_pointer_cast<platform::Text>(node)) return text->text;
        std::string all;
        if (const auto group = std::dynamic_pointer_cast<platform::Group>(node))
            for (const auto& child : group->children()) {
                const std::string part = joined(child);
                if (!all.empty() && !part.empty() && all.back() != ' ') all += ' ';
                all += part;
            }
        while (!all.empty() && all.back() == ' ') all.pop_back();
        return all;
    }
    std::string line(const std::string& list, int entry) const { return text(list, entry); }
    std::string withNumber(const std::string& list, int entry, int number) const {
        return fill(text(list, entry), placeholder::kNumber, number);
    }
    // Builds the expected refusal in two passes, first the relation needed, then the contact's
    // display name from the same table.
    std::string rejected(const std::string& contact, int threshold) const {
        return fill(fill(game.texts.text("phoneCall", "rejected"), placeholder::kNumber, threshold), placeholder::kCallWho,
                    game.texts.text("phoneCall", contact));
    }
    int callsToday() const { return game.data.weeklyReset.phoneCall; }
};

TEST_F(PhoneTest, AnUnfriendlyGuardGrantsOneCallABackIsFreeAndAParcelUsesIt) {
    // 59 earns a single call, so the second request at the end of this test must be turned down.
    setGuard(59);
    data().outsider["gf"] = 0;
    build("bg_outdoor5");
    ASSERT_FALSE(row().empty());
    EXPECT_EQ(row()[0], "phone");
    press("phone");
    EXPECT_EQ(bubbleLine(game), line("pc_slave", 1));
    EXPECT_EQ(barCommands(game), (Row{"back", "gf", "lawyer"}));
    press("gf");
    EXPECT_EQ(callLine(), line("pc_gf", 2));  // relation 20 or less: the cold greeting
    EXPECT_EQ(barCommands(game), (Row{"back", "flirt2", "visit", "askFood", "dress"}));
    press("back");
    EXPECT_FALSE(game.talkingGrp);
    EXPECT_EQ(barCommands(game), (Row{"back", "gf", "lawyer"}));
    // Greeting and hanging up spends nothing; the call is counted once a favour is granted, as the
    // parcel shows next.
    EXPECT_EQ(callsToday(), 0);

    press("gf");
    // Counted beforehand so that the check holds however many apples the prisoner already owns.
    const int apples = checkInventoryCount(game, "apple", 1, true);
    press("askFood");  // at relation 0 she sends an apple
    EXPECT_EQ(callLine(), line("pc_gf", 8));
    ASSERT_TRUE(panelOpen());
    closePanel();
    EXPECT_EQ(checkInventoryCount(game, "apple", 1, true), apples + 1);
    // A parcel costs 20 of the relation, and it may go below zero: 0 becomes -20.
    EXPECT_EQ(data().outsider["gf"], -20);
    EXPECT_EQ(callsToday(), 1);
    EXPECT_EQ(data().myRecord.phoneCall, 1);
    EXPECT_EQ(data().myTime, 9);
    EXPECT_TRUE(data().outsiderAction.empty());
    EXPECT_EQ(barCommands(game), (Row{"back"}));
    press("back");
    EXPECT_FALSE(game.talkingGrp);
    // The yard's bar is examined only after this wait, once the call has been left.
    harness.ms(600);
    EXPECT_EQ(barCommands(game)[0], "phone");
    EXPECT_TRUE(scene.allCharClickable);

    press("phone");
    EXPECT_EQ(bubbleLine(game), line("pc_slave", 5));
    EXPECT_EQ(barCommands(game), (Row{"back"}));
}


TEST_F(PhoneTest, TalkingOnThePhoneRollsCharismaIntoTheRelationAndEndsTheCallScreen) {
    struct Case {
        const char* contact;
        const char* command;
    };
    for (const Case c : {Case{"gf", "flirt2"}, Case{"grandma", "phone2"}}) {
        SCOPED_TRACE(c.contact);
        // 21 is the lowest relation with the warm greeting. Replacing the whole list also leaves
        // this contact as the only one known.
        data().outsider = {{c.contact, 21}};
        data().weeklyReset.phoneCall = 0;
        data().myTime = 8;
        setGuard(100);
        build("bg_outdoor5");
        call(c.contact);
        // The wrap in std::string makes this compare characters; two bare const char pointers
        // would compare addresses.
        EXPECT_EQ(callLine(), line(c.contact == std::string("gf") ? "pc_gf" : "pc_grandma", 1));  // above 20: warm
        press(c.command);
        ASSERT_TRUE(game.talkingGrp);
        // The overlay is hidden and not destroyed while the roll is up, so "back2" can bring the
        // same call back.
        EXPECT_FALSE(game.talkingGrp->isVisible);
        ASSERT_TRUE(game.spinBoxGrp);
        EXPECT_EQ(barCommands(game), (Row{"back2", c.command}));
        press("back2");  // the greeting again, the roll called off
        EXPECT_TRUE(game.talkingGrp->isVisible);
        EXPECT_EQ(callsToday(), 0);
        // The first press opens the roll again, the second makes it and closes the call screen.
        press(c.command);
        press(c.command);
        EXPECT_FALSE(game.talkingGrp);
        harness.ms(3000);
        // A lower bound, since the rest depends on the roll: with a charisma of 5 the relation
        // must reach at least 26.
        EXPECT_GE(data().outsider[c.contact], 21 + data().charStats.cha);
        EXPECT_EQ(callsToday(), 1);
        EXPECT_EQ(barCommands(game), (Row{"back"}));
        press("back");
        harness.ms(600);
        EXPECT_EQ(barCommands(game)[0], "phone");
    }
}

TEST_F(PhoneTest, ParcelsAreTheBestTheRelationReachesAndARefusalNamesTheLeastNeeded) {
    struct Case {
        const char* contact;
        const char* command;
        int relation;
        std::string answer;
        std::string card;  // the closing card's kind; "" for a refusal
        double amount;
        int relationAfter;
    };
    // The gangster pays in steps at 30, 70 and 100, and each payment costs 30 of the relation: 69
    // still pays the lowest sum, 30, and leaves 39, while 70 pays 70 and leaves 40. Food costs the
    // wife and grandma 20. A refusal leaves the relation as it was.
    const Case cases[] = {
        {"gangster", "money", 29, line("pc_gangster", 14), "", 0, 29},
        {"gangster", "money", 69, withNumber("pc_gangster", 13, 30), "money", 30, 39},
        {"gangster", "money", 70, withNumber("pc_gangster", 12, 70), "money", 70, 40},
        {"gangster", "money", 100, withNumber("pc_gangster", 11, 200), "money", 200, 70},
        {"wife", "money", -5, line("pc_wife", 13), "", 0, -5},
        {"wife", "askFood", 50, line("pc_wife", 7), "donuts", 1, 30},
        {"gf", "askFood", -1, line("pc_gf", 9), "", 0, -1},
        {"grandma", "askFood", 100, line("pc_grandma", 8), "burger", 1, 80},
        {"quenlo", "money", 50, line("pc_quenlo", 3), "money", 4, 50},  // never changes quenlo's relation
        {"quenlo", "askFood", 0, line("pc_quenlo", 4), "candy", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.contact) + " " + c.command + " at " + std::to_string(c.relation));
        data().outsider = {{c.contact, c.relation}};
        data().weeklyReset.phoneCall = 0;
        data().myTime = 8;
        data().money = 0;
        setGuard(100);
        build("bg_outdoor5");
        call(c.contact);
        // Money needs no earlier count because it was just set to 0; a refusal has no item to
        // count.
        const int before = c.card.empty() || c.card == "money" ? 0 : checkInventoryCount(game, c.card, 1, true);
        press(c.command);
        EXPECT_EQ(callLine(), c.answer);
        if (c.card.empty()) {
            // This checks the expected text as much as the game: if the table entry held a digit,
            // the refusal would be quoting an amount.
            EXPECT_EQ(c.answer.find_first_of("0123456789"), std::string::npos) << "a refusal names no sum";
            EXPECT_FALSE(panelOpen());
            // The panel names the lowest relation that gets anything: 30 for the gangster and 0
            // for the others refused here, so the wife at -5 is told 0.
            const int least = std::string(c.contact) == "gangster" ? 30 : 0;
            EXPECT_EQ(callPanel(), rejected(c.contact, least));
            EXPECT_EQ(barCommands(game), (Row{"back2"}));
            EXPECT_EQ(callsToday(), 0);
        } else {
            ASSERT_TRUE(panelOpen());
            closePanel();
            if (c.card == "money") {
                EXPECT_EQ(data().money, c.amount);
            } else {
                EXPECT_EQ(checkInventoryCount(game, c.card, 1, true), before + 1);
            }
            EXPECT_EQ(callsToday(), 1);
            EXPECT_EQ(barCommands(game), (Row{"back"}));
        }
        // Checked after refusals as well as gifts, so a refused request that still cost relation
        // would show up.
        EXPECT_EQ(data().outsider[c.contact], c.relationAfter);
    }
}

TEST_F(PhoneTest, BribesAskTheirPriceFirstAndWaitForTheMoney) {
    data().outsider = {{"kids", 50}};
    // One short of the price of 10, so the first attempt to pay must fail.
    data().money = 9;
    build("bg_outdoor5");
    call("kids");
    EXPECT_EQ(callPanel(), game.texts.text("phoneCall", "relation") + " " + game.texts.text("phoneCall", "bribe"));
    press("bribe");
    EXPECT_EQ(callLine(), withNumber("pc_kids", 5, 10));
    EXPECT_EQ(barCommands(game), (Row{"back2", "bribe"}));
    press("bribe");
    EXPECT_TRUE(game.btmNavGrp.notEnoughGrp.has_value());  // the money banner; the offer stays
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(barCommands(game), (Row{"back2", "bribe"}));
    data().money = 10;
    // The offer survived the failed payment, so a single press now completes it without asking the
    // price again.
    press("bribe");
    ASSERT_TRUE(panelOpen());
    EXPECT_EQ(callLine(), line("pc_kids", 3));
    closePanel();
    // The bribe buys 20 points of relation, 50 to 70, for the whole 10.
    EXPECT_EQ(data().outsider["kids"], 70);
    EXPECT_EQ(data().money, 0);
    EXPECT_EQ(callsToday(), 1);
    EXPECT_EQ(barCommands(game), (Row{"back"}));
}

TEST_F(PhoneTest, TheOutsideWorldSellsDisguisesAndGetawaysOnlyToItsBestFriends) {
    struct Case {
        const char* contact;
        const char* item;
        // A pointer to a member of MyRecord, so each row can name the record its purchase sets;
        // nullptr means there is none to check.
        bool MyRecord::*flag;
        int offerEntry;
        int boughtEntry;
        int price;
    };
    const std::string lists[] = {"pc_lawyer", "pc_gf", "pc_grandma", "pc_gangster"};
    // Every row needs a relation of 100. The gangster's car and helicopter share offer entry 7, so
    // only the price filled in, 800 or 4000, tells the two offers apart.
    const Case cases[] = {
        {"lawyer", "shirt", nullptr, 13, 6, 99},
        {"gf", "dress", nullptr, 12, 10, 65},
        {"grandma", "car", &MyRecord::carGrandma, 5, 3, 500},
        {"gangster", "car", &MyRecord::carGangster, 7, 3, 800},
        {"gangster", "helicopter", &MyRecord::helicopterGangster, 7, 5, 4000},
        {"lawyer", "helicopter", &MyRecord::helicopterLawyer, 15, 8, 9999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.contact) + " " + c.item);
        const std::string list = std::string("pc_") + c.contact;
        // At 99 the contact refuses, naming 100.
        data().outsider = {{c.contact, 99}};
        data().weeklyReset.phoneCall = 0;
        data().myTime = 8;
        // Exactly the price: the refusal at 99 then cannot come from lack of money, and a purchase
        // has to leave 0.
        data().money = c.price;
        build("bg_outdoor5");
        call(c.contact);
        press(c.item);
        EXPECT_EQ(callPanel(), rejected(c.contact, 100));
        EXPECT_EQ(barCommands(game), (Row{"back2"}));
        press("back2");

        // Raised while the call is open; the next press already goes by the new relation, without
        // dialling again.
        data().outsider[c.contact] = 100;
        press(c.item);
        EXPECT_EQ(callLine(), withNumber(list, c.offerEntry, c.price));
        EXPECT_EQ(barCommands(game), (Row{"back2", c.item}));
        const int before = checkInventoryCount(game, c.item, 1, true);
        press(c.item);
        EXPECT_EQ(callLine(), line(list, c.boughtEntry));
        ASSERT_TRUE(panelOpen());
        closePanel();
        EXPECT_EQ(checkInventoryCount(game, c.item, 1, true), before + 1);
        if (c.flag) {
            EXPECT_TRUE(data().myRecord.*c.flag);
        }
        EXPECT_EQ(data().money, 0);
        // One call in all, although the contact refused once before selling.
        EXPECT_EQ(callsToday(), 1);
        EXPECT_EQ(barCommands(game), (Row{"back"}));
    }
}

TEST_F(PhoneTest, TheLawyerBooksParoleOnlyWhenTheSentenceOutlastsTheHearing) {
    struct Case {
        const char* name;
        int sentenceDay;
        int paroleDay;
        bool deathRow;
        std::string answer;
        Row bar;
    };
    // The hearing falls ten days after booking, so a sentence with 10 days left is refused and one
    // with 11 is accepted. The accepted case must stay last, because the purchase after the loop
    // goes on from its open offer.
    const Case cases[] = {
        {"ten days left", 10, -1, false, withNumber("pc_lawyer", 25, 10), {"back2"}},
        {"already pending", 50, 4, false, withNumber("pc_lawyer", 23, 4), {"back2"}},
        {"death row", 50, -1, true, line("pc_lawyer", 24), {"back2"}},
        {"eleven days left", 11, -1, false, withNumber("pc_lawyer", 17, 199), {"back2", "parole"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data().outsider = {{"lawyer", 100}};
        data().sentenceDay = c.sentenceDay;
        data().paroleDay = c.paroleDay;
        data().charInfos.deathRow = c.deathRow;
        data().weeklyReset.phoneCall = 0;
        data().myTime = 8;
        data().money = 199;
        build("bg_outdoor5");
        call("lawyer");
        press("parole");
        EXPECT_EQ(callLine(), c.answer);
        EXPECT_EQ(callPanel(), line("pc_lawyer", 18));
        EXPECT_EQ(barCommands(game), c.bar);
    }
    // Bought: the hearing is due in ten days and work hours count from now.
    data().paroleWorkingHour = 7;
    // This press accepts the offer left open by the last case. The working hours were set to 7
    // just above so that their return to 0 can be seen.
    press("parole");
    ASSERT_TRUE(panelOpen());
    EXPECT_EQ(callLine(), withNumber("pc_lawyer", 10, 10));
    closePanel();
    EXPECT_EQ(data().paroleDay, 10);
    EXPECT_EQ(data().paroleWorkingHour, 0);
    EXPECT_EQ(data().money, 0);
    // The booking uses up 90 of the relation, from 100 to 10, which puts the next request well
    // below the 100 he asks for.
    EXPECT_EQ(data().outsider["lawyer"], 10);
    // Asked again at a lower relation, the lawyer names the days left.
    press("back");
    harness.ms(600);
    // The purchase used a call, so the allowance is renewed before dialling again.
    data().weeklyReset.phoneCall = 0;
    call("lawyer");
    press("parole");
    EXPECT_EQ(callLine(), withNumber("pc_lawyer", 20, 10));
    EXPECT_EQ(callPanel(), line("pc_lawyer", 11));
    EXPECT_EQ(barCommands(game), (Row{"back2"}));
    // With none pending, below 100 he will not.
    data().paroleDay = -1;
    data().outsider["lawyer"] = 99;
    // Returns to the greeting, from which "parole" can be asked again within the same call.
    press("back2");
    press("parole");
    EXPECT_EQ(callLine(), line("pc_lawyer", 21));
    EXPECT_EQ(callPanel(), rejected("lawyer", 100));
    EXPECT_EQ(barCommands(game), (Row{"back2"}));
}

TEST_F(PhoneTest, VisitsNeedTheContactAndThePhoneGuard) {
    struct Case {
        const char* name;
        const char* contact;
        int relation;
        int guard;
        std::string contactSays;
        std::string guardSays;  // "" when the guard stays out of it
        std::string tips;       // a refusal's; "" for a visit
    };
    // Each refusal misses its limit by one while the other side agrees. The girlfriend needs 60
    // and the guard 100 for her; the kids need 70 and the guard 60. At 99 the guard therefore
    // blocks the girlfriend and names 100.
    const Case cases[] = {
        {"the guard at 99", "gf", 60, 99, line("pc_gf", 4), withNumber("pc_slave", 6, 100), ""},
        {"the girlfriend at 59", "gf", 59, 100, line("pc_gf", 5), "", rejected("gf", 60)},
        {"the kids at 69", "kids", 69, 100, line("pc_kids", 9), "", rejected("kids", 70)},
        {"the kids, the guard at 59", "kids", 70, 59, line("pc_kids", 8), withNumber("pc_slave", 6, 60), ""},
        // quenlo's refusal is a refusal, with the relation it needs.
        {"quenlo at 59", "quenlo", 59, -100, line("pc_quenlo", 6), "", rejected("quenlo", 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data().outsider = {{c.contact, c.relation}};
        data().weeklyReset.phoneCall = 0;
        data().myTime = 8;
        setGuard(100);  // for the call itself
        build("bg_outdoor5");
        call(c.contact);
        // Changed after the call is open, because the visit goes by the guard's relation at the
        // moment it is asked for.
        setGuard(c.guard);
        press("visit");
        EXPECT_EQ(callLine(), c.contactSays);
        EXPECT_EQ(callLine(true), c.guardSays);
        EXPECT_EQ(callPanel(), c.tips);
        EXPECT_FALSE(panelOpen());
        EXPECT_EQ(barCommands(game), (Row{"back2"}));
        press("back2");  // the greeting again, the guard gone
        EXPECT_EQ(callLine(true), "");
        EXPECT_FALSE(talkingGrp(game)->tempChar2);
        // A refused visit leaves the allowance untouched, whoever refused it.
        EXPECT_EQ(callsToday(), 0);
    }
}

TEST_F(PhoneTest, AVisitLiftsTheMoodAndCostsTheContactsPatience) {
    struct Case {
        const char* contact;
        int relation;
        int guard;
        int happiness;
        int energy;
        int relationAfter;
    };
    // Relations and guards sit at values that are just enough or comfortable. The happiness column
    // is the value expected afterwards, while energy is a change from 50, so the girlfriend's -30
    // means 20. Visits cost the relation 40, 10, 20 and, for quenlo, nothing.
    const Case cases[] = {
        {"gf", 60, 100, 100, -30, 20},
        {"wife", 100, 90, 30, -10, 90},
        {"kids", 70, 60, 30, 0, 50},
        {"quenlo", 60, -100, 10, 0, 60},  // never turned away by the guard
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contact);
        data().outsider = {{c.contact, c.relation}};
        data().weeklyReset.phoneCall = 0;
        data().myTime = 8;
        data().stats = {0, 50, 50};
        setGuard(100);
        build("bg_outdoor5");
        call(c.contact);
        setGuard(c.guard);
        press("visit");
        ASSERT_TRUE(panelOpen());
        // The pending visit is recorded while the card is open and must be gone once it closes, so
        // this has to be checked before closePanel.
        EXPECT_EQ(data().outsiderAction, (OutsiderAction{.contact = c.contact, .kind = "visit"}));
        // The call is already spent when the card opens, before the effects are checked.
        EXPECT_EQ(callsToday(), 1);
        closePanel();
        EXPECT_TRUE(data().outsiderAction.empty());
        EXPECT_EQ(data().stats[1], c.happiness);
        EXPECT_EQ(data().stats[2], 50 + c.energy);
        EXPECT_EQ(data().outsider[c.contact], c.relationAfter);
        EXPECT_EQ(barCommands(game), (Row{"back"}));
        press("back");
        harness.ms(600);
        EXPECT_FALSE(game.talkingGrp);
        EXPECT_EQ(barCommands(game)[0], "phone");
    }
}

TEST_F(PhoneTest, AFavourAtElevenBringsLunchAndLeavingEndsTheCall) {
    // The parcel takes an hour, so the clock reaches 12 during the call and lunch replaces the
    // usual "back" with "leaveScene".
    data().myTime = 11;
    data().outsider = {{"gf", 100}};
    build("bg_outdoor5");
    call("gf");
    press("askFood");
    closePanel();
    EXPECT_EQ(data().myTime, 12);
    EXPECT_EQ(barCommands(game), (Row{"leaveScene"}));
    EXPECT_EQ(barNotice(game), game.texts.text("notice", "lunchTime"));
    press("leaveScene");
    harness.ms(3000);
    EXPECT_FALSE(game.talkingGrp);
}

TEST_F(PhoneTest, TheFriendliestGuardGrantsFourCallsADay) {
    setGuard(100);
    // Four parcels take four hours, so the day runs from 6 to 10. Starting at 8 would reach 12 and
    // bring the lunch break into the last call.
    data().myTime = 6;
    // Each parcel costs her 20, so she is asked at 100, 80, 60 and 40 and never comes near a
    // refusal.
    data().outsider = {{"gf", 100}};
    build("bg_outdoor5");
    for (int left : {4, 3, 2, 1}) {
        press("phone");
        // The first greeting of the day is entry 2 and later ones entry 3; both name the calls
        // left, counting this one.
        EXPECT_EQ(bubbleLine(game), withNumber("pc_slave", left == 4 ? 2 : 3, left));
        press("gf");
        press("askFood");
        closePanel();
        press("back");
        harness.ms(600);
        if (left == 2) setGuard(0);  // the fourth call was granted with the third
    }
    EXPECT_EQ(callsToday(), 4);
    press("phone");
    // The refusal after several calls is entry 4, unlike the entry 5 heard after a lone granted
    // call.
    EXPECT_EQ(bubbleLine(game), line("pc_slave", 4));
    EXPECT_EQ(barCommands(game), (Row{"back"}));
}

TEST(PhoneScreenshots, TheCallOverlayInEnglishAndFrench) {
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "phone";
    std::filesystem::create_directories(out);
    for (const char* language : {"en", "fr"}) {
        // A new harness for each language, because the language is handed over as a stored
        // document when the harness is made. Without the fixture, the new game and the yard have
        // to be set up here by hand.
        GameHarness harness({.documents = {{kLanguageFile, std::string("\"") + language + "\""}}});
        Game& game = harness.game();
        startNewGame(game, kPlainPrisoner);
        game.data.myTime = 8;
        game.data.weeklyReset.randomEventLocation = "ended";
        game.data.outsider = {{"gf", 60}, {"wife", 50}, {"lawyer", 40}, {"kids", 30}};
        // One short of the 100 the guard wants for the girlfriend's visit, while her own 60 is
        // just enough. The second picture therefore shows her agreeing and the guard refusing.
        game.data.relationGuards[2] = 99;
        game.data.location = {.scene = "bg_outdoor5", .area = 5};
        createLocation(game, "bg_outdoor5");
        harness.ms(1000);
        ASSERT_TRUE(harness.tapButton("phone"));
        harness.ms(700);
        ASSERT_TRUE(harness.tapButton("gf"));
        // The waits let the overlay settle before each picture is taken.
        harness.ms(1500);
        EXPECT_TRUE(harness.screenshot(out / (std::string("call_greeting_") + language + ".png")));
        ASSERT_TRUE(harness.tapButton("visit"));
        harness.ms(1500);
        EXPECT_TRUE(harness.screenshot(out / (std::string("call_visit_refused_") + language + ".png")));
    }
}

}  // namespace
}  // namespace game::test
