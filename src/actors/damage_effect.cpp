/*
 * Applies a passing status effect to a mover that was hit. The entry point is trigger, which tints
 * the victim and starts on it the routine that the subclass's afflict returns. Each routine
 * changes the victim, waits, and then undoes its change and the tint.
 */
#include "actors/damage_effect.h"

#include "actors/mover.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"

namespace korvanth {
namespace {

// Each routine runs on its victim and takes the effect's settings by value, for the projectile will soon be gone.

Routine hurtRepeatedly(Ref<Mover> victim, Damag::ElementType element, int damage, float interval, float duration) {
    // A duration of 4 with an interval of 1 gives 4 ticks. A duration of 2.5 gives 3, the last one
    // after 3 seconds. An interval of 0 gives none, and the tint is removed at once.
    for (int ticks = 0; interval > 0 && static_cast<float>(ticks) < duration / interval; ++ticks) {
        co_await seconds(interval);
        // A new record for each tick carries the current time as its damageTime. It has no
        // creator, push or freeze time, so only the damage and its element are set.
        Damag tick;
        tick.damageAmount = damage;
        tick.elementType = element;
        tick.sendTo(victim->object());
    }
    Log::info("{0} speed change to normal", victim->object().name());
    victim->untint();
}

Routine slow(Ref<Mover> victim, float ratio, float duration) {
    victim->slowDown(ratio);
    co_await seconds(duration);
    victim->endSlowDown();
    victim->untint();
}

Routine freeze(Ref<Mover> victim, float duration) {
    victim->freeze();
    co_await seconds(duration);
    Log::info("{0} freeze change to normal", victim->object().name());
    victim->thaw();
    victim->untint();
}

} // namespace

void main::DamageEffect::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, duration, color);
}

void main::DamageEffect::trigger(Collider& coll) {
    auto* victim = coll.object().component<Mover>();
    // The victim may be inactive by now, for instance if the hit itself has finished it off, and
    // then no effect is started.
    if (!victim || !victim->object().isActiveInWorld())
        return;
    victim->tint(color);
    victim->startRoutine(afflict(*victim));
}

void DamageOverTimeEffect::describe(Schema& schema) {
    DamageEffect::describe(schema);
    KORVANTH_SETTINGS(schema, damage, damageInterval);
}

// This is a plain function that passes copies on. Were it a coroutine itself, it would keep using
// this effect after the projectile is gone.
Routine DamageOverTimeEffect::afflict(Mover& victim) const {
    return hurtRepeatedly(&victim, element_, damage, damageInterval, duration);
}

void ChangeSpeedDamageEffect::describe(Schema& schema) {
    DamageEffect::describe(schema);
    KORVANTH_SETTINGS(schema, changeSpeedRatio);
}

// The ratio is read at the moment of the hit; changing the setting later does not alter a slowdown
// that is already running.
Routine ChangeSpeedDamageEffect::afflict(Mover& victim) const {
    return slow(&victim, changeSpeedRatio, duration);
}

Routine FreezeDamageEffect::afflict(Mover& victim) const {
    return freeze(&victim, duration);
}

void FreezeDamageEffect::describe(Schema& schema) {
    DamageEffect::describe(schema);
    KORVANTH_SETTINGS(schema, changeSpeedRatio);
}

} // namespace korvanth
