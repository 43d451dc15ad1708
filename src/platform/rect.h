#pragma once
// A filled rectangle, optionally with rounded corners.
#include "platform/node.h"

namespace platform {

class Rect : public Node {
public:
    Rect(double width_, double height_, double cornerRadius_ = 0)
        : width(width_), height(height_), cornerRadius(cornerRadius_) {}

    double width;
    double height;
    double cornerRadius;

    std::optional<Bounds> localBounds() const override { return anchoredBox(width, height, anchorX, anchorY); }

protected:
    void drawSelf(Painter& painter, const Transform& toContent, double alpha) const override;
};

}  // namespace platform
