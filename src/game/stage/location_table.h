#pragma once
// The location table: each place registers the builder of its identifiers.
// A place is one file under stage/locations/ whose register function is
// listed in stage/locations/all_locations.cpp.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Game;

using LocationBuilder = std::function<void(Game&)>;

class LocationTable {
public:
    // A second builder for one identifier replaces the first.
    void add(std::string id, LocationBuilder builder) { builders_[std::move(id)] = std::move(builder); }
    // The builder of an identifier, or null.
    const LocationBuilder* find(std::string_view id) const {
        const auto found = builders_.find(id);
        return found == builders_.end() ? nullptr : &found->second;
    }
    std::size_t size() const { return builders_.size(); }
    std::vector<std::string> ids() const {
        std::vector<std::string> ids;
        for (const auto& [id, builder] : builders_) ids.push_back(id);
        return ids;
    }

private:
    std::map<std::string, LocationBuilder, std::less<>> builders_;
};

// Every place of the game, registered once on first use.
const LocationTable& locationTable();
// Fills a table with every place (all_locations.cpp).
void registerAllLocations(LocationTable& table);

}  // namespace game
