#pragma once
// The changes an outcome panel stands for, applied to the running game the
// moment a card is added: needs (kept within 0..100), money, fame, gang
// respect, characteristics, items and pets, relations (kept within
// -100..100) and titles. Touches records only, never a node.
#include <string>
#include <string_view>
#include <variant>

namespace game {

class Game;
struct GameData;

// A change of a need, money, fame, gang respect, a characteristic, or an
// item's count; "newSkill" and "nothing" change nothing.
struct StatChange {
    std::string kind;
    double amount = 0;
};

enum class RelationKind { gang, outsider, prisoner, guards };

// A relation change: `name` is the gang name or the outsider key, `number`
// the prisoner's roster number or the staff slot.
struct RelationChange {
    RelationKind kind = RelationKind::prisoner;
    std::string name;
    int number = 0;
    int delta = 0;
};

// Awards a title into the running game and the hall of fame.
struct TitleAward {
    std::string title;
};

using OutcomeChange = std::variant<StatChange, RelationChange, TitleAward>;

// What the card shows of an applied relation change.
struct AppliedRelation {
    bool known = false;  // false for a gang name the gang list does not hold
    int before = 0;
    int after = 0;
};

// Applies one card's change; answers the relation's old and new value for a relation change.
AppliedRelation applyOutcomeChange(Game& game, const OutcomeChange& change);

// Whether a change kind names one of the five characteristics.
bool isCharacteristic(std::string_view kind);

// Clamps each of the player's needs to 0..100.
void limitStats(GameData& data);

// A need or the money changed without a card; other kinds change nothing.
void changeStatValue(GameData& data, std::string_view kind, double amount);

}  // namespace game
