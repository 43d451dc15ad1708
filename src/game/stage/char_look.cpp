/*
 * Works out what a figure wears and assembles its pictures. currentOutfit and dressedBodyKind
 * yield the body kind, which the caller puts in a CharLook; buildCharParts turns that into file
 * names, creates and inserts the parts, and has layer correct their depth and a few offsets. Head,
 * body and hands share the body group, while shadow and legs hang directly on the figure.
 */
#include "game/stage/char_look.h"

#include <memory>

#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/rules/tables/game_table.h"

namespace game {

namespace {

std::shared_ptr<platform::Image> picture(const std::string& name, double width, double height, double x, double y,
                                         double anchorX = 0.5, double anchorY = 0.5) {
    auto image = std::make_shared<platform::Image>(name, width, height);
    image->x = x;
    image->y = y;
    image->anchorX = anchorX;
    image->anchorY = anchorY;
    return image;
}

// Limbs turn about a point 10 % from their left and 5 % from their top.
std::shared_ptr<platform::Image> limb(const std::string& name, double width, double height, double x, double y) {
    return picture(name, width, height, x, y, 0.1, 0.05);
}

bool isAnyOf(const std::string& kind, std::initializer_list<const char*> kinds) {
    for (const char* k : kinds)
        if (kind == k) return true;
    return false;
}

// The rules are cumulative and run in order, so a later one overrides an earlier one: "girl"
// passes through the leg rule, then the hand rule. Hands and head are reordered within the body
// group, but the legs are siblings of that group, so sending them back puts them behind the whole
// upper body.
void layer(CharFigure& f, const CharLook& look) {
    const std::string& kind = look.bodyKind;
    if (kind == "1") f.hand1->toBack();
    if (kind == "3") f.hand1->x = 6;
    if (look.naked && isAnyOf(kind, {"1", "2"})) {
        f.hand1->toBack();
        f.hand2->toBack();
        f.leg1->toBack();
        f.leg2->toBack();
    }
    if (isAnyOf(kind, {"1", "3", "g", "girl", "doctor"}) || look.lawyerOutfit) {
        f.leg1->toBack();
        f.leg2->toBack();
        f.head->toFront();
    }
    if (isAnyOf(kind, {"g", "girl"})) {
        f.hand1->toBack();
        f.hand2->toBack();
        f.hand1->x = 7;
        if (kind == "girl") f.hand1->y = -29;
    }
    if (kind == "warden" || look.lawyerOutfit) {
        f.head->toFront();
        f.hand1->x = 7;
        f.hand2->x = -8.5;
    }
    // Repeated for every kind, so that no earlier reordering can leave a hand or the body over the
    // head.
    f.head->toFront();
}

}  // namespace

std::string currentOutfit(const Game& game) {
    const std::string action = game.sceneGrp.escapeAction.value_or("");
    const std::string& cloth = game.table.changeCloth;
    if (action == "dress" || cloth == "girl") return "girl";
    if (action == "shirt" || cloth == "lawyer") return "lawyer";
    if (action == "donuts" || action == "idCard" || cloth == "guard") return "guard";
    return "";
}

// The lawyer's suit keeps the build, so "2" becomes "Lawyer2"; the other two outfits replace the
// template kind altogether, and no outfit leaves it as it is.
std::string dressedBodyKind(const std::string& templateKind, const std::string& outfit) {
    if (outfit == "girl") return "girl";
    if (outfit == "lawyer") return "Lawyer" + templateKind;
    if (outfit == "guard") return "g";
    return templateKind;
}

// The colour suffix is added only where the branch asks for it. Kind "2" with suffix c gives
// body2c, hand2c and leg2; naked it gives bodyNaked2c, handNaked2c and legNaked2c; "g" gives
// bodyg, handgc and legg. A picture must exist under each name so formed.
void buildCharParts(CharFigure& f, const CharLook& look) {
    const std::string kind = (look.naked ? "Naked" : "") + look.bodyKind;
    const bool plainBody = look.lawyerOutfit || look.bodyKind == "g";
    const bool colouredLegs = look.bodyKind == "girl" || look.naked;
    const std::string bodyName = "prisonChar_body" + kind + (plainBody ? "" : look.color) + ".png";
    const std::string handName = "prisonChar_hand" + kind + look.color + ".png";
    const std::string legName = "prisonChar_leg" + kind + (colouredLegs ? look.color : "") + ".png";

    f.myShadow = picture("shadow.png", 40, 25, 0, 10);
    f.bodyGrp = std::make_shared<platform::Group>();
    f.body = picture(bodyName, 35, 35, 0, -18);
    f.head = picture("prisonChar_head" + look.headNum + ".png", 50, 50, 0, -43, 0.5, 0.6);
    f.head->xScale = -1;
    // The group carries the hand's offset and the picture inside sits at 0, 0, so layer can shift
    // the hand by moving the group alone.
    f.hand1 = std::make_shared<platform::Group>();
    f.hand1->x = 5;
    f.hand1->y = -28;
    f.hand1->insert(limb(handName, 20, 35, 0, 0));
    f.hand2 = limb(handName, 20, 35, -7.5, -28);
    f.hand2->xScale = -1;
    f.leg1 = limb(legName, 15, 22, 0, -9);
    f.leg2 = limb(legName, 15, 22, -1, -9);
    f.leg2->xScale = -1;

    f.insert(f.myShadow);
    f.insert(f.bodyGrp);
    f.bodyGrp->insert(f.body);
    f.bodyGrp->insert(f.head);
    f.bodyGrp->insert(f.hand1);
    f.bodyGrp->insert(f.hand2);
    f.insert(f.leg1);
    f.insert(f.leg2);
    // Has to follow the insertions, since each insert adds its part on top and would undo the
    // order set here.
    layer(f, look);
}

}  // namespace game
