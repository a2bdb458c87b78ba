/*
 * Both components work on a part of their own object and do nothing without it. The collider goes
 * off once at the start and comes back after the cooldown; the icon changes only when `SetIcon` is
 * called.
 */
#include "progression/abilities.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"

namespace korvanth {

void PushBackHeroAbility::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, duration, strength, speedChangeCurve, cooldownDuration, abilityVFX);
}

void PushBackHeroAbility::start() {
    if (Collider* collider = object().component<Collider>())
        startRoutine(coolDown(collider));
}

Routine PushBackHeroAbility::coolDown(Ref<Collider> collider) {
    collider->setEnabled(false);
    co_await seconds(cooldownDuration);
    // The collider may have been destroyed during the wait, so the reference is tested again.
    if (collider)
        collider->setEnabled(true);
}

void AbilityIcon::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, onCooldownAlpha);
    KORVANTH_OPERATIONS(schema, &AbilityIcon::SetIcon);
}

void AbilityIcon::SetIcon(bool ready) {
    constexpr float opaque = 255;
    // The setting counts to 255 but the colour to 1: 100 becomes about 0.39.
    if (Image* image = object().component<Image>())
        image->color.a = ready ? 1 : onCooldownAlpha / opaque;
}

} // namespace korvanth
