// Questions to the colliders of the current world. They see every change at once, also while the game is paused.
// Shapes that only touch along an edge do not overlap, and results come oldest collider first.
#pragma once

#include "engine/physics/collider.h"

namespace korvanth {

/// What a cast met first. It is false when there was nothing.
struct Hit {
    Ref<Collider> collider;
    Vec2 point;
    /// Points out of the collider; zero without one.
    Vec2 normal;
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

class Physics {
public:
    /// These fill `found` as far as it goes and return the number of colliders in it.
    static std::size_t overlapPoint(Vec2 point, const ContactFilter& filter, std::span<Collider*> found);
    static std::size_t overlapArea(const Bounds& area, const ContactFilter& filter, std::span<Collider*> found);

    static std::vector<Collider*> overlapPoint(Vec2 point, const ContactFilter& filter = {});
    static std::vector<Collider*> overlapArea(const Bounds& area, const ContactFilter& filter = {});

    /// `direction` may have any length and `distance` may be infinite; the colliders on and below `ignored` are passed
    /// over. A collider that the ray starts in is met, at distance 0, only if the ray heads deeper into it.
    static Hit raycast(Vec2 origin, Vec2 direction, float distance, const ContactFilter& filter = {},
                       const Object* ignored = nullptr);
    /// The same for an upright box. One that rests against a wall, or is slightly inside it, can slide along and leave.
    static Hit boxCast(Vec2 center, Vec2 size, Vec2 direction, float distance, const ContactFilter& filter = {},
                       const Object* ignored = nullptr);

    /// The layers that a layer has contacts with: all but those that `layers.yaml` pairs it with under `ignore`.
    static LayerMask collisionMask(Layer layer);

    /// World units per second squared, for a body with a gravity scale of 1.
    static constexpr Vec2 gravity{0, -9.81f};
};

} // namespace korvanth
