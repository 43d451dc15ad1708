#pragma once
// The six areas of the yard and of the cell blocks: each shows one list of
// the inmates present, and the walk arrows lead to the neighbouring areas.
#include <string>

namespace game {

class LocationTable;

// Registers "<prefix>1" to "<prefix>6" under one location name.
void registerAreaScenes(LocationTable& table, const std::string& prefix, const std::string& locationName);

}  // namespace game
