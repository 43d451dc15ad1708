#pragma once
// The execution room's part in the mad doctor's service: the booked
// operation is carried out there.
namespace game {

class Game;

// Installs the stage's startOperation: the room is built off schedule for the operation.
void setExecutionRoomHooks(Game& game);

}  // namespace game
