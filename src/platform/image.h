#pragma once
// A picture by name (a path under the image folder, e.g. "bg_yard.png" or
// "fr/t_menu.png") shown at its display size and tinted by its fill colour.
#include <string>

#include "platform/box_node.h"

namespace platform {

class Image : public BoxNode {
public:
    Image(std::string name_, double width_, double height_) : BoxNode(width_, height_), name(std::move(name_)) {}

    std::string name;

protected:
    void drawSelf(DrawPass& pass, const Transform& toContent, double alpha) const override;
};

}  // namespace platform
