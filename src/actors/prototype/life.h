// A minimal model of life and damage for prototypes, apart from that of fighters: a cause triggers the effect on
// whatever it touches, and the effect takes the damage from a life.
#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace korvanth {

class Life : public Component {
public:
    /// Raised whenever the life is left at 0 or below, so also by every further hit.
    Event Defeated;

    void describe(Schema& schema) override;

    float life() const { return life_; }
    void setLife(float life);
    void DealDamage(float damage) { setLife(life_ - damage); }
    void Defeat() { OnDefeated(); }

protected:
    virtual void OnDefeated() { Defeated(); }

private:
    float life_ = 1;
};

/// The game is over when the life on this object is defeated.
class Hero : public Component {
public:
    void onEnable() override;
    void onDisable() override;

private:
    Ref<Life> life_;
};

class DamageCause : public Component {
public:
    float damage = 1;

    void describe(Schema& schema) override;
};

/// Passes damage on to the life on this object or one above it.
class DamageEffect : public Component {
public:
    void Trigger(const DamageCause& cause);
};

class DamageArea : public DamageCause, public ContactListener {
public:
    void onTriggerEnter(Collider& other) override;
};

} // namespace korvanth
