#pragma once
// What nodes draw through. Colours arrive with the node's alpha, multiplied
// down the tree, already folded into their `a`.
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"

namespace platform {

class Text;

class Painter {
public:
    virtual ~Painter() = default;
    // `box` is in the node's frame; `toContent` maps that frame to content units.
    virtual void drawRect(const Transform& toContent, const Bounds& box, double cornerRadius, Color color) = 0;
    virtual void drawImage(const Transform& toContent, const Bounds& box, const std::string& name, Color tint) = 0;
    virtual void drawText(const Transform& toContent, const Bounds& box, const Text& text, Color color) = 0;
    virtual void drawLine(const Transform& toContent, const std::vector<Point>& points, double width, Color color) = 0;
    virtual void pushClip(const Transform& toContent, const Bounds& box) = 0;
    virtual void popClip() = 0;
};

}  // namespace platform
