// A short-lived hit box that hurts every fighter but the player: a melee weapon's slash, or a lightning strike.
#pragma once

#include "actors/colliderable.h"

namespace korvanth {

class SlashLight : public Colliderable {
public:
    /// Negative: the hit is that of the player's current weapon.
    int damageValue = -1;
    /// Seconds; an animator's first clip overrides it.
    float timeLength = 0.3f;
    float startTime = 0;

    void describe(Schema& schema) override;
    void onCreate() override;
    void start() override;
    bool canDamage(Collider& coll) override;
    void damage(Collider& coll) override;
};

} // namespace korvanth
