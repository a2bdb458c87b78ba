// The spawner's run from its first wait to the cleared level, and its list of live enemies.
#include "enemies/enemy_spawner.h"

#include "actors/field_enemies.h"
#include "actors/level_access.h"
#include "core/script_text.h"
#include "enemies/enemy.h"
#include "engine/render/tilemap.h"
#include "engine/scene/schema.h"
#include "engine/system/text.h"
#include "progression/fight_access.h"

#include <algorithm>

namespace korvanth::main {
namespace {

constexpr float gotoTagDelay = 0.1f;
constexpr float minStartDelay = 0.5f;
constexpr float precreateInterval = 0.5f;
constexpr float fullPoolsInterval = 2;
constexpr float firstClearCheckDelay = 5;
constexpr float clearCheckInterval = 2;
constexpr int emptyChecksToClear = 2;
constexpr float sortInterval = 0.2f;

/// What a spawner without a script sends: each wave after its delay, with weights for the first three templates.
struct FallbackWave {
    float delay;
    int count;
    std::array<float, 3> weights;
};

constexpr FallbackWave fallbackWaves[] = {{0, 2, {10, 1, 0}}, {10, 2, {10, 1, 0}}, {30, 4, {10, 2, 1}}};

} // namespace

void EnemySpawner::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, setInstance, autoStartSpawn, spawnType, startDelay, _enemiesEasy, _enemiesNormal,
                      keepEnemySameNameAsTemplate, usePool, precreateForPool);
    KORVANTH_SETTINGS(schema, spawnAreaType, spawnEffect, horizontalBoundary, verticalBoundary, borderTopLeftPoint,
                      borderBottomRightPoint, autoSetBossPos);
    KORVANTH_SETTINGS(schema, wavesTexts, wavesText, waves, gotoTag, skipCount, currentWaveIdx);
    KORVANTH_SETTINGS(schema, fixedPositionType, fixedPositions, fixedPositionPatrolPoints, areaTilemap, enemyCount,
                      fixedPositionEnemyGenerateMinDistance, samePositionMinAdjacentSpawnInterval,
                      samePositionDistanceThreshold, maxEnemiesCount, enemiesCount, enemyInstances);
    KORVANTH_OPERATIONS(schema, &EnemySpawner::startSpawn, &EnemySpawner::parseWaveAndGenerateEnemy);
}

void EnemySpawner::onCreate() {
    // The first spawner to be created keeps the place; the free functions at the end of the file
    // reach the enemies through it.
    if (setInstance && !Instance)
        Instance = this;
}

void EnemySpawner::start() {
    if (autoStartSpawn)
        startSpawn();
}

const std::vector<Ref<Object>>& EnemySpawner::enemies() const {
    // Chosen anew at each call, so a reference kept across a change of difficulty still names the
    // former list.
    return levelDifficultyRatio() < 1 ? _enemiesEasy : _enemiesNormal;
}

void EnemySpawner::startSpawn() {
    // The flag is set before the routine starts, so a second call cannot begin another run.
    if (!std::exchange(hasRun_, true))
        startRoutine(run());
}

Routine EnemySpawner::run() {
    if (const PlacedText text = chooseText(); !isBlank(text.text)) {
        logFaults(text);
        waves = Util::parseStringList(text.text);
        co_await seconds(gotoTagDelay);
        skipToGotoTag(text);
    } else {
        logFaults(join(waves, "\n"));
    }
    // Written back to the setting, so runFallbackWaves, which waits for it again, gets the raised
    // value too: 0 becomes 0.5.
    startDelay = std::max(startDelay, minStartDelay);
    co_await seconds(startDelay);

    if (usePool && precreateForPool)
        startRoutine(precreate());
    if (spawnAreaType == SpawnAreaType::Fixed) {
        adoptBorderPoints();
        enemiesCount.clear();
    }
    if (spawnType == SpawnType::FixedPosition) {
        co_await runFixedPositions();
    } else {
        // The waves run beside this routine, so the clear check goes on while they wait out their
        // intervals.
        startRoutine(waves.empty() ? runFallbackWaves() : runWaves());
        co_await watchForClear();
    }
}

/// All at the start, so that a play fails on a fault in a line that it never reaches.
void EnemySpawner::logFaults(const PlacedText& script) const {
    for (const std::string& fault : placeFaults(script, findWaveFaults(script.text, enemies().size())))
        Log::error("{}", fault);
}

void EnemySpawner::adoptBorderPoints() {
    if (!borderTopLeftPoint || !borderBottomRightPoint)
        return;
    const Vec3 topLeft = borderTopLeftPoint->position();
    const Vec3 bottomRight = borderBottomRightPoint->position();
    // x runs from left to right and y from bottom to top, so index 0 of both pairs is the lower
    // left corner and index 1 the upper right.
    horizontalBoundary = {topLeft.x, bottomRight.x};
    verticalBoundary = {bottomRight.y, topLeft.y};
}

Routine EnemySpawner::runWaves() {
    const std::optional<Vec3> bossPosition = bossPositionNow();
    for (int index = std::max(skipCount, 0); index < std::ssize(waves); ++index) {
        currentWaveIdx = index;
        const std::string& line = waves[static_cast<std::size_t>(index)];
        if (skipCount > 0)
            Log::info("current wave {}, idx: {}", line, index);
        // A malformed line has no interval to wait for, so the next one follows at once.
        if (const std::optional<EnemyWave> wave = parseWave(line)) {
            generateWave(*wave, bossPosition);
            co_await seconds(wave->interval);
        }
    }
    // A tag after the last line skips them all; that level must end too.
    currentWaveIdx = static_cast<int>(waves.size()) - 1;
}

Routine EnemySpawner::runFallbackWaves() {
    // Holds watchForClear back: without wave lines, its index test is true from the start.
    fallbackPending_ = true;
    // The run has already waited this long once, so with 2 seconds the waves come about 4, 14 and
    // 44 seconds into it.
    co_await seconds(startDelay);
    for (const FallbackWave& fallback : fallbackWaves) {
        if (fallback.delay > 0)
            co_await seconds(fallback.delay);
        EnemyWave wave;
        wave.count = fallback.count;
        wave.enemyWeights.assign(fallback.weights.begin(), fallback.weights.end());
        generateWave(wave, std::nullopt);
    }
    fallbackPending_ = false;
}

Routine EnemySpawner::precreate() {
    // One enemy at a time, so that the cost is spread. Full pools for four templates hold 60 + 60
    // + 10 + 10 = 140, which takes 70 seconds if none is taken meanwhile. After that the pools are
    // looked at every 2 seconds.
    for (;;)
        co_await seconds(pools_.precreateOne(enemies()) ? precreateInterval : fullPoolsInterval);
}

/// Empty checks add up, also when enemies come between two of them.
Routine EnemySpawner::watchForClear() {
    co_await seconds(firstClearCheckDelay);
    for (int emptyChecks = 0;;) {
        // The signed size makes an empty list give -1 instead of a huge number. With five lines
        // this turns true when index 4 begins, before that wave's interval is over.
        const bool lastWaveBegun = !fallbackPending_ && currentWaveIdx >= std::ssize(waves) - 1;
        // The counter moves only when the first two tests hold. Checks fall at 5, 7, 9 seconds and
        // so on, so the level ends 7 seconds in at the earliest. Null entries keep the list from
        // being empty until sortEnemiesByDistance drops them.
        if (lastWaveBegun && enemyInstances.empty() && ++emptyChecks == emptyChecksToClear)
            break;
        co_await seconds(clearCheckInterval);
    }
    finishLevel();
}

bool EnemySpawner::releaseEnemyToPool(Object& enemy) {
    return pools_.release(enemy);
}

void EnemySpawner::addEnemyInstance(Object& enemy) {
    if (std::find(enemyInstances.begin(), enemyInstances.end(), &enemy) == enemyInstances.end())
        enemyInstances.emplace_back(&enemy);
}

void EnemySpawner::sortEnemiesByDistance(Vec3 pos) {
    // Within the limit the list is left as it is, so callers may still find dead or null entries
    // in it.
    if (Time::realNow() - lastSortTime_ < sortInterval)
        return;
    lastSortTime_ = Time::realNow();

    std::vector<std::pair<float, Object*>> living;
    living.reserve(enemyInstances.size());
    // Anything without an Enemy component drops out here too, along with the dead and the
    // destroyed.
    for (Object* instance : enemyInstances)
        if (const Enemy* enemy = instance ? instance->component<Enemy>() : nullptr; enemy && enemy->isAlive)
            living.emplace_back((instance->position() - pos).lengthSquared(), instance);
    std::stable_sort(living.begin(), living.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    enemyInstances.clear();
    for (const auto& entry : living)
        enemyInstances.emplace_back(entry.second);
}

Object* EnemySpawner::getNearestEnemy(Vec3 pos) const {
    Object* nearest = nullptr;
    // Measures each entry, so the list needs no sorting first; the result is null when it holds no
    // object.
    for (Object* instance : enemyInstances)
        if (instance && (!nearest || distance(instance->position(), pos) < distance(nearest->position(), pos)))
            nearest = instance;
    return nearest;
}

} // namespace korvanth::main

namespace korvanth {

// Points at the spawner's own list, which sortFieldEnemies rebuilds in place, so do not sort while
// iterating over it.
const std::vector<Ref<Object>>* fieldEnemies() {
    return main::EnemySpawner::Instance ? &main::EnemySpawner::Instance->enemyInstances : nullptr;
}

void sortFieldEnemies(Vec3 from) {
    if (main::EnemySpawner::Instance)
        main::EnemySpawner::Instance->sortEnemiesByDistance(from);
}

bool isSkippingWaves() {
    return main::EnemySpawner::Instance && main::EnemySpawner::Instance->skipCount > 0;
}

} // namespace korvanth
