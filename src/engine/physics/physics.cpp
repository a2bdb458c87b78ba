/*
 * Answers overlap questions from the index of the current world, and casts by sweeping a shape
 * against the pieces near its path. Both casts make the direction a unit vector, let one helper
 * find the nearest hit and then work out the point themselves.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace korvanth {
namespace {

/// A point is given this radius, so that it cannot slip through the seam between two pieces of one collider.
constexpr float pointRadius = 4 * touchTolerance;
/// How far a cast box may be inside a wall at its side without catching on the wall's seams.
constexpr float slidingMargin = 0.01f;
/// Stands in for an infinite distance.
constexpr float farthestCast = 1e4f;

// The span is only a view of a list kept elsewhere, so the callers copy out of it at once.
std::span<Collider* const> findOverlaps(const Shape& shape, const ContactFilter& filter) {
    return PhysicsWorld::current().index().overlapping(shape, filter);
}

std::vector<Collider*> toVector(std::span<Collider* const> colliders) {
    return {colliders.begin(), colliders.end()};
}

/// `direction` is a unit vector. The caller fills in the point.
Hit cast(const Shape& shape, Vec2 direction, float distance, const ContactFilter& filter, const Object* ignored) {
    // An infinite distance times a zero component of the direction would be NaN and spoil the
    // bounds of the path.
    distance = std::min(distance, farthestCast);
    const Bounds path = enclosing(shape.bounds(), shape.transformed({.origin = direction * distance}).bounds());
    Hit nearest;
    const auto tryPiece = [&](Collider& collider, const Shape& piece) {
        if (!passes(collider, filter) || (ignored && collider.object().isWithin(*ignored)))
            return;
        const std::optional<Impact> impact = sweep(shape, direction, distance, piece);
        // Equal distances go to the lower id, so the order in which the pieces are visited does
        // not matter.
        if (impact && (!nearest || std::pair(impact->distance, collider.id()) <
                                       std::pair(nearest.distance, nearest.collider->id())))
            nearest = {&collider, {}, impact->normal, impact->distance};
    };
    PhysicsWorld::current().index().forEachNear(path.widened(touchTolerance), filter.layers, tryPiece);
    return nearest;
}

} // namespace

// On the seam of two boxes the circle reaches 4e-5 into each, more than the 1e-5 that an overlap
// needs, so the point is found.
std::size_t Physics::overlapPoint(Vec2 point, const ContactFilter& filter, std::span<Collider*> found) {
    return copyInto(found, findOverlaps(Shape::circle(point, pointRadius), filter));
}

std::size_t Physics::overlapArea(const Bounds& area, const ContactFilter& filter, std::span<Collider*> found) {
    return copyInto(found, findOverlaps(Shape::box(area), filter));
}

std::vector<Collider*> Physics::overlapPoint(Vec2 point, const ContactFilter& filter) {
    return toVector(findOverlaps(Shape::circle(point, pointRadius), filter));
}

std::vector<Collider*> Physics::overlapArea(const Bounds& area, const ContactFilter& filter) {
    return toVector(findOverlaps(Shape::box(area), filter));
}

Hit Physics::raycast(Vec2 origin, Vec2 direction, float distance, const ContactFilter& filter, const Object* ignored) {
    direction = direction.normalized();
    Hit hit = cast(Shape::circle(origin, 0), direction, distance, filter, ignored);
    hit.point = origin + direction * hit.distance;
    return hit;
}

Hit Physics::boxCast(Vec2 center, Vec2 size, Vec2 direction, float distance, const ContactFilter& filter,
                     const Object* ignored) {
    direction = direction.normalized();
    // A quarter of the size at most, so that a thin box keeps at least half its width: one 0.02
    // high gets a margin of 0.005 and stays 0.01 high.
    const float margin = std::min({slidingMargin, size.x / 4, size.y / 4});
    // Slims the box across its path only: a 1 by 1 box cast to the right becomes 1 by 0.98 and
    // still meets walls ahead at the true distance.
    const Vec2 slimmed = size - Vec2{std::abs(direction.y), std::abs(direction.x)} * (2 * margin);
    Hit hit = cast(Shape::box(Bounds::around(center, slimmed)), direction, distance, filter, ignored);
    // Uses the full size. Against a wall with normal (-1, 0) this is the middle of the box's right
    // side; after a miss it is the centre.
    hit.point = center + direction * hit.distance - hit.normal * size / 2;
    return hit;
}

LayerMask Physics::collisionMask(Layer layer) {
    return PhysicsWorld::current().matrix().partnersOf(layer);
}

} // namespace korvanth
