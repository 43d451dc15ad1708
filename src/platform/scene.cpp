/*
 * Registers scenes by name and swaps the root group on the stage when one is opened.
 */
#include "platform/scene.h"

namespace platform {

void Scenes::add(const std::string& name, Scene scene) { scenes_[name] = std::move(scene); }

std::shared_ptr<Group> Scenes::open(const std::string& name) {
    const auto found = scenes_.find(name);
    if (found == scenes_.end()) return nullptr;
    if (root_) root_->removeSelf();
    root_ = nullptr;
    currentName_ = name;
    // Copied: the load may add scenes.
    const Scene scene = found->second;
    if (scene.load) scene.load();
    root_ = scene.entry ? scene.entry() : nullptr;
    // A missing entry, or one that returns null, still yields an empty root, so a null result
    // means only an unknown name.
    if (!root_) root_ = std::make_shared<Group>();
    stage_->insert(0, root_);
    return root_;
}

}  // namespace platform
