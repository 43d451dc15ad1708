#pragma once
// The final page: the life of one prisoner as the hall of fame keeps it. Page
// 1 the record, page 2 skills and escape team, then the victims 16 a page and
// the nick names 20 a page.
#include <optional>
#include <string>
#include <string_view>

namespace platform { struct TouchEvent; }

namespace game {

class Game;
struct RecordFields;

// The page builder: opens the record of `head` (nothing when he has none), or
// turns the open final page. `unsaved`: the record could not be written, which
// its first page tells.
void createFinalPage(Game& game, int head, std::optional<std::string_view> direction, bool unsaved = false);

// Its close: after an ending it brings the player to the main menu, whose
// hall-of-fame guard then speaks; on the main menu it only closes.
bool closeSkillPage_f3(Game& game, const platform::TouchEvent* event);

// The first gang title of the rank order that the record holds; "" for none.
std::string bestGangTitle(const RecordFields& record);

}  // namespace game
