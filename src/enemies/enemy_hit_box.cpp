/*
 * Turns a contact reported to the hit box into a hit on the player, built from the box's own
 * damage and push and credited to the enemy found above it.
 */
#include "enemies/enemy_hit_box.h"

#include "core/names.h"
#include "enemies/enemy.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"

namespace korvanth {

void EnemyHitBox::describe(Schema& schema) {
    Colliderable::describe(schema);
    schema.setting("damage", damageAmount);
    KORVANTH_SETTINGS(schema, pushForce);
}

void EnemyHitBox::onEnable() {
    if (boxCollider)
        reset();
}

void EnemyHitBox::OnCollide(Collider& coll) {
    main::Enemy* enemy = object().componentInParents<main::Enemy>();
    if (enemy && enemy->destroySelfWhenDamagedPlayer)
        enemy->hitboxDamagedPlayer();
    if (!isPlayerCollider(coll))
        return;

    Damag hit;
    // Null for a trap, which has no enemy among its parents; the hit is sent all the same.
    hit.creator = enemy;
    hit.damageAmount = damageAmount;
    hit.origin = object().position();
    hit.pushForce = pushForce;
    hit.sendTo(coll.object());
}

bool isPlayerCollider(const Collider& coll) {
    return coll.object().name() == ObjectNames::player && coll.object().tag() == Tags::fighter;
}

} // namespace korvanth
