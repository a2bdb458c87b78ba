// An empty world with the common layers, and short ways to put colliders into it.
#pragma once

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "support/world_test.h"

namespace korvanth {

// The world is begun in the constructor, before a test body runs, and the helpers work on whatever
// world is current. They return references to components inside it, so a later begin() ends their
// use.
class PhysicsFixture : public WorldTest {
protected:
    PhysicsFixture() { begin(); }

    template <class Kind = BoxCollider>
    static Kind& add(std::string name, Vec2 position, std::string_view layer = "Default") {
        Object& object = Object::create(std::move(name));
        object.moveTo(position);
        auto& collider = object.addComponent<Kind>();
        // The layer goes to the object, not to the collider, and is looked up by name.
        object.setLayer(Layer::named(layer));
        return collider;
    }

    static BoxCollider& box(std::string name, Vec2 position, Vec2 size = {1, 1}, std::string_view layer = "Default") {
        auto& collider = add(std::move(name), position, layer);
        collider.setSize(size);
        return collider;
    }

    static Rigidbody& launch(Collider& collider, Vec2 velocity = {}) {
        // Adds a new body on each call, so it is meant for once per object. Further settings go
        // through the returned body.
        auto& body = collider.object().addComponent<Rigidbody>();
        body.velocity = velocity;
        return body;
    }

    /// Frames of exactly one fixed step each.
    static void steps(int count) {
        // The step length is read anew each time round, so a changed fixed step counts from the
        // next call on.
        for (int i = 0; i < count; ++i)
            World::current().step(Time::fixedStep());
    }
};

} // namespace korvanth
