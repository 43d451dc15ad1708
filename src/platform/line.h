#pragma once
// A polyline through points of its frame (anchors do not apply), stroked in
// its stroke colour.
#include <vector>

#include "platform/node.h"

namespace platform {

class Line : public Node {
public:
    Line(std::vector<Point> points_, double strokeWidth_ = 1, Color stroke_ = {})
        : points(std::move(points_)), strokeWidth(strokeWidth_), stroke(stroke_) {}

    std::vector<Point> points;
    double strokeWidth;
    Color stroke;

    std::optional<Bounds> localBounds() const override;
    bool hitsLocal(Point local) const override;

protected:
    void drawSelf(DrawPass& pass, const Transform& toContent, double alpha) const override;
};

}  // namespace platform
