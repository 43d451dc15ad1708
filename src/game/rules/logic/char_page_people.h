#pragma once
// Who the player's character page lists: his friends and enemies among the
// prisoners present or killed, and the pages each list needs.
#include "game/core/one_list.h"

namespace game {

struct GameData;

inline constexpr int kPeoplePerPage = 16;
inline constexpr int kNickNamesPerPage = 20;
inline constexpr int kFriendRelation = 100;
inline constexpr int kEnemyRelation = -40;

struct CharPagePeople {
    OneList<int> friends;  // prisoner numbers, ascending
    OneList<int> enemies;
    int friendNum = 1;  // pages of each list, at least one
    int enemyNum = 1;
    int deadNum = 1;
};

// Pages of `perPage` entries that `count` entries need; one for none.
int pagesFor(int count, int perPage);

// Friends (relation 100 or more) and enemies (-40 or less) among the prisoners
// present or among the player's victims; never the player himself.
CharPagePeople charPagePeople(const GameData& data);

}  // namespace game
