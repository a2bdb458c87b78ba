// Status effects. They sit on a projectile or a weapon, and whatever mover it hits bleeds, burns, slows or freezes for
// a while. The effect runs on its victim, so it outlives the projectile and ends when the victim goes back to a pool.
//
// Effects neither stack nor refresh: the first one to end restores the victim, even while a later one still runs.
#pragma once

#include "actors/damag.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace korvanth {

class Collider;
class Mover;

namespace main {

class DamageEffect : public Component {
public:
    float duration = 4;
    /// The victim's tint.
    Color color = Color::white;

    void describe(Schema& schema) override;
    /// Does nothing unless the collider's object is a mover.
    void trigger(Collider& coll);

protected:
    /// What happens to the tinted victim. The routine ends with its `untint`.
    virtual Routine afflict(Mover& victim) const = 0;
};

} // namespace main

class DamageOverTimeEffect : public main::DamageEffect {
public:
    int damage = 1;
    float damageInterval = 1;

    void describe(Schema& schema) override;

protected:
    Routine afflict(Mover& victim) const override;
    explicit DamageOverTimeEffect(Damag::ElementType element) : element_(element) {}

private:
    Damag::ElementType element_;
};

class BleedingDamageEffect : public DamageOverTimeEffect {
public:
    BleedingDamageEffect() : DamageOverTimeEffect(Damag::ElementType::Blood) {}
};

class BurnDamageEffect : public DamageOverTimeEffect {
public:
    BurnDamageEffect() : DamageOverTimeEffect(Damag::ElementType::Fire) {}
};

class ChangeSpeedDamageEffect : public main::DamageEffect {
public:
    float changeSpeedRatio = 1;

    void describe(Schema& schema) override;

protected:
    Routine afflict(Mover& victim) const override;
};

class FreezeDamageEffect : public main::DamageEffect {
public:
    float changeSpeedRatio = 1;

    void describe(Schema& schema) override;

protected:
    Routine afflict(Mover& victim) const override;
};

} // namespace korvanth
