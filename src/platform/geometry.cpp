/*
 * Computes unions and intersections of boxes and composes, applies and inverts affine transforms.
 * Boxes go through a transform by their corners, and the results are new values, except that unite
 * changes its first argument.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Bounds Bounds::united(const Bounds& other) const {
    return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
            std::max(yMax, other.yMax)};
}

Bounds Bounds::intersected(const Bounds& other) const {
    Bounds r{std::max(xMin, other.xMin), std::max(yMin, other.yMin), std::min(xMax, other.xMax),
             std::min(yMax, other.yMax)};
    // For x ranges 0 to 10 and 20 to 30, xMin is 20 and xMax is 10. Raising xMax to 20 makes the
    // width 0 instead of negative.
    r.xMax = std::max(r.xMax, r.xMin);
    r.yMax = std::max(r.yMax, r.yMin);
    return r;
}

Transform Transform::translation(double x, double y) { return {1, 0, 0, 1, x, y}; }

Transform Transform::rotation(double degrees) {
    if (degrees == 0) return {};
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return {c, s, -s, c, 0, 0};
}

Transform Transform::scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

// Order matters: translation(10, 0) * scaling(2, 2) sends (1, 1) to (12, 2), while the reverse
// product sends it to (22, 2).
Transform Transform::operator*(const Transform& r) const {
    return {a * r.a + c * r.b,         b * r.a + d * r.b,         a * r.c + c * r.d,
            b * r.c + d * r.d,         a * r.tx + c * r.ty + tx,  b * r.tx + d * r.ty + ty};
}

Point Transform::apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

std::optional<Transform> Transform::inverted() const {
    const double det = a * d - b * c;
    // Also refuses nearly flat transforms, such as a uniform scale below one millionth, before
    // dividing by the determinant.
    if (std::abs(det) < 1e-12) return std::nullopt;
    const double ia = d / det;
    const double ib = -b / det;
    const double ic = -c / det;
    const double id = a / det;
    return Transform{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Bounds transformedBounds(const Transform& t, const Bounds& box) {
    // After a rotation any corner may be the extreme one, so two opposite corners would not do.
    const Point corners[] = {t.apply({box.xMin, box.yMin}), t.apply({box.xMax, box.yMin}),
                             t.apply({box.xMin, box.yMax}), t.apply({box.xMax, box.yMax})};
    Bounds r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Point& p : corners) r = r.united({p.x, p.y, p.x, p.y});
    return r;
}

// An empty optional takes the box as it is; starting from a default box would pull the point (0,
// 0) into the result.
void unite(std::optional<Bounds>& into, const Bounds& box) { into = into ? into->united(box) : box; }

}  // namespace platform
