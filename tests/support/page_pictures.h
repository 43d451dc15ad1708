#pragma once
// Reading the pictures of a page in tests.
#include <string>
#include <vector>

#include "platform/image.h"

namespace game::test {

inline void collectPictures(const platform::Node& node, std::vector<const platform::Image*>& into) {
    if (auto image = dynamic_cast<const platform::Image*>(&node)) into.push_back(image);
    if (auto group = dynamic_cast<const platform::Group*>(&node))
        for (const auto& child : group->children()) collectPictures(*child, into);
}

// The pictures under a node whose name is `name` (a localised one ends with it).
inline std::vector<const platform::Image*> picturesNamed(const platform::Node& node, const std::string& name) {
    std::vector<const platform::Image*> all;
    collectPictures(node, all);
    std::vector<const platform::Image*> found;
    for (const auto* image : all)
        if (image->name == name || (image->name.size() > name.size() &&
                                    image->name.compare(image->name.size() - name.size(), name.size(), name) == 0 &&
                                    image->name[image->name.size() - name.size() - 1] == '/'))
            found.push_back(image);
    return found;
}

}  // namespace game::test
