// The list of places: each registers the builders of its identifiers.
#include "game/stage/location_table.h"

namespace game {

// These functions are declared here and not in headers, so a new place needs two entries in this
// list: its declaration and its call in registerAllLocations. The signature must match the
// definition in the place's own source, or the program does not link.
void registerYard(LocationTable& table);
void registerCellBlocks(LocationTable& table);
void registerKitchen(LocationTable& table);
void registerShowers(LocationTable& table);
void registerWorkPlaces(LocationTable& table);
void registerOwnCell(LocationTable& table);
void registerMainMenu(LocationTable& table);
void registerSolitary(LocationTable& table);
void registerSickBay(LocationTable& table);
void registerExecutionRoom(LocationTable& table);
void registerWardenOffice(LocationTable& table);
void registerRoofTop(LocationTable& table);
void registerHighFence(LocationTable& table);
void registerDogPen(LocationTable& table);
void registerMovingBus(LocationTable& table);
void registerFreedom(LocationTable& table);
void registerBus(LocationTable& table);
void registerMainGate(LocationTable& table);
void registerSecurityRoom(LocationTable& table);
void registerKitchenDoor(LocationTable& table);
void registerExecutionRoomDoor(LocationTable& table);
void registerToiletRoof(LocationTable& table);
void registerStoreRoom(LocationTable& table);
void registerBus(LocationTable& table);
void registerMainGate(LocationTable& table);
void registerSecurityRoom(LocationTable& table);

// Calling each function by name ties every place to the program at link time, with no dependence
// on the initialisation order of globals. The order of the calls matters only where two places use
// the same identifier: LocationTable::add assigns, so the later call wins. The table passed in is
// filled in place, and entries it already holds under other identifiers stay.
void registerAllLocations(LocationTable& table) {
    registerYard(table);
    registerCellBlocks(table);
    registerKitchen(table);
    registerShowers(table);
    registerWorkPlaces(table);
    registerOwnCell(table);
    registerMainMenu(table);
    registerSolitary(table);
    registerSickBay(table);
    registerExecutionRoom(table);
    registerWardenOffice(table);
    registerRoofTop(table);
    registerHighFence(table);
    registerDogPen(table);
    registerMovingBus(table);
    registerFreedom(table);
    registerBus(table);
    registerMainGate(table);
    registerSecurityRoom(table);
    registerKitchenDoor(table);
    registerExecutionRoomDoor(table);
    registerToiletRoof(table);
    registerStoreRoom(table);
    registerBus(table);
    registerMainGate(table);
    registerSecurityRoom(table);
}

}  // namespace game
