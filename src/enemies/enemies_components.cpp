/*
 * Registers the enemy components in three calls and then adds the checks that report faults in
 * stage scripts, spawners and formations.
 */
#include "enemies/enemies_components.h"

#include "enemies/enemy_group.h"
#include "enemies/enemy_hit_box.h"
#include "enemies/enemy_traps.h"
#include "enemies/enemy_variants.h"
#include "enemies/prototype/timed_spawner.h"
#include "enemies/prototype/walker.h"
#include "engine/content/registry.h"

namespace korvanth {

void registerEnemiesComponents(Registry& registry) {
    registry.add<main::Enemy, Boss0, Enemy_Chest, main::SupporterEnemy, main::HollisvaneEnemy, EnemyHitBox, EnemyGroup,
                 main::EnemySpawner>();
    registry.add<Trap, TrapTrigger>();
    // This Enemy is another type than main::Enemy above, so both names must stay qualified.
    registry.add<LevelManager, DifficultyLevel, EnemyWave, EnemySpawn, EnemyMovement,
                 Assets::Features::Enemies::Scripts::Enemy>();
    registry.addCheck(&main::Enemy::findFaults);
    registry.addCheck(&main::EnemySpawner::findFaults);
    registry.addCheck(&EnemyGroup::findFaults);
}

} // namespace korvanth
