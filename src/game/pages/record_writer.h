#pragma once
// The hall-of-fame record writer: the ended game's record goes into the hall
// of fame, replacing the prisoner's earlier record in place or appended, and
// the History file is written whole.
#include <string>

#include "game/core/one_list.h"
#include "game/rules/tables/roster.h"
#include "game/shell/history.h"

namespace game {

class Game;
struct GameData;

// The twelve fields of one ended game, as the pages read them.
struct RecordFields {
    int head = 0;                  // the prisoner's roster number
    CharStats charStats;           // name and stats at the end
    OneList<std::string> skills;   // held at the end
    OneList<std::string> titles;   // earned in that game, in order
    std::string endResult;         // "t_final_..."
    int prisonSentence = 0;        // days; -1 after a murder that led to death row
    bool deathRow = false;
    int myDay = 0;                 // days served
    OneList<int> deadList;         // his victims, in order
    OneList<int> escapeTeam;
    OneList<int> abandoned;        // left behind by a successful escape
    int loadGame = 0;              // continuations from the Data file

    static void fields(auto& self, auto&& visit) {
        visit("head", self.head);
        visit("charStats", self.charStats);
        visit("skills", self.skills);
        visit("titles", self.titles);
        visit("endResult", self.endResult);
        visit("prisonSentence", self.prisonSentence);
        visit("deathRow", self.deathRow);
        visit("myDay", self.myDay);
        visit("deadList", self.deadList);
        visit("escapeTeam", self.escapeTeam);
        visit("abandoned", self.abandoned);
        visit("loadGame", self.loadGame);
    }
    bool operator==(const RecordFields&) const = default;
};

// Copies of the running game's fields.
RecordFields prisonerRecord(const GameData& data);
// The record in the hall of fame's stored form.
PrisonerRecord storedRecord(const RecordFields& fields);
// A stored record's fields; one that is missing or of the wrong kind keeps its
// default, and the inmates of its lists who are not in the roster are left out.
RecordFields readRecord(const PrisonerRecord& record);

// Writes the running game's record into game.history and saves the History
// file; false when it could not be written, the record then kept in memory
// for the next write.
bool saveRecord(Game& game);

}  // namespace game
