/*
 * Fills the one shared table in a function-local static, so callers get it complete and const.
 */
#include "game/stage/location_table.h"

namespace game {

const LocationTable& locationTable() {
    static const LocationTable table = [] {
        LocationTable t;
        registerAllLocations(t);
        return t;
    }();
    return table;
}

}  // namespace game
