/*
 * Adds an amount to one gauge again and again. Both start and onEnable lead to begin, which looks
 * up the gauge, applies the one-time change and starts the routine. Disabling stops that routine
 * through its handle, and the next enabling begins a new one.
 */
#include "actors/change_health_with_time.h"

#include "actors/health.h"
#include "engine/scene/schema.h"

namespace korvanth {

void ChangeHealthWithTime::describe(Schema& schema) {
    Component::describe(schema);
    schema.priority(1);
    KORVANTH_SETTINGS(schema, valueType, delta, changeDeltaOnEnable, interval, scaleTime, disableOnHealthZero);
}

void ChangeHealthWithTime::onEnable() {
    if (started_)
        begin();
}

// The first beat waits for the start, which comes after the gauge's: until then the gauge has not been filled.
void ChangeHealthWithTime::start() {
    started_ = true;
    begin();
}

void ChangeHealthWithTime::begin() {
    Health* gauge = findGauge();
    if (!gauge)
        return;
    // This comes on top of the first beat, which tick applies before it waits: with 5 here and a
    // delta of -1, the gauge is given 5 and then -1.
    if (changeDeltaOnEnable != 0)
        gauge->add(changeDeltaOnEnable);
    ticking_ = startRoutine(tick(gauge));
}

Health* ChangeHealthWithTime::findGauge() const {
    switch (valueType) {
    case ValueType::Health:
        return object().component<Health>();
    case ValueType::Stamina:
        return object().component<Stamina>();
    case ValueType::Satiety:
        return object().component<Satiety>();
    case ValueType::BodyWater:
        return object().component<BodyWater>();
    case ValueType::Mana:
        break;
    }
    return nullptr;
}

Routine ChangeHealthWithTime::tick(Ref<Health> gauge) {
    while (gauge) {
        gauge->add(delta);
        // The value is read after the change, so the beat that empties the gauge also deactivates
        // the object.
        if (disableOnHealthZero && gauge->value() <= 0)
            object().setActive(false);
        // Both settings are read anew for each wait, so a change to them counts from the next
        // beat.
        co_await (scaleTime ? seconds(interval) : realSeconds(interval));
    }
}

} // namespace korvanth
