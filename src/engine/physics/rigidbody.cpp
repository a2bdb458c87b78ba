/*
 * Enters the body into the current world's physics when enabled and withdraws it when disabled.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/schema.h"

namespace korvanth {

void Rigidbody::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, bodyType, velocity, gravityScale, mass, damping, freezeRotation);
}

void Rigidbody::onEnable() {
    PhysicsWorld::current().add(*this);
}

void Rigidbody::onDisable() {
    // The solver uses the place as an index, so a body without one must not get there.
    if (place_ >= 0)
        PhysicsWorld::current().remove(*this);
}

} // namespace korvanth
