// Drains or refills a gauge on the same object at a steady beat, for as long as it is enabled.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class Health;

class ChangeHealthWithTime : public Component {
public:
    /// There is no mana gauge; with `Mana` the component does nothing.
    enum class ValueType { Health, Mana, Stamina, Satiety, BodyWater };

    ValueType valueType = ValueType::Health;
    int delta = -1;
    int changeDeltaOnEnable = 0;
    float interval = 1;
    /// Off: the interval counts real time.
    bool scaleTime = true;
    bool disableOnHealthZero = false;

    void describe(Schema& schema) override;
    void onEnable() override;
    void start() override;
    void onDisable() override { ticking_.stop(); }

private:
    void begin();
    Health* findGauge() const;
    Routine tick(Ref<Health> gauge);

    bool started_ = false;
    RoutineHandle ticking_;
};

} // namespace korvanth
