// Heals a player who stands in it, a little at a time, until it has run dry.
#pragma once

#include "actors/colliderable.h"

namespace korvanth {

class HealingFountain : public Colliderable {
public:
    int healingAmount = 1;
    /// The heals that are left.
    int healingTotal = 10;
    float healCoolDown = 0.5f;

    void describe(Schema& schema) override;
    void OnCollide(Collider& coll) override;

private:
    float lastHeal_ = 0;
};

} // namespace korvanth
