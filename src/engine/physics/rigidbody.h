// Lets the solver move an object, with the solid colliders on it and below it as its shape. The fields may be written
// at any time and count from the next fixed step. Setting the object's position teleports the body. Nothing has
// friction and nothing bounces.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvanth {

/// A dynamic body falls and is pushed about; a kinematic one follows its velocity through everything.
enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody : public Component {
public:
    BodyType bodyType = BodyType::Dynamic;
    /// World units per second.
    Vec2 velocity;
    /// 0 suits a game seen from above; a platformer sets 1.
    float gravityScale = 0;
    /// Decides who gives way when two bodies push.
    float mass = 1;
    /// The share of its speed and spin that it loses per second, roughly.
    float damping = 0;
    bool freezeRotation = true;

    void describe(Schema& schema) override;
    void onEnable() override;
    void onDisable() override;

    /// Acts during the next fixed step; a positive one turns counter-clockwise.
    void addTorque(float torque) { torque_ += torque; }

private:
    friend class Solver;

    float torque_ = 0;
    /// Its index among the solver's bodies, or -1.
    int place_ = -1;
};

} // namespace korvanth
