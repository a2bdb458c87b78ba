// Things in the floor that act on a player who steps on them.
#pragma once

#include "actors/collectable.h"
#include "enemies/enemy_hit_box.h"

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

/// A corner of the path in the falling-squares edition: inside it, it turns the player round in place of a tap.
class SwitchDirectionCollider : public Collectable {
public:
    void onTriggerEnter(Collider& coll) override;
    void onTriggerExit(Collider& coll) override;
    void use() override;
};

} // namespace korvanth
