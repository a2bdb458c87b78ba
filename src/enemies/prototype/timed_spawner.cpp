/*
 * Runs two nested timers: `manageDifficulty` moves from level to level, and the active level's
 * `spawn` lets in its first wave again and again. Spawn points register themselves with their wave
 * in `onCreate`, and the wave then asks each one to instantiate its enemy at its own place.
 */
#include "enemies/prototype/timed_spawner.h"

#include "engine/scene/schema.h"

namespace korvanth {

void EnemySpawn::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, enemy);
}

void EnemySpawn::onCreate() {
    if (auto* wave = object().componentInParents<EnemyWave>())
        wave->RegisterEnemySpawn(*this);
}

void EnemySpawn::SpawnEnemy() const {
    instantiate(*enemy, object().position());
}

void EnemyWave::SpawnEnemies() const {
    for (const EnemySpawn* point : enemySpawns_)
        if (point)
            point->SpawnEnemy();
}

void DifficultyLevel::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, enemyWaves, timeBetweenWaves);
}

void DifficultyLevel::StartSpawnRoutine() {
    StopSpawnRoutine();
    spawnRoutine_ = startRoutine(spawn());
}

// The first enemies come before the first wait. Without waves the routine ends at once.
Routine DifficultyLevel::spawn() {
    while (!enemyWaves.empty()) {
        enemyWaves.front()->SpawnEnemies();
        co_await seconds(timeBetweenWaves);
    }
}

void LevelManager::DifficultyLevelEntry::describe(Schema& schema) {
    KORVANTH_SETTINGS(schema, difficultyLevel, duration);
}

void LevelManager::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, difficulties, initialTimeout);
}

// With three entries the index runs 0, 1, 2, 2 and so on, so the last level is stopped and
// restarted after each of its durations.
Routine LevelManager::manageDifficulty() {
    co_await seconds(initialTimeout);
    for (std::size_t index = 0; index < difficulties.size(); index = std::min(index + 1, difficulties.size() - 1)) {
        // A copy, so that the level stopped after the wait is the one that was started.
        const DifficultyLevelEntry entry = difficulties[index];
        entry.difficultyLevel->StartSpawnRoutine();
        co_await seconds(entry.duration);
        entry.difficultyLevel->StopSpawnRoutine();
    }
}

} // namespace korvanth
