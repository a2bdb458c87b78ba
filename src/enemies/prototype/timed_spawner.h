// The prototype's spawner, which has nothing to do with wave scripts: a driver walks through difficulty levels, and the
// active one lets a wave of enemies in at a fixed period.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

/// A point where an enemy comes in. It belongs to the wave on its object or above it.
class EnemySpawn : public Component {
public:
    Ref<Object> enemy;

    void describe(Schema& schema) override;
    void onCreate() override;

    void SpawnEnemy() const;
};

class EnemyWave : public Component {
public:
    void RegisterEnemySpawn(const EnemySpawn& enemySpawn) { enemySpawns_.emplace_back(&enemySpawn); }
    void SpawnEnemies() const;

private:
    std::vector<Ref<const EnemySpawn>> enemySpawns_;
};

class DifficultyLevel : public Component {
public:
    /// Only the first is spawned.
    std::vector<Ref<EnemyWave>> enemyWaves;
    /// Seconds.
    float timeBetweenWaves = 1;

    void describe(Schema& schema) override;

    void StartSpawnRoutine();
    void StopSpawnRoutine() { spawnRoutine_.stop(); }

private:
    Routine spawn();

    RoutineHandle spawnRoutine_;
};

class LevelManager : public Component {
public:
    struct DifficultyLevelEntry {
        Ref<DifficultyLevel> difficultyLevel;
        /// Seconds.
        float duration = 0;

        void describe(Schema& schema);
    };

    /// The last one stays for good.
    std::vector<DifficultyLevelEntry> difficulties;
    /// Seconds before the first.
    float initialTimeout = 2;

    void describe(Schema& schema) override;
    void start() override { difficultyManagementRoutine_ = startRoutine(manageDifficulty()); }
    void onDisable() override { difficultyManagementRoutine_.stop(); }

private:
    Routine manageDifficulty();

    RoutineHandle difficultyManagementRoutine_;
};

} // namespace korvanth
