// Things in the floor that strike like an enemy, or wake one, when the player steps on them.
#pragma once

#include "enemies/enemy_hit_box.h"
#include "engine/physics/contact_listener.h"

namespace korvanth {

class Animator;

/// Hurts like an enemy's strike. Its animator says when, by switching the collider.
class Trap : public EnemyHitBox {
public:
    /// Seconds until it begins to work, so that the traps of a row can take turns.
    float lateToStart = 1;
    Ref<Animator> animator;

    void describe(Schema& schema) override;
    void start() override;

private:
    Routine arm();
};

/// Wakes a lurking enemy.
class TrapTrigger : public Component, public ContactListener {
public:
    Ref<Object> trap;

    void describe(Schema& schema) override;
    void onTriggerEnter(Collider& coll) override;
};

} // namespace korvanth
