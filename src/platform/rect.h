#pragma once
// A filled rectangle, optionally with rounded corners.
#include "platform/box_node.h"

namespace platform {

class Rect : public BoxNode {
public:
    Rect(double width_, double height_, double cornerRadius_ = 0) : BoxNode(width_, height_), cornerRadius(cornerRadius_) {}

    double cornerRadius;

protected:
    void drawSelf(DrawPass& pass, const Transform& toContent, double alpha) const override;
};

}  // namespace platform
