// Brings enemies into a level, by a wave script (see docs/waves-and-stages.md) or at fixed positions. It introduces
// bosses, keeps the list of live enemies that weapons aim at, and notices when the level is cleared.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/enemy_wave.h"
#include "enemies/spawn_area_type.h"
#include "engine/scene/component.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace korvanth {

class Tilemap;

namespace main {

class EnemySpawner : public Component {
public:
    enum class SpawnType { FixedPosition, Wave };
    enum class SpawnEffect { None, FadeIn };
    enum class FixedPositionType { Normal, Tilemap };
    using SpawnAreaType = korvanth::SpawnAreaType;
    using EnemyWave = ScriptedWave;

    static inline Ref<EnemySpawner> Instance;

    bool setInstance = true;
    bool autoStartSpawn = true;
    SpawnType spawnType = SpawnType::Wave;
    float startDelay = 2;
    /// The templates below the default difficulty, and from it upwards.
    std::vector<Ref<Object>> _enemiesEasy;
    std::vector<Ref<Object>> _enemiesNormal;
    bool keepEnemySameNameAsTemplate = false;
    bool usePool = true;
    bool precreateForPool = true;

    // Where and how enemies appear.

    SpawnAreaType spawnAreaType = SpawnAreaType::Fixed;
    SpawnEffect spawnEffect = SpawnEffect::None;
    /// The `Fixed` area. The two border points replace it when both are set.
    std::array<float, 2> horizontalBoundary{-1.2f, 1.2f};
    std::array<float, 2> verticalBoundary{-0.3f, -1.5f};
    Ref<Object> borderTopLeftPoint;
    Ref<Object> borderBottomRightPoint;
    /// A boss appears beside the place where the player stood when the waves began.
    bool autoSetBossPos = true;

    // The wave script: one for each level, else a single one, else lines that are already cut.

    std::vector<PlacedText> wavesTexts;
    PlacedText wavesText;
    std::vector<std::string> waves;
    /// The tag at which the script begins.
    std::string gotoTag = "ignore-add-more-string-to-not-match";
    /// Leading lines that are left out. While there are any, skills are chosen unasked.
    int skipCount = 0;
    int currentWaveIdx = 0;

    // Fixed positions: given points, or tiles drawn between the two border points.

    FixedPositionType fixedPositionType = FixedPositionType::Tilemap;
    std::vector<Vec3> fixedPositions;
    std::vector<std::vector<Vec2>> fixedPositionPatrolPoints;
    Ref<korvanth::Tilemap> areaTilemap;
    int enemyCount = 20;
    /// A point spawns only while the player is at most this far from it.
    float fixedPositionEnemyGenerateMinDistance = 4;
    float samePositionMinAdjacentSpawnInterval = 0;
    float samePositionDistanceThreshold = 0;
    /// A cap for each template; below 1, or missing, means none.
    std::vector<int> maxEnemiesCount;
    std::vector<int> enemiesCount;

    /// Nearest first after `sortEnemiesByDistance`, which is also what sheds the dead.
    std::vector<Ref<Object>> enemyInstances;

    void describe(Schema& schema) override;
    void onCreate() override;
    void start() override;

    /// The templates of the present difficulty; wave lines, pools and caps count along this list.
    const std::vector<Ref<Object>>& enemies() const;
    const EnemyPools& pools() const { return pools_; }

    /// A spawner runs once; further calls do nothing.
    void startSpawn();
    /// Scales the count by the difficulty and looks the position up. A malformed line gives nothing; its fault was
    /// logged when its script was chosen, or its pattern was cut.
    std::optional<EnemyWave> parseWave(const std::string& line);
    /// Runs one line at once.
    std::optional<EnemyWave> parseWaveAndGenerateEnemy(const std::string& waveLine);
    /// Creates and places one enemy without entering it into `enemyInstances`. No weights mean equal chances.
    Object* generateSingleEnemy(const std::vector<float>& weights, const EnemyWave& wave);
    /// Hides an object behind a fading picture of its template, and activates it when that is over.
    static void fadeInSpawn(Object& spawned, const Object& model, Vec3 pos, SpawnEffect spawnEffect);
    /// That picture alone. `arrive` is called at its end, or at once for a template that has none.
    static void announce(const Object& model, Vec3 pos, std::function<void()> arrive);
    /// False for an enemy that did not come from the pools.
    bool releaseEnemyToPool(Object& enemy);

    /// Enters an enemy into `enemyInstances`, unless it is there already.
    void addEnemyInstance(Object& enemy);
    /// Does nothing within 0.2 real seconds of the last time.
    void sortEnemiesByDistance(Vec3 pos);
    Object* getNearestEnemy(Vec3 pos) const;

    // What a designer can expect of the first `idx` lines.

    /// `stats` holds one figure for each template.
    int getTotalStatUntilWave(int idx, const std::vector<float>& stats);
    int getTotalExpUntilWave(int idx);
    int getTotalCoinUntilWave(int idx);

    /// One text for each malformed line in any of the spawner's scripts, with its file and line.
    static std::vector<std::string> findFaults(const EnemySpawner& spawner);

private:
    // enemy_spawner.cpp
    Routine run();
    Routine runWaves();
    Routine runFallbackWaves();
    Routine precreate();
    Routine watchForClear();
    void logFaults(const PlacedText& script) const;
    void adoptBorderPoints();

    // enemy_spawner_script.cpp
    const PlacedText& chooseText() const;
    void skipToGotoTag(const std::string& text);

    // enemy_spawner_placing.cpp
    Object* generate(std::vector<float> weights, const EnemyWave& wave, std::optional<Vec3> bossPosition);
    /// Returns the number of enemies created.
    int generateWave(const EnemyWave& wave, std::optional<Vec3> bossPosition);
    std::optional<Vec3> bossPositionNow() const;
    Vec3 drawAreaPosition() const;
    Routine introduceBoss(Ref<Object> boss, bool withCutScene);

    // enemy_spawner_fixed.cpp
    Routine runFixedPositions();
    std::vector<Vec3> drawTilePositions() const;
    std::optional<std::size_t> drawUncappedTemplate() const;
    bool spawnAtPoint(std::size_t pointIndex, Vec3 position);

    EnemyPools pools_;
    /// For the position forms "px_cache" and "py_cache".
    Vec2 cachePlayer_;
    float lastSortTime_ = 0;
    bool hasRun_ = false;
    bool fallbackPending_ = false;
};

} // namespace main
} // namespace korvanth
