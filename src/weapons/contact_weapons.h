// The weapons that hit by touch rather than with bullets.
#pragma once

#include "engine/physics/contact_listener.h"
#include "weapons/weapon.h"

namespace korvanth {

/// Each attack sets short-lived slashes around the owner's hand.
class MeleeWeapon : public Weapon {
public:
    bool showSlashLight = true;
    /// Four cover every side.
    int slashCount = 1;

    void describe(Schema& schema) override;
    void NormalAttack() override;

private:
    Routine ShowSlashLight();
    Object& createSlash(int index) const;
};

/// An aura that shows and pulses for a while, and then rests as long.
class CircleWeapon : public Weapon {
public:
    /// Seconds for which the collider is on, and then off, in each pulse.
    float attackInterval = 0.5f;

    void describe(Schema& schema) override;
    void onEnable() override;
    void start() override;
    void NormalAttack() override {}

private:
    Routine switchState();
    Routine switchCollider(Ref<Collider> collider, float duration, float interval);

    RoutineHandle switching_;
};

/// Slows every mover that it touches, until that mover leaves.
class ChangeSpeedWeapon : public Weapon, public ContactListener {
public:
    float changeSpeedRatio = 1;

    void describe(Schema& schema) override;
    void damage(Collider& coll) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace korvanth
