/*
 * Sorts prisoners into friends and enemies by their relation to the player, then derives the page
 * counts from the list sizes.
 */
#include "game/rules/logic/char_page_people.h"

#include <vector>

#include "game/core/contains.h"
#include "game/rules/records/game_data.h"

namespace game {

// Rounds up: 17 entries at 16 a page give (17 + 15) / 16 = 2.
int pagesFor(int count, int perPage) { return count <= 0 ? 1 : (count + perPage - 1) / perPage; }

CharPagePeople charPagePeople(const GameData& data) {
    std::vector<int> present;
    for (const char* key : {"mobsters", "goldCoin", "heartBreakers", "rosesAndGuns", "others"})
        if (const auto* listed = findIn(data.sortPpl, key)) present.insert(present.end(), listed->begin(), listed->end());
    CharPagePeople people;
    // Walking the numbers from 1 keeps both lists ascending and free of duplicates, even if a
    // prisoner is in several groups.
    for (int number = 1; number <= data.relationPrisoner.size(); ++number) {
        if (number == data.charInfos.head) continue;
        if (!contains(present, number) && !contains(data.deadList, number)) continue;
        const int relation = data.relationPrisoner[number];
        // Relations from -39 to 99 fall in neither list.
        if (relation >= kFriendRelation) people.friends.push_back(number);
        else if (relation <= kEnemyRelation) people.enemies.push_back(number);
    }
    people.friendNum = pagesFor(people.friends.size(), kPeoplePerPage);
    people.enemyNum = pagesFor(people.enemies.size(), kPeoplePerPage);
    people.deadNum = pagesFor(data.deadList.size(), kPeoplePerPage);
    return people;
}

}  // namespace game
