/*
 * Gives the two sheep of the duel their blows. The game manager calls for the player's strikes,
 * while the enemy strikes on a timer of its own until it finds either sheep dead. That loop does
 * not resume by itself, so a revive has to set it going again.
 */
#include "games/tiles/sheep.h"

#include "core/show.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "games/tiles/three_tiles_match_game_manager.h"

namespace korvanth {
namespace {

constexpr int fullHeal = 999;
constexpr float strikeInterval = 4;

} // namespace

void Sheep::start() {
    // Put back after the base start, which may fill in the field, so that an empty setting stays
    // empty.
    const Ref<SpriteRenderer> configured = spriteRenderer;
    Fighter::start();
    spriteRenderer = configured;
}

void Sheep::strike(Object& target, int amount) {
    setAnimationTrigger(&object(), "attack");
    Damag hit;
    hit.damageAmount = amount;
    hit.sendTo(target);
}

void PlayerSheep::restore() {
    Heal(fullHeal);
    // The enemy's loop looks at this flag and not at the hit points, so healing alone would not
    // bring the player back into the fight.
    isAlive = true;
}

void EnemySheep::describe(Schema& schema) {
    Sheep::describe(schema);
    KORVANTH_SETTINGS(schema, levelReceiveDamage, tilesConfigText, damage);
}

void EnemySheep::start() {
    Sheep::start();
    keepAttacking();
}

void EnemySheep::keepAttacking() {
    if (!attacking_.isRunning())
        attacking_ = startRoutine(autoAttack());
}

Routine EnemySheep::autoAttack() {
    using Manager = ThreeTilesMatch::ThreeTilesMatchGameManager;
    while (true) {
        co_await seconds(strikeInterval);
        // Looked up again after each wait, as the manager or its player may have gone in those 4
        // seconds.
        const PlayerSheep* victim = Manager::Instance ? Manager::Instance->playerSheep() : nullptr;
        if (!isAlive || !victim || !victim->isAlive)
            co_return;
        strike(victim->object(), damage);
    }
}

} // namespace korvanth
