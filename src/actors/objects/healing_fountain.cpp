/*
 * Heals on contact with the living player, at most once per cooldown and only while heals are
 * left.
 */
#include "actors/objects/healing_fountain.h"

#include "actors/level_access.h"
#include "actors/player.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"

namespace korvanth {

void HealingFountain::describe(Schema& schema) {
    Colliderable::describe(schema);
    KORVANTH_SETTINGS(schema, healingAmount, healingTotal, healCoolDown);
}

void HealingFountain::OnCollide(Collider& coll) {
    Player* player = isPlayerBody(coll) ? levelPlayer() : nullptr;
    if (!player || !player->isAlive || healingTotal <= 0 || Time::now() - lastHeal_ <= healCoolDown)
        return;
    Log::info("{0}", coll.object().name());
    lastHeal_ = Time::now();
    // Counts heals, not points: 10 heals with a healingAmount of 3 offer 30 in all.
    --healingTotal;
    player->Heal(healingAmount);
}

} // namespace korvanth
