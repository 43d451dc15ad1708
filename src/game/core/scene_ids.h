#pragma once
// The scene ids: the key of every place the location builder makes, as
// data.location.scene and sceneGrp.whichScene hold them. Code names a place by
// these constants, so a misspelt one does not compile.
#include <array>

namespace game::scenes {

// The player's own cells.
inline constexpr const char* kOwnCell1 = "cell1";
inline constexpr const char* kOwnCell2 = "cell2";
inline constexpr const char* kOwnCell3 = "cell3";
inline constexpr const char* kMainMenu = "mainMenu";

// The six areas of the yard and of the cell blocks are the prefix and 1 to 6.
inline constexpr const char* kOutdoorPrefix = "bg_outdoor";
inline constexpr const char* kCellPrefix = "bg_cell";
inline constexpr const char* kOutdoor1 = "bg_outdoor1";
inline constexpr const char* kOutdoor2 = "bg_outdoor2";
inline constexpr const char* kOutdoor3 = "bg_outdoor3";
inline constexpr const char* kOutdoor4 = "bg_outdoor4";
inline constexpr const char* kOutdoor5 = "bg_outdoor5";
inline constexpr const char* kOutdoor6 = "bg_outdoor6";
inline constexpr const char* kCell1 = "bg_cell1";
inline constexpr const char* kCell2 = "bg_cell2";
inline constexpr const char* kCell3 = "bg_cell3";
inline constexpr const char* kCell4 = "bg_cell4";
inline constexpr const char* kCell5 = "bg_cell5";
inline constexpr const char* kCell6 = "bg_cell6";

// The places inside the walls.
inline constexpr const char* kKitchen = "bg_kitchen";
inline constexpr const char* kKitchenDoor = "bg_kitchenDoor";
inline constexpr const char* kToilet = "bg_toilet";
inline constexpr const char* kToiletTop = "bg_toiletTop";
inline constexpr const char* kSickBay = "bg_sickBay";
inline constexpr const char* kSolitary = "bg_solitary";
inline constexpr const char* kStoreRoom = "bg_storeRoom";
inline constexpr const char* kExecutionRoom = "bg_executionRoom";
inline constexpr const char* kExecutionRoomDoor = "bg_executionRoomDoor";
inline constexpr const char* kWardenOffice = "bg_wardenOffice";
inline constexpr const char* kSecurityRoom = "bg_securityRoom";
inline constexpr const char* kLaundry = "bg_laundry";
inline constexpr const char* kBreakroom = "bg_breakroom";

// The escape's places over the wall and away.
inline constexpr const char* kRoofTop = "bg_roofTop";
inline constexpr const char* kMainGate = "bg_mainGate";
inline constexpr const char* kHighFence = "bg_highFence";
inline constexpr const char* kDogPen = "bg_dog";
inline constexpr const char* kBus = "bg_bus";
inline constexpr const char* kMovingBus = "bg_MovingBus";
inline constexpr const char* kFreedom = "bg_freedom";

// Every scene id, each once.
inline constexpr std::array kAll = {
    kOwnCell1,  kOwnCell2,    kOwnCell3,      kMainMenu,   kOutdoor1,          kOutdoor2,      kOutdoor3,
    kOutdoor4,  kOutdoor5,    kOutdoor6,      kCell1,      kCell2,             kCell3,         kCell4,
    kCell5,     kCell6,       kKitchen,       kKitchenDoor, kToilet,           kToiletTop,     kSickBay,
    kSolitary,  kStoreRoom,   kExecutionRoom, kExecutionRoomDoor, kWardenOffice, kSecurityRoom, kLaundry,
    kBreakroom, kRoofTop,     kMainGate,      kHighFence,  kDogPen,            kBus,           kMovingBus,
    kFreedom,
};

}  // namespace game::scenes
