#pragma once
// Points, axis-aligned bounds and affine transforms in content units (y down,
// rotation in degrees, clockwise on screen).
#include <optional>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
};

struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }
    bool contains(Point p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    // Whether the two boxes share a point (edges included).
    bool overlaps(const Bounds& other) const {
        return xMin <= other.xMax && other.xMin <= xMax && yMin <= other.yMax && other.yMin <= yMax;
    }
    Bounds united(const Bounds& other) const;
    // Empty intersections collapse to a zero-sized box.
    Bounds intersected(const Bounds& other) const;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Transform translation(double x, double y);
    static Transform rotation(double degrees);
    static Transform scaling(double sx, double sy);

    // The transform that applies rhs first, then this.
    Transform operator*(const Transform& rhs) const;
    Point apply(Point p) const;
    // None when the transform is singular (a scale of 0).
    std::optional<Transform> inverted() const;
    // Maps boxes to boxes: no rotation or shear (mirroring allowed).
    bool isAxisAligned() const { return b == 0 && c == 0; }
};

// Axis-aligned bounds of a box after a transform.
Bounds transformedBounds(const Transform& transform, const Bounds& box);

// Grows an optional box by another.
void unite(std::optional<Bounds>& into, const Bounds& box);

}  // namespace platform
