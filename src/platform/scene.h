#pragma once
// The scene manager: the game's scenes by name. Opening one runs its load and
// then its entry, whose root group is put on the stage beneath whatever the
// load placed there.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/node.h"

namespace platform {

struct Scene {
    std::function<void()> load;
    std::function<std::shared_ptr<Group>()> entry;
};

class Scenes {
public:
    explicit Scenes(std::shared_ptr<Group> stage) : stage_(std::move(stage)) {}

    void add(const std::string& name, Scene scene);
    // The scene's root group; null for an unknown name, which runs nothing.
    // The root of a scene opened before is removed.
    std::shared_ptr<Group> open(const std::string& name);

    const std::string& currentName() const { return currentName_; }
    const std::shared_ptr<Group>& root() const { return root_; }

private:
    std::shared_ptr<Group> stage_;
    std::map<std::string, Scene> scenes_;
    std::string currentName_;
    std::shared_ptr<Group> root_;
};

}  // namespace platform
