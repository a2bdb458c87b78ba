/*
 * Takes bullets from a pool, gives them back and checks that they return in working order, are
 * listed once and can be sorted by distance.
 */
#include "engine/render/sprite_renderer.h"
#include "weapons/enemy_bullet_pool.h"
#include "weapons/weapons_test.h"

namespace korvanth {
namespace {

using EnemyBulletPoolTest = WeaponsTest;
using testing::ElementsAre;

TEST_F(EnemyBulletPoolTest, BulletsComeBackWholeAndAreListedOnce) {
    EnemyBulletPool pool;
    const Object& model = build("{name: Orb, SpriteRenderer: {}}");
    Object& first = pool.createBullet(model);
    first.component<SpriteRenderer>()->setEnabled(false);
    pool.releaseBulletToPool(first);
    // The second release must change nothing, or the pool would later hand out the same object
    // twice.
    pool.releaseBulletToPool(first);

    EXPECT_EQ(&pool.createBullet(model), &first);
    EXPECT_TRUE(first.component<SpriteRenderer>()->isRunning());
    Object& second = pool.createBullet(model);
    EXPECT_THAT(pool.allEnemyBullets, ElementsAre(&first, &second));

    const Ref<Object> stranger = &build("name: Orb");
    pool.releaseBulletToPool(*stranger);
    first.moveTo({2, 0});
    run(0.3f);
    EXPECT_FALSE(stranger);
    pool.sortEnemyBullets({});
    // Sorting puts the farthest first: seen from (2, 0), second is 2 away and first 0. Seen from
    // the origin the order is the reverse, so this call has to sort afresh.
    pool.sortEnemyBullets({2, 0});
    EXPECT_THAT(pool.sortedAllEnemyBullets, ElementsAre(&second, &first));
}

} // namespace
} // namespace korvanth
