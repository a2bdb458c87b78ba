/*
 * Runs the prototype's level manager, walker and enemy in a bare world and checks what is left
 * after a given time: copies spawned, speed restored, object removed or kept.
 */
#include "actors/prototype/life.h"
#include "app/components.h"
#include "enemies/prototype/walker.h"
#include "support/world_test.h"

namespace korvanth {
namespace {

class PrototypeTest : public WorldTest {
protected:
    // Registration comes before begin(), so that the texts the tests build from can name these
    // components.
    PrototypeTest() {
        registerAllComponents(registry);
        begin();
    }

    static long copiesOf(const std::string& name) {
        // Spawned copies are roots whose name carries the suffix; the originals are children here
        // and are not counted.
        return std::ranges::count(World::current().roots(), name + std::string(copySuffix), &Object::name);
    }
};

TEST_F(PrototypeTest, DifficultyLevelsFollowEachOtherAndTheLastStays) {
    build(R"(
LevelManager: {difficulties: [{difficultyLevel: A, duration: 2.5}, {difficultyLevel: B, duration: 1.5}]}
children:
  - {name: Ant}
  - {name: Bee}
  - {name: A, DifficultyLevel: {enemyWaves: [., B]}, EnemyWave: {}, EnemySpawn: {enemy: Ant}}
  - {name: B, DifficultyLevel: {enemyWaves: [.]}, EnemyWave: {}, EnemySpawn: {enemy: Bee}})");
    run(1.9f);
    EXPECT_EQ(copiesOf("Ant"), 0);
    run(2.4f);
    EXPECT_EQ(copiesOf("Ant"), 3);
    EXPECT_EQ(copiesOf("Bee"), 0);
    // Level B's 1.5 seconds would end at 2.5 + 1.5 = 4, yet no bee exists at 4.3. The four that
    // appear by 7.3 show that the last level goes on.
    run(3);
    EXPECT_EQ(copiesOf("Ant"), 3);
    EXPECT_EQ(copiesOf("Bee"), 4);
}

TEST_F(PrototypeTest, PushesThatOverlapGiveTheWalkingSpeedBack) {
    auto& walker = build<EnemyMovement>("{position: [5, -0.75], EnemyMovement: {speed: 2}}");
    walker.PushBack(1, 1, {{0, 1}});
    run(0.5f);
    EXPECT_NEAR(walker.object().position().x, 6, 0.1);
    // Starts while the first push is still running. The speed given back must be the walking speed
    // of 2, not the one in force at this moment.
    walker.PushBack(1, 1, {{0, 1}, {1, 0}});
    run(0.5f);
    EXPECT_NEAR(walker.speed, 0, 0.1);
    run(0.6f);
    EXPECT_EQ(walker.speed, 2);
}

TEST_F(PrototypeTest, AnEnemyIsRemovedOnlyWhileItListens) {
    const Ref<Object> enemy = &build("{Life: {}, Assets.Features.Enemies.Scripts.Enemy: {enabled: false}}");
    enemy->component<Life>()->Defeat();
    runFrames();
    ASSERT_TRUE(enemy);
    // Only the enabled state differs between the two calls of Defeat.
    enemy->component<Assets::Features::Enemies::Scripts::Enemy>()->setEnabled(true);
    enemy->component<Life>()->Defeat();
    runFrames();
    EXPECT_FALSE(enemy);
}

} // namespace
} // namespace korvanth
