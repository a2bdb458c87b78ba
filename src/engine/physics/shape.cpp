#include "engine/physics/shape.h"

#include <algorithm>
#include <limits>

namespace korvanth {
namespace {

/// A direction counts as leading into a surface only beyond this cosine, so that rounding never stops a slide.
constexpr float grazingCosine = 1e-3f;
/// Each round of a sweep is exact for flat sides; only a curve needs several.
constexpr int maxSweepRounds = 24;

/// The widest gap between two shapes along any direction; a negative one is the depth of their overlap.
struct Gap {
    float width = std::numeric_limits<float>::lowest();
    /// From the second shape towards the first.
    Vec2 normal{0, 1};
};

struct Extent {
    float min;
    float max;
};

Extent project(const Shape& shape, Vec2 axis) {
    Extent extent{dot(shape.corners[0], axis), dot(shape.corners[0], axis)};
    for (const Vec2 corner : shape.points().subspan(1)) {
        extent.min = std::min(extent.min, dot(corner, axis));
        extent.max = std::max(extent.max, dot(corner, axis));
    }
    return {extent.min - shape.radius, extent.max + shape.radius};
}

/// Visits every direction along which two shapes can be farthest apart: the normals of their sides and, where one of
/// them is round, the lines from corner to corner.
template <class Visitor>
void forEachAxis(const Shape& a, const Shape& b, Visitor visit) {
    const auto offer = [&](Vec2 direction) {
        if (const Vec2 axis = direction.normalized(); axis != Vec2{})
            visit(axis);
    };
    for (const Shape* shape : {&a, &b}) {
        // A triangle has three directions; a box is a parallelogram and has two.
        const int sides = shape->count == 3 ? 3 : shape->count / 2;
        for (int i = 0; i < sides; ++i) {
            const Vec2 side = shape->corners[(i + 1) % shape->count] - shape->corners[i];
            offer({-side.y, side.x});
        }
    }
    if (a.radius + b.radius == 0)
        return;
    visit({0, 1}); // Circles around one centre have no other.
    for (const Vec2 from : a.points())
        for (const Vec2 to : b.points())
            offer(to - from);
}

bool isUprightBox(const Shape& shape) {
    return shape.count == 4 && shape.corners[0].y == shape.corners[1].y && shape.corners[1].x == shape.corners[2].x;
}

Gap gapBetween(const Shape& a, const Shape& b) {
    Gap gap;
    forEachAxis(a, b, [&](Vec2 axis) {
        const Extent first = project(a, axis);
        const Extent second = project(b, axis);
        if (first.min - second.max > gap.width)
            gap = {first.min - second.max, axis};
        if (second.min - first.max > gap.width)
            gap = {second.min - first.max, -axis};
    });
    return gap;
}

} // namespace

float Shape::area() const {
    float twice = 0;
    for (int i = 2; i < count; ++i)
        twice += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return std::abs(twice) / 2;
}

bool Shape::coincides(const Shape& other) const {
    constexpr float tolerance = 1e-4f;
    const auto shared = [&](Vec2 corner) {
        return std::ranges::any_of(other.points(),
                                   [&](Vec2 p) { return (p - corner).lengthSquared() < tolerance * tolerance; });
    };
    return count == other.count && std::abs(radius - other.radius) < tolerance && std::ranges::all_of(points(), shared);
}

bool overlap(const Shape& a, const Shape& b) {
    if (isUprightBox(a) && isUprightBox(b))
        return a.bounds().widened(-touchTolerance).overlaps(b.bounds());
    return gapBetween(a, b).width < -touchTolerance;
}

std::optional<Impact> sweep(const Shape& mover, Vec2 direction, float distance, const Shape& obstacle) {
    // No path is shorter than the one that closes the widest gap, so the mover can safely advance that far each round.
    Impact impact;
    for (int round = 0; round < maxSweepRounds; ++round) {
        const Gap gap = gapBetween(mover.transformed({.origin = direction * impact.distance}), obstacle);
        const float closing = -dot(direction, gap.normal);
        if (closing < grazingCosine)
            return std::nullopt;
        impact.normal = gap.normal;
        if (gap.width < touchTolerance)
            break;
        impact.distance += gap.width / closing;
        if (impact.distance > distance)
            return std::nullopt;
    }
    return impact;
}

} // namespace korvanth
