#pragma once
// A picture by name (a path under the image folder, e.g. "bg_yard.png" or
// "fr/t_menu.png") shown at its display size and tinted by its fill colour.
#include <string>

#include "platform/node.h"

namespace platform {

class Image : public Node {
public:
    Image(std::string name_, double width_, double height_)
        : name(std::move(name_)), width(width_), height(height_) {}

    std::string name;
    double width;
    double height;

    std::optional<Bounds> localBounds() const override { return anchoredBox(width, height, anchorX, anchorY); }

protected:
    void drawSelf(Painter& painter, const Transform& toContent, double alpha) const override;
};

}  // namespace platform
