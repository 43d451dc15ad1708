/*
 * Builds the phone contacts, each with its call buttons and the terms behind them; an offer that
 * is not set stays an empty optional or an empty list.
 */
#include "game/rules/tables/outsiders.h"

namespace game {

// Each contact is finished before the next is inserted, so no reference is used after a later
// insert. A button such as "visit" or "car" needs its matching field set.
ByName<Outsider> makeOutsiderInfo() {
    ByName<Outsider> info;

    Outsider& gf = info["gf"];
    gf.skillArray = {"back", "flirt2", "visit", "askFood", "dress"};
    // Rows run from the highest minimum down because rewardFor takes the first that fits: relation
    // 70 skips the burger and gets coffee.
    gf.food = {{"burger", 100}, {"coffee", 50}, {"apple", 0}};
    gf.visit = Visit{60, 100, 100, -30, -40};
    gf.dress = Offer{65, -35};

    Outsider& wife = info["wife"];
    wife.skillArray = {"back", "flirt2", "visit", "askFood", "money"};
    wife.food = {{"burger", 100}, {"donuts", 50}, {"bread", 0}};
    wife.money = {{90, 100}, {35, 50}, {12, 0}};
    wife.visit = Visit{100, 90, 30, -10, -10};

    Outsider& grandma = info["grandma"];
    grandma.skillArray = {"back", "phone2", "askFood", "money", "car"};
    grandma.food = {{"burger", 100}, {"meat", 50}, {"candy", 0}};
    grandma.money = {{50, 100}, {20, 50}, {8, 0}};
    grandma.car = Offer{500, -200};

    Outsider& gangster = info["gangster"];
    gangster.skillArray = {"back", "phone2", "money", "car", "helicopter"};
    // The last minimum is 30, so relation 20 gets nothing and refusalMinimum names 30.
    gangster.money = {{200, 100}, {70, 70}, {30, 30}};
    gangster.car = Offer{800, -100};
    gangster.helicopter = Offer{4000, -100};

    Outsider& lawyer = info["lawyer"];
    lawyer.skillArray = {"back", "bribe", "parole", "shirt", "helicopter"};
    lawyer.bribe = OutsiderBribe{50, 30};
    lawyer.shirt = Offer{99, -35};
    lawyer.parole = Offer{199, -90};
    lawyer.helicopter = Offer{9999, -120};

    Outsider& kids = info["kids"];
    kids.skillArray = {"back", "bribe", "visit"};
    kids.visit = Visit{70, 60, 30, 0, -20};
    kids.bribe = OutsiderBribe{10, 20};

    Outsider& quenlo = info["quenlo"];
    quenlo.skillArray = {"back", "money", "askFood", "visit"};
    quenlo.food = {{"candy", 100}, {"candy", 50}, {"candy", 0}};
    quenlo.money = {{4, 100}, {4, 50}, {4, 0}};
    quenlo.visit = Visit{60, -100, 10, 0, 0};

    return info;
}

}  // namespace game
