/*
 * Carries colliders and bodies through the fixed step. A new collider is in the index at once, but
 * reaches the solver and the contacts only when the next step settles it. The solver then moves
 * the bodies, and contacts are found from the places they end up in.
 */
#include "engine/physics/physics_world.h"

#include "engine/content/content.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace korvanth {

PhysicsWorld::PhysicsWorld() : matrix_(Content::current().layers()) {}

void PhysicsWorld::fixedStep() {
    newcomers_.drain([this](Collider& collider) { settle(collider); });
    index_.beginStep();
    solver_.step(Time::delta());
    contacts_.find(index_, solver_, matrix_);
    contacts_.report();
}

void PhysicsWorld::animate() {
    solver_.interpolate(Time::fixedStepFraction());
}

void PhysicsWorld::add(Collider& collider) {
    collider.world_ = this;
    index_.add(collider);
    newcomers_.add(collider);
}

void PhysicsWorld::remove(Collider& collider) {
    withdraw(collider);
    contacts_.forget(collider);
}

void PhysicsWorld::readmit(Collider& collider) {
    withdraw(collider);
    add(collider);
}

void PhysicsWorld::withdraw(Collider& collider) {
    index_.remove(collider);
    // Must come before `settledBody_` is cleared, because the solver still uses that body when it
    // takes the fixtures off.
    solver_.remove(collider);
    newcomers_.remove(collider);
    collider.settledBody_ = nullptr;
    collider.world_ = nullptr;
}

void PhysicsWorld::settle(Collider& collider) {
    Rigidbody* body = collider.body();
    // A body that is not running counts as none, and the solver then gives a solid collider a
    // still body of its own.
    collider.settledBody_ = body && body->isRunning() ? body : nullptr;
    if (!collider.isTrigger_)
        solver_.markChanged(collider);
    contacts_.watch(collider);
}

void PhysicsWorld::add(Rigidbody& body) {
    solver_.add(body);
    readmitCollidersOf(body);
}

void PhysicsWorld::remove(Rigidbody& body) {
    // The colliders leave first: destroying the simulated body frees its fixtures, which the
    // solver would otherwise destroy a second time.
    readmitCollidersOf(body);
    solver_.remove(body);
}

void PhysicsWorld::readmitCollidersOf(const Rigidbody& body) {
    for (Collider* collider : body.object().componentsInChildren<Collider>())
        if (collider->world_)
            readmit(*collider);
}

} // namespace korvanth
