#pragma once
// The game's shared identifiers: gangs, ranks, stat positions, staff slots,
// roster caps, the gangless lists and the design space.
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The language of the texts and pictures when none is chosen or found.
inline constexpr std::string_view kDefaultLanguage = "en";

// The design space every position is given in.
inline constexpr double kContentWidth = 320;
inline constexpr double kContentHeight = 480;

// Gangs by number: 1 to 4 the inmates' gangs, 5 the guards' side.
inline constexpr int kGangCount = 4;
inline constexpr int kGuardsGang = 5;
// The roster keys of the four gangs' inmates present, in gang order; the
// guards' side is kGuardsGangKey.
inline const std::vector<std::string> kGangKeys = {"mobsters", "goldCoin", "heartBreakers", "rosesAndGuns"};
inline constexpr std::string_view kGuardsGangKey = "snitch";

// Gang ranks: 1 leader .. 4 member.
inline constexpr int kLeaderRank = 1;
inline constexpr int kCaptainRank = 2;

// Positions of `stats` (1-based).
inline constexpr int kHappiness = 1;
inline constexpr int kEnergy = 2;
inline constexpr int kHealth = 3;

// The roster: prisoners 1 to 102, staff slots 1 to 14.
inline constexpr int kPrisonerCount = 102;
inline constexpr int kStaffSlotCount = 14;
inline constexpr int kSpecialPrisoner = 102;
constexpr bool isRosterPrisoner(int number) { return number >= 1 && number <= kPrisonerCount; }
// The highest roster number that can be drawn as a gangless inmate.
inline constexpr int kLastGanglessInmate = 100;

// Staff slots: 1-6 guards, 7-9 empty, then these.
inline constexpr int kStaffWithoutRole = 9;  // staff numbers 1 to 9: the guards and the empty slots
inline constexpr int kWardenSlot = 11;
namespace staff {
inline constexpr int kDoctor = 10;
inline constexpr int kWarden = kWardenSlot;
inline constexpr int kMadDoctor = 12;
inline constexpr int kParoleOfficer = 13;
inline constexpr int kCook = 14;
}  // namespace staff

// Inmates present at once: of one gang, and of the gangless, in two crowds.
inline constexpr int kGangRosterCap = 10;
inline constexpr int kGanglessRosterCap = 20;
inline constexpr int kCrowdCap = 10;  // each half of the gangless

// The gangless lists of `sortPpl` and `waitingListPpl`: all of them, and their two crowds.
inline constexpr std::string_view kOthers = "others";
inline constexpr std::string_view kOthers1 = "others1";
inline constexpr std::string_view kOthers2 = "others2";

}  // namespace game
