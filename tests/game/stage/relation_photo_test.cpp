// The relation change of the selection, kept within -100..100, and the
// framed portraits.
#include <gtest/gtest.h>

#include "game/roll/roll_hooks.h"
#include "game/interface/bars.h"
#include "game/interface/head_photo.h"
#include "game/stage/relation_change.h"
#include "platform/image.h"
#include "stage_fixture.h"

namespace game::test {
namespace {

using Relation = StageTest;

// The sum is cut, not refused: 95 + 10 = 105 becomes 100 and -98 - 5 = -103 becomes -100, while 10
// - 30 = -20 is kept as it is.
TEST_F(Relation, TheSelectedCharactersRelationIsCutToItsBounds) {
    build("bg_outdoor6");
    const int slot = 3;  // a staff slot that is also a prisoner's number
    struct Case { bool staff; int start, change, end; };
    for (const Case& c : {Case{false, 95, 10, 100}, Case{false, -98, -5, -100}, Case{false, 10, -30, -20},
                          Case{true, 95, 10, 100}, Case{true, -40, 5, -35}}) {
        scene.currentSelectedChar = createChar(game, c.staff ? CharWho::staff(slot) : CharWho::inmate(slot), {});
        ASSERT_TRUE(scene.currentSelectedChar);
        // Guards and prisoners have separate lists with the same numbering. The 7 in the same slot
        // of the other list shows that the change went by the character's kind and not by the
        // number alone.
        OneList<int>& changed = c.staff ? data().relationGuards : data().relationPrisoner;
        OneList<int>& other = c.staff ? data().relationPrisoner : data().relationGuards;
        changed[slot] = c.start;
        other[slot] = 7;
        // With the last argument false no bar is shown, so there is no marker to return.
        EXPECT_EQ(changeRelation(game, c.change, false), std::nullopt);
        EXPECT_EQ(changed[slot], c.end) << c.start << " " << c.change;
        EXPECT_EQ(other[slot], 7);
    }
}

// With no character selected the change goes to the outsider's entry, under the same bounds: -90 -
// 20 = -110 is stored as -100.
TEST_F(Relation, AContactChangesWhenNoCharacterIsSelectedAndAGangNever) {
    build("bg_outdoor6");
    scene.currentSelectedOutsider = "quenlo";
    data().outsider["quenlo"] = -90;
    changeRelation(game, -20, false);
    EXPECT_EQ(data().outsider["quenlo"], -100);

    // The outsider stays selected here, so this also shows that a selected gang comes first.
    // Comparing the whole GameData proves that neither the gang nor the contact was changed, even
    // with the bar asked for.
    scene.currentSelectedGang = "mobsters";
    const GameData before = data();
    EXPECT_EQ(changeRelation(game, 30, true), std::nullopt);
    EXPECT_EQ(data(), before);
}

// The returned marker follows the value after the cut, at 0.88 per point: 0 + 50 gives 44, and 90
// + 50 is cut to 100 and gives 88.
TEST_F(Relation, TheBarShowsTheNewValueAndGivesItsMarker) {
    build("bg_outdoor6");
    scene.currentSelectedChar = inmate(100, 300);
    // A reference into the game's data, so it reads the stored value after each change.
    auto& relation = data().relationPrisoner[kSomeInmate];
    struct Case { int start, change; double marker; };
    for (const Case& c : {Case{10, -10, 0}, Case{90, 50, 88}, Case{-90, -50, -88}, Case{0, 50, 44}}) {
        relation = c.start;
        EXPECT_EQ(changeRelation(game, c.change, true), c.marker) << c.start << " " << c.change;
        EXPECT_EQ(game.topRelationGrp.relationBar->currentNum, relation);
    }
    relation = 0;  // the reels count in through the hook
    EXPECT_EQ(rollHooks(game).changeRelation(game, 50, true), 44);
    EXPECT_EQ(relation, 50);
}

// Lists a portrait's child images in order with name and height, so a whole portrait is compared
// at once. The cast to a reference throws if a child is not an image.
std::vector<std::pair<std::string, double>> pictures(const platform::Group& photo) {
    std::vector<std::pair<std::string, double>> shown;
    for (const auto& child : photo.children()) {
        const auto& image = dynamic_cast<const platform::Image&>(*child);
        shown.emplace_back(image.name, image.y);
    }
    return shown;
}

// The first flag switches both the frame and the head to the staff pictures. The second asks for
// the big frame, 80 instead of 64, but changes nothing for the staff portrait. The big frame's
// picture comes from the language's folder, here en/.
TEST_F(Relation, PortraitsOfStaffInmatesAndTheBigFrame) {
    platform::Group parent;
    struct Case { HeadPhoto photo; std::vector<std::pair<std::string, double>> shown; double frameSize; };
    const Case cases[] = {
        {{"12", false, false}, {{"photoBG.png", 0}, {"prisonChar_head12.png", -3}}, 64},
        {{"4", true, false}, {{"photoBG2.png", 0}, {"prisonChar_headg4.png", -3}}, 64},
        {{"4", true, true}, {{"photoBG2.png", 0}, {"prisonChar_headg4.png", -3}}, 64},
        {{kAnyoneHead, false, true}, {{"en/photoBG3.png", -3}, {"prisonChar_head_who.png", -8}}, 80},
    };
    for (const Case& c : cases) {
        const auto photo = createHeadPhoto(game, c.photo, parent, 30, 40);
        EXPECT_EQ(photo->parent(), &parent);
        EXPECT_EQ(photo->x, 30);
        EXPECT_EQ(photo->y, 40);
        EXPECT_EQ(pictures(*photo), c.shown) << c.photo.head;
        // The frame is the first child. The unchecked cast relies on pictures() having just found
        // that the children are images.
        EXPECT_EQ(std::static_pointer_cast<platform::Image>(photo->child(0))->width, c.frameSize);
    }
}

}  // namespace
}  // namespace game::test
