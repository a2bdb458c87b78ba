// The convex pieces that every collider is made of, and the exact tests between two of them.
#pragma once

#include "engine/math/geometry.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace korvanth {

/// Positive when `b` turns left from `a`.
constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

constexpr Bounds enclosing(const Bounds& a, const Bounds& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// One to four corners, thickened by a radius: a point or circle, a capsule, a triangle or a box.
/// The corners may run either way round.
struct Shape {
    std::array<Vec2, 4> corners;
    int count = 0;
    float radius = 0;

    static Shape circle(Vec2 center, float radius) { return {{center}, 1, radius}; }
    static Shape capsule(Vec2 from, Vec2 to, float radius) { return {{from, to}, 2, radius}; }
    static Shape box(const Bounds& box) {
        return {{box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}}, 4};
    }

    std::span<const Vec2> points() const { return {corners.data(), static_cast<std::size_t>(count)}; }
    /// The radius stays as it is.
    Shape transformed(const Affine& transform) const {
        Shape result = *this;
        for (int i = 0; i < count; ++i)
            result.corners[i] = transform.point(corners[i]);
        return result;
    }
    /// Inline, because every filing and every query asks for it; in single numbers, which stay in registers.
    Bounds bounds() const {
        Bounds box{corners[0], corners[0]};
        for (int i = 1; i < count; ++i) {
            box.min.x = std::min(box.min.x, corners[i].x);
            box.min.y = std::min(box.min.y, corners[i].y);
            box.max.x = std::max(box.max.x, corners[i].x);
            box.max.y = std::max(box.max.y, corners[i].y);
        }
        return box.widened(radius);
    }
    /// That of the polygon between the corners, without the radius.
    float area() const;
    /// Whether both cover the same place, whatever the order of their corners.
    bool coincides(const Shape& other) const;
};

/// A straight stretch of an outline that has the solid on its left, with the corners before and after it.
struct OutlineEdge {
    Vec2 before;
    Vec2 from;
    Vec2 to;
    Vec2 after;
};

/// The narrowest overlap that counts, in world units. Without it, rounding would decide about shapes laid edge to edge.
inline constexpr float touchTolerance = 1e-5f;

/// Shapes that only touch do not overlap.
bool overlap(const Shape& a, const Shape& b);

struct Impact {
    float distance = 0;
    /// Points out of the obstacle.
    Vec2 normal;
};

/// Where `mover` meets `obstacle` on its way along a unit direction.
/// One that starts inside meets it at distance 0 if it heads deeper, and not at all if it slides along or leaves.
std::optional<Impact> sweep(const Shape& mover, Vec2 direction, float distance, const Shape& obstacle);

} // namespace korvanth
