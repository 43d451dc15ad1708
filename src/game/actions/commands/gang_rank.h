#pragma once
// The gang-rank officer's promotions, in the selected character's stage:
// the talk, the request and the paid promotion.

namespace game {

class CommandTable;

void registerGangRankCommands(CommandTable& table);

}  // namespace game
