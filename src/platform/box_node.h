#pragma once
// A leaf of a given width and height, placed by its anchors.
#include "platform/node.h"

namespace platform {

class BoxNode : public Node {
public:
    BoxNode(double width_, double height_) : width(width_), height(height_) {}

    double width;
    double height;

    std::optional<Bounds> localBounds() const override { return anchoredBox(width, height, anchorX, anchorY); }
};

}  // namespace platform
