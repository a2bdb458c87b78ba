/*
 * Follows single bullets from the shot to their end: what they hit, pass, bounce off or turn into,
 * and what is left of them when they are used again. Weapons are armed with settings as text and
 * fired once, then time runs and the survivors or the hit points are read. Several tests remove
 * the weapon in flight, because a bullet must carry what it needs itself.
 */
#include "actors/damage_effect.h"
#include "weapons/weapons_test.h"

namespace korvanth {
namespace {

using ProjectileTest = WeaponsTest;
using testing::ElementsAre;

TEST_F(ProjectileTest, PenetrationCountsHitsAlsoAfterTheWeaponIsGone) {
    const main::Enemy* row[] = {&addEnemy({0.8f, 0}), &addEnemy({1.4f, 0}), &addEnemy({2, 0})};
    RangedWeapon& gun = arm("penetration: 2, levelsDamagePoint: [9]");
    fire(gun);
    // The weapon goes before the first hit, so the damage of 9 and the count of two hits have to
    // come from the bullet. The third enemy keeps its 100.
    gun.object().destroy();
    run(1);
    EXPECT_THAT((std::array{row[0]->hitPoint(), row[1]->hitPoint(), row[2]->hitPoint()}), ElementsAre(91, 91, 100));
    EXPECT_TRUE(Object::findAll<FlamingSword>().empty());
}

TEST_F(ProjectileTest, AnEnemysBulletPassesEnemiesAndOutlivesItsOwner) {
    const main::Enemy& between = addEnemy({-1, 0});
    RangedWeapon& gun = armEnemy("levelsDamagePoint: [5]");
    fire(gun);
    gun.object().destroy();
    enemy->object().destroy();
    run(1);
    EXPECT_EQ(between.hitPoint(), 100);
    EXPECT_EQ(player->hitPoint(), 95);
}

TEST_F(ProjectileTest, ObstaclesStopAllButThrownAndSwungWeapons) {
    build("{name: ForestCollision, position: [0.8, 0], BoxCollider: {size: 0.3}}");
    for (const auto& [name, survivors] : {std::pair{"amulet", 0u}, {"throwing_gossip", 1u}}) {
        // The two shots differ in the weapon's name alone. A penetration of 9 makes sure that a
        // bullet which vanishes was stopped by the obstacle and had not used up its hits.
        fire(arm(std::string("penetration: 9, name: ") + name));
        run(0.5f);
        EXPECT_EQ(flying().size(), survivors) << name;
    }
}

TEST_F(ProjectileTest, BouncesOffEnemiesAndOffTheViewsEdge) {
    addEnemy({1, 0});
    fire(arm("bounce: 2, enableBounceOnScreenBorder: true"));
    const Ref<FlamingSword> bullet = flying().front();
    ASSERT_TRUE(runUntil([&] { return bullet->x_speed() < 0; }, 1));
    EXPECT_EQ(bullet->penetration, 2);
    ASSERT_TRUE(runUntil([&] { return bullet->x_speed() > 0; }, 2));
    EXPECT_LT(bullet->object().position().x, -2.8f);
    // Each bounce takes one from the two allowed, first at the enemy and then at the left edge.
    EXPECT_EQ(bullet->bounce, 0);
}

TEST_F(ProjectileTest, AccelerationStopsAtItsCap) {
    fire(arm("bulletSpeed: 0.1"), "x_acc_speed=-0.25,x_max_speed=2");
    run(2);
    // The x part starts at 1 and falls by 0.25 a step to -1.75. The next step would bring its size
    // to the cap of 2 and is not taken. These values are exact in binary, so a plain comparison
    // works.
    EXPECT_EQ(flying().front()->direction().x, -1.75f);
}

TEST_F(ProjectileTest, AHitCanExplodeIntoAFurtherSalvo) {
    addEnemy({1, 0});
    RangedWeapon& gun = arm("explosionProbability: 1");
    // Without speed, the three bullets stay at x = 1, where the hit took place. They appear on top
    // of the enemy, and the penetration of 9 keeps them alive there.
    gun.explosionGun = &arm("instantBulletCount: 3, bulletSpeed: 0, penetration: 9");
    fire(gun);
    run(0.4f);
    EXPECT_THAT(each([](const FlamingSword& bullet) { return bullet.object().position().x; }), areNear({1, 1, 1}));
}

TEST_F(ProjectileTest, AFastReturningBulletIsCaught) {
    fire(arm("canReturn: true, bulletSpeed: 9, shootDistance: 3"), "fo=0.17");
    // A fast bullet moves far in one frame and could jump past its shooter, so the catch must not
    // depend on the two meeting exactly.
    EXPECT_TRUE(runUntil([] { return flying().empty(); }, 0.6f));
}

TEST_F(ProjectileTest, AReusedBulletIsAsNewAndIsHandedOutOnce) {
    RangedWeapon& gun = armEnemy("bulletSizeRatio: 2, needBulletHint: true");
    gun.bullet = &bulletMould("", "children: [{name: Light}]");
    fire(gun, "rso=30");
    const Ref<FlamingSword> first = flying().front();
    // Destroying the same bullet twice must not list it twice for reuse, or the two bullets fired
    // later would be one object.
    fire(gun, "bc=0,all_cache_inverseDirection=true,destroyBullet=b[0],destroyBullet=b[0]");
    run(0.6f);
    ASSERT_FALSE(first->object().active());

    // The settings change before the reuse, so that a state left over from the first flight
    // becomes visible.
    gun.needBulletHint = false;
    gun.autoTarget = false;
    fire(gun, "bc=2,sba=0");
    ASSERT_EQ(flying().size(), 2u);
    EXPECT_EQ(flying().front(), first.get());
    // A ratio applied on top of the old scale would give 4 here. Below, an x beyond -2 shows that
    // the reversed direction is gone too.
    EXPECT_EQ(first->object().localScale().y, 2);
    EXPECT_TRUE(first->object().child("Light")->active());
    EXPECT_FALSE(first->useFixedTarget);
    EXPECT_GT(first->object().position().x, -2);
}

TEST_F(ProjectileTest, SkillsGiveBulletsStatusEffectsInTheClockworkEdition) {
    openLevel("orbelline");
    // The second skill is made with a 0 at the end and gives the bullet no effect, so having a
    // skill is not enough by itself.
    player->skills = {skill("lightning_freeze_bullet"), skill("bleeding_effect_bullet", 1, 0)};
    fire(arm());
    const Object& bullet = flying().front()->object();
    EXPECT_EQ(Ref(bullet.component<FreezeDamageEffect>())->duration, 2);
    EXPECT_EQ(bullet.component<BleedingDamageEffect>(), nullptr);
}

} // namespace
} // namespace korvanth
