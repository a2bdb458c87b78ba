// The area through which an enemy or a trap hurts the player. It strikes at every poll; the player's own immunity
// limits how often that takes effect.
#pragma once

#include "actors/colliderable.h"

namespace korvanth {

class EnemyHitBox : public Colliderable {
public:
    /// The setting `damage`; that name belongs to an operation of the base.
    int damageAmount = 0;
    float pushForce = 0;

    void describe(Schema& schema) override;
    /// A hit box that comes back from a pool polls again.
    void onEnable() override;
    void OnCollide(Collider& coll) override;
};

/// Tagged as a fighter and named as the player.
bool isPlayerCollider(const Collider& coll);

} // namespace korvanth
