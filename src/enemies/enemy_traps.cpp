/*
 * Delays the start of a floor trap's animation, and lets a separate trigger area set an enemy
 * chasing when the player's body enters it.
 */
#include "enemies/enemy_traps.h"

#include "actors/level_access.h"
#include "enemies/enemy.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/scene/schema.h"

namespace korvanth {

void Trap::describe(Schema& schema) {
    EnemyHitBox::describe(schema);
    KORVANTH_SETTINGS(schema, lateToStart, animator);
}

void Trap::start() {
    EnemyHitBox::start();
    // An animator set beforehand is kept; arm() copes with there being none.
    if (!animator)
        animator = object().component<Animator>();
    startRoutine(arm());
}

Routine Trap::arm() {
    co_await seconds(lateToStart);
    if (animator)
        animator->setTrigger("start");
}

void TrapTrigger::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, trap);
}

void TrapTrigger::onTriggerEnter(Collider& coll) {
    if (!isPlayerBody(coll))
        return;
    // The linked object may be absent or carry no enemy; the camera shakes all the same.
    if (auto* lurker = trap ? trap->component<main::Enemy>() : nullptr)
        lurker->enableChasing = true;
    shakeCamera(*this);
}

} // namespace korvanth
