// The physics of one world: it keeps the index, the solver and the contacts in step with the colliders and bodies.
// Games use physics.h and the components instead.
#pragma once

#include "engine/physics/collider_index.h"
#include "engine/physics/contacts.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/solver.h"
#include "engine/scene/world.h"

namespace korvanth {

class PhysicsWorld : public Service {
public:
    static PhysicsWorld& current() { return World::current().service<PhysicsWorld>(); }

    PhysicsWorld();

    void fixedStep() override;
    void animate() override;

    void add(Collider& collider);
    void remove(Collider& collider);
    /// For a new place or shape.
    void markChanged(Collider& collider) {
        index_.markChanged(collider);
        if (!collider.isTrigger_)
            solver_.markChanged(collider);
    }
    /// For a new layer, parent, body or kind. Its contacts go on.
    void readmit(Collider& collider);

    void add(Rigidbody& body);
    void remove(Rigidbody& body);

    const LayerMatrix& matrix() const { return matrix_; }
    ColliderIndex& index() { return index_; }
    Solver& solver() { return solver_; }

private:
    void withdraw(Collider& collider);
    void readmitCollidersOf(const Rigidbody& body);
    void settle(Collider& collider);

    LayerMatrix matrix_;
    ColliderIndex index_;
    Solver solver_{matrix_};
    Contacts contacts_;
    /// Their bodies and listeners are looked for in the next step, when their objects are complete.
    Roster<Collider> newcomers_{&Collider::placeAmongNewcomers_};
};

} // namespace korvanth
