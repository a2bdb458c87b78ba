// Upright rectangles, and the transforms that carry points from one space into another.
#pragma once

#include "engine/math/vector.h"

namespace korvanth {

struct Bounds {
    Vec2 min;
    Vec2 max;

    static constexpr Bounds around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 center() const { return (min + max) / 2; }
    constexpr Vec2 size() const { return max - min; }
    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    constexpr Bounds widened(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
    /// The outline counts as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// Rectangles that only touch do not overlap.
    constexpr bool overlaps(const Bounds& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    /// The nearest point inside.
    constexpr Vec2 nearest(Vec2 p) const {
        return {p.x < min.x ? min.x : p.x > max.x ? max.x : p.x, p.y < min.y ? min.y : p.y > max.y ? max.y : p.y};
    }
    /// The part that the other one covers too; it has no area if they do not overlap.
    constexpr Bounds within(const Bounds& other) const { return {nearest(other.min), nearest(other.max)}; }
};

/// A scale, a turn and a shift in one: where the two unit axes and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine from(Vec2 position, float degrees, Vec2 scale) { return from(position, turnOf(degrees), scale); }
    /// For a caller that keeps the turn's cosine and sine, which cost more than the rest together.
    static constexpr Affine from(Vec2 position, Vec2 turn, Vec2 scale) {
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }
    /// The cosine and sine of the angle; exact for no turn.
    static Vec2 turnOf(float degrees) { return degrees == 0 ? Vec2{1, 0} : Vec2::fromAngle(degrees); }

    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 point(Vec2 p) const { return origin + direction(p); }
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// A transform that has flattened its space has no inverse; the result then maps every point to the origin.
    constexpr Affine inverse() const {
        const float area = determinant();
        if (area == 0)
            return {{}, {}, {}};
        Affine result{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
        result.origin = -result.direction(origin);
        return result;
    }

    /// The smallest upright rectangle around a transformed one.
    Bounds bounds(const Bounds& local) const {
        const Vec2 size = local.size();
        return Bounds::around(point(local.center()), {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                                                      std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
    }

    /// `inner` applies first.
    constexpr Affine operator*(const Affine& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), point(inner.origin)};
    }
};

} // namespace korvanth
