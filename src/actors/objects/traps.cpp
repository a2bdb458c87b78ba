/*
 * Runs floor objects that react to contact. A trap waits out its delay in a routine and then sets
 * its animator going. A trigger switches on the chasing of the enemy it refers to, and a corner
 * records the player's presence in the game manager and reverses the player's last horizontal
 * speed when used.
 */
#include "actors/objects/traps.h"

#include "actors/level_access.h"
#include "actors/player.h"
#include "enemies/enemy.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/scene/schema.h"
#include "gameflow/dunmarrow_game_manager.h"

namespace korvanth {
namespace {

void markInsidePath(const Collider& coll, bool inside) {
    if (isPlayerBody(coll) && DunmarrowGameManager::Instance)
        DunmarrowGameManager::Instance->playerInsidePathCollider = inside;
}

} // namespace

void Trap::describe(Schema& schema) {
    EnemyHitBox::describe(schema);
    KORVANTH_SETTINGS(schema, lateToStart, animator);
}

void Trap::start() {
    EnemyHitBox::start();
    // An animator chosen in the settings wins; otherwise the one on the same object serves. It is
    // settled before arm() starts, which skips the trigger when there is none.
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
    // Without an object, or with one that carries no enemy, the player's step still shakes the
    // camera.
    if (auto* lurker = trap ? trap->component<main::Enemy>() : nullptr)
        lurker->enableChasing = true;
    shakeCamera(*this);
}

void SwitchDirectionCollider::onTriggerEnter(Collider& coll) {
    Collectable::onTriggerEnter(coll);
    markInsidePath(coll, true);
}

void SwitchDirectionCollider::onTriggerExit(Collider& coll) {
    Collectable::onTriggerExit(coll);
    markInsidePath(coll, false);
}

void SwitchDirectionCollider::use() {
    Log::info("flip last x speed");
    if (Player* player = levelPlayer())
        player->flipLastXSpeed();
}

} // namespace korvanth
