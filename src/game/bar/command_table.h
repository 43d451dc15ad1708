#pragma once
// The command table the action dispatcher runs a press through. Each group of
// actions registers its commands from its own file under actions/commands/:
// the location branches by branch key, the selected character's services and
// the generic commands. Within a branch or a stage the entries are tried in
// the order registered and the first whose condition holds runs.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/interface/command_button.h"

namespace game {

class Game;

// One press on its way through the stages.
struct Press {
    std::string command;
    ButtonFields fields;
    bool backHandled = false;   // a location branch dealt with "back" itself
    bool rememberPress = true;  // the command becomes prevButton at the end
    bool ended = false;         // a branch ended the press: no later stage, not remembered
};

using CommandHandler = std::function<void(Game&, Press&)>;
using CommandCondition = std::function<bool(const Game&, const Press&)>;

struct CommandEntry {
    std::string command;
    CommandHandler handler;
    CommandCondition when;  // none: always
};

// The location branches, tried in this order: the own cell ("cell1" to
// "cell3"), the scene ids, then the location names "outdoor" and "mainMenu".
inline constexpr const char* kOwnCellBranch = "ownCell";
// An entry under this command takes any press its condition accepts.
inline constexpr const char* kAnyCommand = "*";

class CommandTable {
public:
    // `branch` is kOwnCellBranch, a scene id ("bg_kitchen") or "outdoor" / "mainMenu".
    void addLocation(const std::string& branch, std::string command, CommandHandler handler, CommandCondition when = {});
    void addSelectedChar(std::string command, CommandHandler handler, CommandCondition when = {});
    void addGeneric(std::string command, CommandHandler handler, CommandCondition when = {});

    const std::vector<CommandEntry>* branch(const std::string& key) const;
    const std::vector<CommandEntry>& selectedChar() const { return selectedChar_; }
    const std::vector<CommandEntry>& generic() const { return generic_; }

private:
    std::map<std::string, std::vector<CommandEntry>> branches_;
    std::vector<CommandEntry> selectedChar_;
    std::vector<CommandEntry> generic_;
};

}  // namespace game
