/*
 * Turns a call of Sensor::Trigger into a signal that carries the pointer's position. PlayerTap
 * subscribes in start to the sensor on its own object and answers each signal with damage.
 */
#include "actors/prototype/sensor.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace korvanth {

void Sensor::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_OPERATIONS(schema, &Sensor::Trigger);
}

void Sensor::Trigger() {
    SensorTriggered({Input::pointerPosition()});
}

void PlayerTap::describe(Schema& schema) {
    DamageCause::describe(schema);
    KORVANTH_SETTINGS(schema, damageEffect, damageVFX);
}

void PlayerTap::start() {
    if (auto* sensor = object().component<Sensor>())
        sensor->SensorTriggered.add(*this, [this](const SensorEventArgs& args) { DamageCauseSignalDetected(args); });
}

void PlayerTap::DamageCauseSignalDetected(const SensorEventArgs& args) {
    if (damageEffect)
        damageEffect->Trigger(*this);
    // The damage above needs no position, but the mark does. Its x and y come from the pointer,
    // its depth from damageVFX itself.
    if (const Camera* camera = Camera::main(); camera && damageVFX && args.associatedPointerPayload)
        instantiate(*damageVFX,
                    withDepth(camera->screenToWorld(*args.associatedPointerPayload), damageVFX->position().z));
}

} // namespace korvanth
