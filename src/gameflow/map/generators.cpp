/*
 * Holds two independent components that start work when their object does. One scatters props in
 * timed batches, announcing each place before the prop is created there. The other builds a column
 * of platforms at once, registers a patrol post for each platform below the first few, and only
 * then starts the enemy spawner.
 */
#include "gameflow/map/generators.h"

#include "actors/level_access.h"
#include "actors/player.h"
#include "core/names.h"
#include "enemies/enemy_spawner.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "gameflow/game_manager.h"

namespace korvanth::main {
namespace {

constexpr int platformCount = 30;
/// The first ones are left free of enemies.
constexpr int safePlatforms = 3;
constexpr float topPlatformY = 1.95f;
constexpr float platformSpacing = 1.4f;
constexpr float leftmostX = 0.6f;
constexpr float rightmostX = 2.4f;
constexpr float narrowestShare = 0.2f;
/// An enemy appears this far inside its platform's left end and above it, and turns as far before the other end.
constexpr Vec2 postOffset{0.05f, 0.5f};

void addPatrolPost(EnemySpawner& spawner, const Object& platform) {
    // The width comes from the drawn bounds, so the platform must have its final scale by now.
    const float width = Ref(platform.componentInChildren<SpriteRenderer>())->bounds().size().x;
    // On a platform 2 wide and centred at x 1, the enemy appears at 0.05 and its beat is 1.9 long,
    // ending at 1.95.
    const Vec2 beat{width - 2 * postOffset.x, 0};
    spawner.fixedPositions.push_back(withDepth(platform.position().xy() + postOffset - Vec2{width / 2, 0}));
    // Pushed together with the position above, so that a post and its patrol points share an
    // index.
    spawner.fixedPositionPatrolPoints.push_back({beat, -beat});
}

} // namespace

void MapItemsGenerator::describe(Schema& schema) {
    Component::describe(schema);
    describeScatter(schema);
    KORVANTH_SETTINGS(schema, buildingItems, generationTimes, timeSpacingBetweenGenerationMax);
}

void MapItemsGenerator::onCreate() {
    if (!Instance)
        Instance = this;
}

Routine MapItemsGenerator::generate() {
    const std::optional<Bounds> area = scatterArea(*GameManager::instance);
    if (!area || buildingItems.empty())
        co_return;
    // The setting is a float and a started batch counts in full: 2.5 gives three batches, 0 gives
    // none.
    for (int batch = 0; static_cast<float>(batch) < generationTimes; ++batch) {
        for (int i = 0; i < generateBuildingItemsCount; ++i) {
            const Ref<Object> prop = Random::pick(buildingItems);
            fadeIn(*prop, drawPoint(*area));
        }
        co_await seconds(timeSpacingBetweenGenerationMax);
    }
}

void MapItemsGenerator::fadeIn(const Object& prop, Vec3 position) {
    // The callback may run after the generator or the template has gone, so it holds references to
    // both and checks them first.
    EnemySpawner::announce(prop, position, [self = Ref(this), prop = Ref(&prop), position] {
        if (self && prop)
            self->createProp(*prop, position);
    });
}

void ObstacleGenerator::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, block);
}

void ObstacleGenerator::start() {
    EnemySpawner* spawner = EnemySpawner::Instance;
    const Player* player = levelPlayer();
    for (int i = 0; i < platformCount; ++i) {
        // The first platform is placed under the player, and the others at random. Without a
        // player the first is random too.
        const float x = i == 0 && player ? player->object().position().x : Random::range(leftmostX, rightmostX);
        Object& platform = instantiate(*block, {x, topPlatformY - platformSpacing * static_cast<float>(i), 0});
        // Only the width varies. This has to happen before `addPatrolPost` measures the platform.
        platform.setLocalScale(platform.localScale() * Vec3{Random::range(narrowestShare, 1.f), 1, 1});
        platform.setName(std::string(NameParts::obstacle));
        if (spawner && i >= safePlatforms)
            addPatrolPost(*spawner, platform);
    }
    // Started after the loop, when all 27 posts are registered.
    if (spawner)
        spawner->startSpawn();
}

} // namespace korvanth::main
