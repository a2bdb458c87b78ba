// Bare controllers for trying a scene out: each drives the rigid body on its object with the movement keys.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class MoveTest : public Component {
public:
    float ratio = 1;

    void describe(Schema& schema) override;
    void update() override;
};

/// Spins a body. Of a torque in three dimensions, only the part about the screen axis can act in a flat world, and
/// that part follows the vertical keys.
class PlayerController : public Component {
public:
    float Speed = 0;

    void describe(Schema& schema) override;
    void update() override;
};

} // namespace korvanth
