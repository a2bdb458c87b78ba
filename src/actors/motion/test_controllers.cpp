/*
 * Reads the movement keys in each frame and hands them to the rigid body on the object; without a
 * body both controllers do nothing.
 */
#include "actors/motion/test_controllers.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/schema.h"
#include "engine/time/time.h"

namespace korvanth {
namespace {

constexpr float testSpeed = 2000;

} // namespace

void MoveTest::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, ratio);
}

void MoveTest::update() {
    const Vec2 keys{Input::axis(Axis::Horizontal), Input::axis(Axis::Vertical)};
    // Normalizing keeps a diagonal from being faster than a straight line.
    if (auto* body = object().component<Rigidbody>())
        body->velocity = keys.normalized() * (ratio * testSpeed * Time::delta());
}

void PlayerController::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, Speed);
}

void PlayerController::update() {
    // Torque accumulates, so the spin goes on building while the key is held.
    if (auto* body = object().component<Rigidbody>())
        body->addTorque(Input::axis(Axis::Vertical) * Speed * Time::delta());
}

} // namespace korvanth
