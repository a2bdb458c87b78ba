/*
 * Routes each write of the gauge, be it the fill at the start, an addition or a refill, through
 * setValue, which clamps before it notifies.
 */
#include "actors/health.h"

#include "actors/fighter.h"
#include "engine/scene/schema.h"

#include <algorithm>

namespace korvanth {

void Health::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, owner, value_, startValue, maxValue_, allowNegativeValue, setValueToMaxValueAtStart,
                      autoRestore, autoRestoreToMaxValue, autoRestoreValue, autoRestoreCd, HealthChanged);
    KORVANTH_OPERATIONS(schema, &Health::add);
    schema.property("value", &Health::value, &Health::setValue);
    schema.property("maxValue", &Health::maxValue, &Health::setMaxValue);
}

void Health::start() {
    if (setValueToMaxValueAtStart)
        setValue(maxValue());
    if (autoRestore)
        startRoutine(restore());
}

void Health::setValue(int value) {
    // With a maximum of 100, 130 becomes 100, and -5 becomes 0 unless negatives are allowed.
    value_ = std::min(allowNegativeValue ? value : std::max(value, 0), maxValue());
    OnUIChange();
    HealthChanged();
}

Routine Health::restore() {
    while (true) {
        co_await seconds(1);
        // Checks come a second apart, so a wait of 2.5 ends at the third check, about 3 seconds
        // after the last refill.
        if (Time::now() - lastRestoreTime_ < autoRestoreCd)
            continue;
        setValue(autoRestoreToMaxValue ? maxValue() : value_ + autoRestoreValue);
        lastRestoreTime_ = Time::now();
    }
}

} // namespace korvanth
