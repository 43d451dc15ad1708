/*
 * Gathers the commands of the separate command files into one table and hands it to the game. The
 * array of function pointers is the only link between this code and those files: each entry takes
 * the table by reference and adds its own commands to it. loadCommandTable walks the array from
 * top to bottom, and the game gets the table only after the last entry has run. A new group needs
 * its header included here and a line in the array, otherwise its commands do not reach this
 * table.
 */
#include "game/actions/commands/all_commands.h"

#include <memory>

#include "game/bar/command_table.h"
#include "game/actions/commands/boxing.h"
#include "game/actions/commands/escape_gates.h"
#include "game/actions/commands/conversation.h"
#include "game/actions/commands/escape_wall.h"
#include "game/actions/commands/escape_inside.h"
#include "game/actions/commands/escape_start.h"
#include "game/actions/commands/fight.h"
#include "game/actions/commands/leaving.h"
#include "game/actions/commands/gang_rank.h"
#include "game/actions/commands/mad_doctor.h"
#include "game/actions/commands/idle.h"
#include "game/actions/commands/main_menu.h"
#include "game/actions/commands/night.h"
#include "game/actions/commands/pastimes.h"
#include "game/actions/commands/lunch.h"
#include "game/actions/commands/showers.h"
#include "game/actions/commands/gangs.h"
#include "game/actions/commands/moves.h"
#include "game/actions/commands/sick_bay.h"
#include "game/actions/commands/solitary.h"
#include "game/actions/commands/persuasion.h"
#include "game/actions/commands/social.h"
#include "game/actions/commands/staff_services.h"
#include "game/actions/commands/quest_actions.h"
#include "game/actions/commands/shop_food.h"
#include "game/actions/commands/stealing.h"
#include "game/actions/commands/phone.h"
#include "game/actions/commands/tunnel_digging.h"
#include "game/actions/commands/tutorial_offer.h"
#include "game/actions/commands/work_shift.h"
#include "game/actions/commands/ways_out.h"
#include "game/game.h"

namespace game {

namespace {

// One line per group of commands, each registering from its own file.
constexpr void (*kCommandGroups[])(CommandTable&) = {
    registerLeavingCommands,
    registerBoxingCommands,
    registerConversationCommands,
    registerEscapeWallCommands,
    registerFightCommands,
    registerIdleCommands,
    registerMainMenuCommands,
    registerNightCommands,
    registerPastimeCommands,
    registerLunchCommands,
    registerShowerCommands,
    registerGangCommands,
    registerSickBayCommands,
    registerSolitaryCommands,
    registerQuestCommands,
    registerShopFoodCommands,
    registerStealingCommands,
    registerPhoneCommands,
    registerTutorialOfferCommands,
    registerWorkShiftCommands,
    registerStaffServiceCommands,
    registerMadDoctorCommands,
    registerMoveCommands,
    registerGangRankCommands,
    registerPersuasionCommands,
    registerSocialCommands,
    registerWaysOutCommands,
    registerEscapeInsideCommands,
    registerEscapeGateCommands,
    registerTunnelDiggingCommands,
    registerEscapeStartCommands,
};

}  // namespace

// Each call starts from an empty table, so a second call replaces the first one's table instead of
// adding the same commands to it twice.
void loadCommandTable(Game& game) {
    auto table = std::make_shared<CommandTable>();
    // The entries all fill the same table, passed as a plain reference that is good for the call;
    // the table's ownership stays here until the move below.
    for (const auto registerGroup : kCommandGroups) registerGroup(*table);
    // Assigned last, so if a registration throws, game.commandTable still holds what it held
    // before.
    game.commandTable = std::move(table);
}

}  // namespace game
