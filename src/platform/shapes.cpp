/*
 * Hands the geometry of rectangles, pictures and lines to the painter, with the inherited opacity
 * multiplied into each colour's own, and works out bounds and hits for lines.
 */
#include <algorithm>
#include <cmath>

#include "platform/image.h"
#include "platform/line.h"
#include "platform/painter.h"
#include "platform/rect.h"

namespace platform {

namespace {
Color withAlpha(Color color, double alpha) {
    color.a *= alpha;
    return color;
}

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    // The nearest point as a fraction of the way from a to b, clamped to the ends. When a and b
    // coincide it stays 0, which avoids dividing by zero.
    double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}
}  // namespace

void Rect::drawSelf(DrawPass& pass, const Transform& toContent, double alpha) const {
    pass.painter.drawRect(toContent, *localBounds(), cornerRadius, withAlpha(fill, alpha));
}

void Image::drawSelf(DrawPass& pass, const Transform& toContent, double alpha) const {
    pass.painter.drawImage(toContent, *localBounds(), name, withAlpha(fill, alpha));
}

std::optional<Bounds> Line::localBounds() const {
    std::optional<Bounds> bounds;
    const double half = strokeWidth / 2;
    // Widens each point by half the stroke; without points there are no bounds.
    for (const Point& p : points) unite(bounds, {p.x - half, p.y - half, p.x + half, p.y + half});
    return bounds;
}

bool Line::hitsLocal(Point local) const {
    // At least 1 unit, so hairlines can be hit: a stroke of 0.5 reaches 1, not 0.25.
    const double reach = std::max(strokeWidth / 2, 1.0);
    for (std::size_t i = 1; i < points.size(); ++i)
        if (distanceToSegment(local, points[i - 1], points[i]) <= reach) return true;
    return false;
}

void Line::drawSelf(DrawPass& pass, const Transform& toContent, double alpha) const {
    if (points.size() >= 2) pass.painter.drawLine(toContent, points, strokeWidth, withAlpha(stroke, alpha));
}

}  // namespace platform
