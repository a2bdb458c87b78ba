// Spawning at fixed positions: each point sends an enemy again and again while the player is near.
#include "actors/level_access.h"
#include "actors/player.h"
#include "core/util.h"
#include "enemies/enemy.h"
#include "enemies/enemy_spawner.h"
#include "engine/math/random.h"
#include "engine/render/tilemap.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"

namespace korvanth::main {
namespace {

constexpr float passInterval = 2;

bool isPlayerWithin(float range, Vec2 point) {
    const Player* player = levelPlayer();
    return player && distance(player->object().position().xy(), point) <= range;
}

} // namespace

Routine EnemySpawner::runFixedPositions() {
    // The points are drawn once, so tile positions stay the same for the whole run.
    const std::vector<Vec3> points =
        fixedPositionType == FixedPositionType::Normal ? fixedPositions : drawTilePositions();
    // By place, so that points which coincide share their interval.
    std::map<std::pair<float, float>, float> lastSpawnTimes;
    for (;;) {
        co_await seconds(passInterval);
        for (std::size_t index = 0; index < points.size(); ++index) {
            const Vec3 point = points[index];
            const auto last = lastSpawnTimes.find({point.x, point.y});
            // A point with no entry has not spawned yet and counts as rested. Passes are 2 seconds
            // apart, so an interval of 3 lets a point spawn at every second pass.
            const bool rested =
                last == lastSpawnTimes.end() || Time::now() - last->second >= samePositionMinAdjacentSpawnInterval;
            // spawnAtPoint comes last because it creates the enemy. When it fails, no time is
            // noted and the point is tried again in the next pass.
            if (rested && isPlayerWithin(fixedPositionEnemyGenerateMinDistance, point) && spawnAtPoint(index, point))
                lastSpawnTimes[{point.x, point.y}] = Time::now();
        }
    }
}

std::vector<Vec3> EnemySpawner::drawTilePositions() const {
    std::vector<Vec2i> cells;
    if (areaTilemap && borderTopLeftPoint && borderBottomRightPoint) {
        const Vec2i topLeft = areaTilemap->worldToCell(borderTopLeftPoint->position());
        const Vec2i bottomRight = areaTilemap->worldToCell(borderBottomRightPoint->position());
        // The start is the left column and the bottom row, followed by width and height. Corner
        // cells (-3, 4) and (5, -2) give -3, -2, 8, 6.
        cells = Util::getValidTilePositions(*areaTilemap, topLeft.x, bottomRight.y, bottomRight.x - topLeft.x,
                                            topLeft.y - bottomRight.y);
    }
    // Also covers a missing map or border point, so that areaTilemap is certainly set below and
    // Random::pick has something to pick.
    if (cells.empty()) {
        Log::error("{} has no tile of areaTilemap between its border points", object().path());
        return {};
    }

    std::vector<Vec3> points;
    for (int i = 0; i < enemyCount; ++i)
        points.push_back(areaTilemap->cellCenter(Random::pick(cells)));
    return points;
}

std::optional<std::size_t> EnemySpawner::drawUncappedTemplate() const {
    std::vector<std::size_t> open;
    for (std::size_t index = 0; index < enemies().size(); ++index) {
        const int cap = index < maxEnemiesCount.size() ? maxEnemiesCount[index] : 0;
        // Relies on spawnAtPoint having sized enemiesCount to the template list.
        if (enemies()[index] && (cap < 1 || enemiesCount[index] < cap))
            open.push_back(index);
    }
    return open.empty() ? std::nullopt : std::optional(Random::pick(open));
}

bool EnemySpawner::spawnAtPoint(std::size_t pointIndex, Vec3 position) {
    enemiesCount.resize(enemies().size());
    const std::optional<std::size_t> index = drawUncappedTemplate();
    if (!index)
        return false;

    ++enemiesCount[*index];
    // Made without the pools, so releaseEnemyToPool returns false for it.
    Object& spawned = instantiate(*enemies()[*index], position);
    // The patrol points go in before activation. A point without an entry leaves the enemy the
    // template's own.
    if (Enemy* enemy = spawned.component<Enemy>(); enemy && pointIndex < fixedPositionPatrolPoints.size())
        enemy->patrollingPoints = fixedPositionPatrolPoints[pointIndex];
    spawned.setActive(true);
    addEnemyInstance(spawned);
    return true;
}

} // namespace korvanth::main
