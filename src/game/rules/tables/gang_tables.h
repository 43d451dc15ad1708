#pragma once
// Gangs, gang ranks, weapon damage and the escape tunnels.
#include <string>
#include <string_view>
#include <vector>

#include "game/core/identifiers.h"
#include "game/core/one_list.h"
#include "game/rules/tables/rule_types.h"

namespace game {

struct Gang {
    std::string gangName;      // "mobsters", ..., "snitch" for the guards' side
    std::string gangFullName;  // the localised full name
};

// The five gangs by number, full names not yet filled in; `gangFullNameKey`
// gives the `gangFullName` text key of each.
OneList<Gang> makeGangArray();
std::string_view gangFullNameKey(int gang);

// By gang rank (1 leader .. 4 member): the respect needed for the next
// promotion, which it then takes.
OneList<int> makeGangRespectPromo();

// Weapon to bonus points.
ByName<int> makeWeaponDmg();

struct Tunnel {
    int length = 0;  // dig points
    std::vector<ItemCount> tools;
};

ByName<Tunnel> makeTunnelInfo();

// A tunnel is open once its dig progress reaches its length.
inline bool tunnelOpen(const Tunnel& tunnel, int progress) { return progress >= tunnel.length; }

}  // namespace game
