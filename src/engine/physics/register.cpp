/*
 * Names the component types in a single registry call; a further physics component is registered
 * by joining this list.
 */
#include "engine/physics/register.h"

#include "engine/content/registry.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/tilemap_collider.h"

namespace korvanth {

void registerPhysicsComponents(Registry& registry) {
    registry.add<Collider, BoxCollider, CapsuleCollider, CircleCollider, PolygonCollider, TilemapCollider, Rigidbody>();
}

} // namespace korvanth
