// Phone calls in the yard's phone area, played through the bar as a player
// would: the guard's allowance, each kind of contact, visits and purchases.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/actions/talking_grp.h"
#include "game/interface/multi_line_text.h"
#include "game/rules/checks.h"
#include "game/rules/texts.h"
#include "game/shell/storage.h"
#include "support/yard_fixture.h"

namespace game::test {
namespace {

using Row = std::vector<std::string>;

class PhoneTest : public YardTest {
protected:
    PhoneTest() {
        data().outsider = {{"gf", 50}, {"lawyer", 50}};
        data().money = 0;
    }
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
    std::string callPanel() {
        const auto overlay = talkingGrp(game);
        return overlay && overlay->tipsGrp ? joined(overlay->tipsGrp->descriptionText) : "";
    }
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
    std::string rejected(const std::string& contact, int threshold) const {
        return fill(fill(game.texts.text("phoneCall", "rejected"), placeholder::kNumber, threshold), placeholder::kCallWho,
                    game.texts.text("phoneCall", contact));
    }
    int callsToday() const { return game.data.weeklyReset.phoneCall; }
};

TEST_F(PhoneTest, AnUnfriendlyGuardGrantsOneCallABackIsFreeAndAParcelUsesIt) {
    setGuard(59);
    data().outsider["gf"] = 0;
    build("bg_outdoor5");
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
    EXPECT_EQ(callsToday(), 0);

    press("gf");
    const int apples = checkInventoryCount(game, "apple", 1, true);
    press("askFood");  // at relation 0 she sends an apple
    EXPECT_EQ(callLine(), line("pc_gf", 8));
    ASSERT_TRUE(panelOpen());
    closePanel();
    EXPECT_EQ(checkInventoryCount(game, "apple", 1, true), apples + 1);
    EXPECT_EQ(data().outsider["gf"], -20);
    EXPECT_EQ(callsToday(), 1);
    EXPECT_EQ(data().myRecord.phoneCall, 1);
    EXPECT_EQ(data().myTime, 9);
    EXPECT_TRUE(data().outsiderAction.empty());
    EXPECT_EQ(barCommands(game), (Row{"back"}));
    press("back");
    EXPECT_FALSE(game.talkingGrp);
    harness.ms(600);
    EXPECT_EQ(barCommands(game)[0], "phone");
    EXPECT_TRUE(scene.allCharClickable);

    press("phone");
    EXPECT_EQ(bubbleLine(game), line("pc_slave", 5));
    EXPECT_EQ(barCommands(game), (Row{"back"}));
}

}  // namespace
}  // namespace game::test
