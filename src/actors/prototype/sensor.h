// Input sensors for prototypes. A sensor senses nothing by itself: a scene binds an event, such as a button's click, to
// `Trigger`, and the subclass only says what kind of event that is meant to be.
#pragma once

#include "actors/prototype/life.h"
#include "engine/math/vector.h"

#include <optional>

namespace korvanth {

struct SensorEventArgs {
    /// The pointer's place on the screen, if a pointer caused the event.
    std::optional<Vec2> associatedPointerPayload;
};

class Sensor : public Component {
public:
    Signal<const SensorEventArgs&> SensorTriggered;

    void describe(Schema& schema) override;
    void Trigger();
};

class PointerDownSensor : public Sensor {};
class PointerEnterSensor : public Sensor {};
class DoubleTapSensor : public Sensor {};
class TriggerEnter2DSensor : public Sensor {};

/// Deals damage whenever the sensor on its object fires, and marks the place.
class PlayerTap : public DamageCause {
public:
    Ref<DamageEffect> damageEffect;
    Ref<Object> damageVFX;

    void describe(Schema& schema) override;
    void start() override;

    void DamageCauseSignalDetected(const SensorEventArgs& args);
};

} // namespace korvanth
