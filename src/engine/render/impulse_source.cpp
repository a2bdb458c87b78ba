/*
 * Hands a component's shake to whichever camera rig is current at the moment of the call, and
 * lists the shake's settings and the triggering operation in the schema.
 */
#include "engine/render/impulse_source.h"

#include "engine/render/camera_rig.h"
#include "engine/scene/schema.h"

namespace korvanth {

void ImpulseSignal::describe(Schema& schema) {
    KORVANTH_SETTINGS(schema, amplitude, frequency, duration);
}

void ImpulseSource::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, signal);
    KORVANTH_OPERATIONS(schema, &ImpulseSource::generateImpulse);
}

void ImpulseSource::generateImpulse() {
    if (signal)
        CameraRig::current().shake(*signal);
}

} // namespace korvanth
