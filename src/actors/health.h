// A gauge of whole numbers that clamps its value, tells of every change and may refill by itself. It serves for all
// but a fighter's hit points: stamina, satiety, a battery, armor, popularity.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace korvanth {

class Fighter;

class Health : public Component {
public:
    Ref<Fighter> owner;
    int startValue = 0;
    bool allowNegativeValue = false;
    bool setValueToMaxValueAtStart = true;
    bool autoRestore = false;
    bool autoRestoreToMaxValue = false;
    int autoRestoreValue = 1;
    /// Seconds between two refills, looked at once a second.
    float autoRestoreCd = 2;

    /// Both follow every write of the value, in this order.
    Signal<> OnUIChange;
    Event HealthChanged;

    void describe(Schema& schema) override;
    void start() override;

    int value() const { return value_; }
    void setValue(int value);
    void add(int amount) { setValue(value_ + amount); }

    virtual int maxValue() const { return maxValue_; }
    /// Neither clamps the value nor tells anyone.
    virtual void setMaxValue(int maxValue) { maxValue_ = maxValue; }

private:
    Routine restore();

    int value_ = 0;
    int maxValue_ = 100;
    float lastRestoreTime_ = 0;
};

// Kinds of their own, so that one object can carry several gauges and each bar finds the right one.

class Stamina : public Health {};
class Satiety : public Health {};
class BodyWater : public Health {};

} // namespace korvanth
