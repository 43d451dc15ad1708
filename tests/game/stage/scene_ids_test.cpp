/*
 * Compares the ids in scenes::kAll with those locationTable() can build, in both directions, so a
 * place added on one side only is reported by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/core/scene_ids.h"
#include "game/stage/location_table.h"

namespace game {
namespace {

TEST(SceneIds, TheTableAndTheLocationBuilderKnowTheSamePlaces) {
    const std::set<std::string> table(scenes::kAll.begin(), scenes::kAll.end());
    // The set drops repeats, so a smaller size means a duplicate.
    EXPECT_EQ(table.size(), scenes::kAll.size()) << "an id is listed twice";
    const std::vector<std::string> built = locationTable().ids();
    for (const std::string& id : built) EXPECT_TRUE(table.contains(id)) << id << " is built but not in the table";
    for (const std::string& id : table)
        EXPECT_NE(std::find(built.begin(), built.end(), id), built.end()) << id << " is in the table but never built";
}

}  // namespace
}  // namespace game
