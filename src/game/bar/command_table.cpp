/*
 * Appends commands in the order they are registered, so one registered twice keeps both entries
 * and the earlier is met first.
 */
#include "game/bar/command_table.h"

namespace game {

void CommandTable::addLocation(const std::string& branch, std::string command, CommandHandler handler, CommandCondition when) {
    branches_[branch].push_back({std::move(command), std::move(handler), std::move(when)});
}

void CommandTable::addSelectedChar(std::string command, CommandHandler handler, CommandCondition when) {
    selectedChar_.push_back({std::move(command), std::move(handler), std::move(when)});
}

void CommandTable::addGeneric(std::string command, CommandHandler handler, CommandCondition when) {
    generic_.push_back({std::move(command), std::move(handler), std::move(when)});
}

// Gives null for a key nothing was registered under, without creating it. The pointer survives new
// branches, but an entry's address may change when its own branch grows.
const std::vector<CommandEntry>* CommandTable::branch(const std::string& key) const {
    const auto found = branches_.find(key);
    return found == branches_.end() ? nullptr : &found->second;
}

}  // namespace game
