/*
 * Deals with touch in three ways: swings that put short-lived copies of a light on the owner's
 * hand, an aura whose collider pulses, and a contact that alters a mover's speed. The swing and
 * the aura run as routines that wait between steps, so their switches come in pairs: what a
 * routine turns on, it turns off after the wait. The speed change has no timer and lasts from one
 * contact callback to the other.
 */
#include "weapons/contact_weapons.h"

#include "actors/mover.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/schema.h"
#include "weapons/slash_light.h"

namespace korvanth {
namespace {

constexpr float slashDelay = 0.05f;
constexpr float plainSwingSeconds = 0.2f;
constexpr Vec3 slashPlace{0.3f, 0.1f, 0};
constexpr float slashTurn = -90;
constexpr float auraPhaseSeconds = 4;

/// A striking mover keeps the speed of its dash.
Mover* slowableMover(const Collider& coll) {
    Mover* mover = coll.object().component<Mover>();
    // A mover that is striking gives null, just like an object without a mover, so callers need a
    // single test.
    return mover && !mover->striking ? mover : nullptr;
}

} // namespace

void MeleeWeapon::describe(Schema& schema) {
    Weapon::describe(schema);
    KORVANTH_SETTINGS(schema, showSlashLight, slashCount);
}

void MeleeWeapon::NormalAttack() {
    Weapon::NormalAttack();
    startRoutine(Swing());
    startRoutine(ShowSlashLight());
}

Routine MeleeWeapon::ShowSlashLight() {
    setIsSwing(true);
    co_await seconds(slashDelay);
    if (showTrailWhenAttack)
        setTrailVisible(true);
    float duration = plainSwingSeconds;
    // Settled once for the whole swing. It also guards `createSlash`, which uses the light and the
    // owner without checking them.
    const bool slashes = showSlashLight && slashLight && ownerFighterComp();
    for (int i = 0; slashes && i < slashCount; ++i) {
        Object& slash = createSlash(i);
        if (const auto* light = slash.component<SlashLight>())
            duration = light->timeLength;
        // Set now, its end comes also if the weapon is put away meanwhile.
        slash.destroy(duration);
    }
    // The trail and the swing state last as long as the last slash made, or 0.2 seconds if no
    // slash supplied a length.
    co_await seconds(duration);
    if (slashes && slashLight)
        slashLight->setActive(false);
    if (showTrailWhenAttack)
        setTrailVisible(false);
    setIsSwing(false);
}

Object& MeleeWeapon::createSlash(int index) const {
    Object& hand = *ownerFighterComp()->hand;
    Object& slash = instantiate(*slashLight, &hand);
    slash.setLocalPosition(slashPlace);
    // The first slash stays unturned and the next ones go round the hand by -90, -180 and -270
    // degrees.
    slash.rotateAround(hand.position(), slashTurn * static_cast<float>(index));
    slash.setActive(true);
    return slash;
}

void CircleWeapon::describe(Schema& schema) {
    Weapon::describe(schema);
    KORVANTH_SETTINGS(schema, attackInterval);
}

void CircleWeapon::onEnable() {
    Weapon::onEnable();
    // Before `start` has run, starting the routine here would give the aura two of them. The
    // second test keeps a routine that still runs from being doubled.
    if (hasStarted() && !switching_.isRunning())
        switching_ = startRoutine(switchState());
}

void CircleWeapon::start() {
    Weapon::start();
    switching_ = startRoutine(switchState());
}

Routine CircleWeapon::switchState() {
    const Ref<Collider> collider = object().component<Collider>();
    const Ref<ParticleSystem> effect = object().componentInChildren<ParticleSystem>();
    while (true) {
        // The effect itself remembers the phase: if it plays, the active phase is over and the
        // rest begins.
        if (effect->isPlaying()) {
            effect->stop();
        } else {
            // Started without waiting for it, so the pulses run alongside this routine's own
            // four-second wait.
            startRoutine(switchCollider(collider, auraPhaseSeconds, attackInterval));
            effect->play();
        }
        co_await seconds(auraPhaseSeconds);
    }
}

Routine CircleWeapon::switchCollider(Ref<Collider> collider, float duration, float interval) {
    // Whole pulses only: 4 seconds at an interval of 0.5 give 4 / 1 = 4 pulses, at 0.3 they give
    // 6. An interval of zero or less gives none, which also avoids the division.
    const int pulses = interval > 0 ? static_cast<int>(duration / (2 * interval)) : 0;
    for (int i = 0; i < pulses; ++i) {
        resetCollideTimes();
        collider->setEnabled(true);
        co_await seconds(interval);
        collider->setEnabled(false);
        co_await seconds(interval);
    }
}

void ChangeSpeedWeapon::describe(Schema& schema) {
    Weapon::describe(schema);
    KORVANTH_SETTINGS(schema, changeSpeedRatio);
}

void ChangeSpeedWeapon::damage(Collider& coll) {
    // A weapon without damage skips the hit but still changes the speed below.
    if (damagePoint() > 0)
        Weapon::damage(coll);
    if (Mover* mover = slowableMover(coll))
        mover->setSpeedByRatio(changeSpeedRatio);
}

void ChangeSpeedWeapon::onTriggerExit(Collider& other) {
    if (Mover* mover = slowableMover(other))
        mover->resetSpeed();
    resetCollideTimes();
}

} // namespace korvanth
