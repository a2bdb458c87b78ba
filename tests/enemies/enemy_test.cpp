/*
 * Plays single enemies in a running arena and checks what shows from outside: position, colour,
 * flags, hit points, kill counts and the time scale. A test builds its enemy from a settings text,
 * moves or hits things, lets time pass with run or runUntil, and compares. Many run lengths sit
 * just short of or just past a moment of change, so altering one wait shifts the waits after it.
 */
#include "enemies/enemy_hit_box.h"
#include "enemies/enemy_spawner.h"
#include "enemies/enemy_variants.h"
#include "engine/physics/colliders.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/virtual_camera.h"
#include "support/arena_test.h"

namespace korvanth {
namespace {

using main::Enemy;
using testing::ElementsAre;
using testing::HasSubstr;

class EnemyTest : public ArenaTest {
protected:
    /// An enemy with default settings but for those given, on a body that nothing pushes.
    template <class Kind = Enemy>
    static Kind& place(Vec2 position, const std::string& settings) {
        // Doubled braces come out of fmt::format as single ones, and typeOf<Kind>().name makes the
        // component's key follow the template argument. The caller's settings are pasted inside
        // that component's map, so they must be bare "key: value" pairs without braces of their
        // own.
        Kind& enemy = build<Kind>(fmt::format(
            R"({{name: enemy, position: [{}, {}], SpriteRenderer: {{sprite: enemies/chaser}},
                 BoxCollider: {{size: 0.1, isTrigger: true}}, Rigidbody: {{bodyType: Kinematic}},
                 {}: {{ImmuneTime: 0, {}}},
                 children: [{{name: HitBox, BoxCollider: {{size: 0.1, isTrigger: true}}}}]}})",
            position.x, position.y, typeOf<Kind>().name, settings));
        // Frames pass before the reference is handed out, so a test starts with an enemy that has
        // already been through the game loop.
        runFrames();
        return enemy;
    }

    // Ends in a comma and a space so that a test can append further settings. Being a plain
    // pointer, it has to be wrapped in std::string before the + works.
    static constexpr const char* striker = "triggerLength: 9, chaseLength: 9, enablePatrolling: false, "
                                           "minChaseDistance: 0.1, strikeTriggerLength: 2.9, strikeCooldown: 2, ";
};

TEST_F(EnemyTest, ChasesFromTheTriggerLengthUntilTheChaseLength) {
    Enemy& enemy = place({3, 0}, "triggerLength: 2, chaseLength: 5, enablePatrolling: false");
    run(1);
    EXPECT_THAT(enemy.object().position(), IsNear(3, 0, 0.001));

    // At 1.5 from the enemy the player is within the trigger length of 2, so the chase begins. At
    // -1 the player is about 4 away, beyond the trigger length but within the chase length of 5,
    // so the chase must go on.
    player().object().moveTo({1.5f, 0});
    run(0.1f);
    player().object().moveTo({-1, 0});
    run(1);
    EXPECT_TRUE(enemy.chasing);
    EXPECT_THAT(enemy.object().position(), IsNear(2.2, 0, 0.08));

    // From about 2.2 to -4 is 6.2, more than the chase length of 5.
    player().object().moveTo({-4, 0});
    run(0.1f);
    EXPECT_FALSE(enemy.chasing);
}

TEST_F(EnemyTest, AFrozenEnemyStandsStill) {
    Enemy& enemy = place({3, 0}, "triggerLength: 9, chaseLength: 9, enablePatrolling: false");
    // The enemy is given time to get moving first, so that its standing still later can only come
    // from the freeze.
    run(0.5f);
    enemy.freeze();
    run(0.1f);
    const Vec3 frozenAt = enemy.object().position();
    run(1);
    EXPECT_EQ(enemy.object().position(), frozenAt);
}

TEST_F(EnemyTest, StrikesWhereThePlayerStoodAndThenRests) {
    Enemy& enemy = place({3, 0}, std::string(striker) + "enableStrike: true, speedMultiple: 0.5");
    ASSERT_TRUE(runUntil([&] { return enemy.prepareStrike; }, 4));
    const Vec3 start = enemy.object().position();
    // Standing red at 0.9 seconds and dashing within another 0.3 puts the length of the wind-up
    // between 0.9 and 1.2 seconds.
    run(0.9f);
    EXPECT_EQ(enemy.object().position(), start);
    EXPECT_EQ(enemy.spriteRenderer->color, Color::red);

    ASSERT_TRUE(runUntil([&] { return enemy.striking; }, 0.3f));
    const float dashBegan = Time::now();
    // The player steps aside only once the dash has begun. A dash that followed the player would
    // gain a vertical part, but moveDelta must stay (-2, 0), the line fixed beforehand.
    player().object().moveTo({0.5f, 1.5f});
    run(0.5f);
    EXPECT_THAT(enemy.moveDelta, IsNear(-2, 0, 0.001));
    EXPECT_EQ(enemy.spriteRenderer->color, Color::white);

    // The next wind-up comes 3 seconds after the dash began, though strikeCooldown is 2, so the
    // rest is not counted from the start of the dash.
    ASSERT_TRUE(runUntil([&] { return enemy.prepareStrike; }, 4));
    EXPECT_NEAR(Time::now() - dashBegan, 3, 0.1);
    EXPECT_EQ(enemy.speedMultiple(), 0.5f);
}

TEST_F(EnemyTest, SwitchingStrikesOffEndsOneInProgress) {
    // The pointer to member runs the same check for both phases of a strike, each with an enemy of
    // its own. The dash follows the wind-up, hence the wait of up to 5 seconds.
    for (bool Enemy::*phase : std::initializer_list<bool Enemy::*>{&Enemy::prepareStrike, &Enemy::striking}) {
        Enemy& enemy = place({3, 0}, std::string(striker) + "enableStrike: true, speedMultiple: 0.5");
        ASSERT_TRUE(runUntil([&] { return enemy.*phase; }, 5));
        // Cutting a strike short must also undo what it changed for the time being: the speed goes
        // back to the configured 0.5 and the colour to white.
        enemy.enableStrike = false;
        run(0.1f);
        EXPECT_FALSE(enemy.*phase);
        EXPECT_EQ(enemy.speedMultiple(), 0.5f);
        EXPECT_EQ(enemy.spriteRenderer->color, Color::white);
    }
}

TEST_F(EnemyTest, PatrolsItsStepsInTurnAndRestsBetweenThem) {
    // Each point is an offset from where the step begins, not a place in the world: 0 + 3 = 3,
    // then 3 - 3 = 0, then 3 again, with the height staying at 1.5.
    Enemy& enemy = place({0, 1.5f}, "patrollingPoints: [[3, 0], [-3, 0]]");
    for (const float x : {3.f, 0.f, 3.f}) {
        run(5);
        EXPECT_THAT(enemy.object().position(), IsNear(x, 1.5, 0.06));
    }
}

TEST_F(EnemyTest, SweepsInArcs) {
    Enemy& enemy = place({0, 1}, "movingShape: Arc, chasePlayer: false, each_patrol_duration: 0.1, "
                                 "each_patrol_delay: 0");
    std::vector<int> angles;
    // Notes the direction of the patrol target, in whole degrees, each time a step finishes.
    enemy.patrolStepFinished.add(enemy,
                                 [&] { angles.push_back(roundToInt(enemy.chasingTargetLocalOffset().xy().angle())); });
    runUntil([&] { return angles.size() == 16; }, 5);
    // The target turns by 5 degrees a step; -175 after 180 is only the wrap of the angle. At 20
    // degrees off the horizontal it jumps by half a turn, from -160 to 20, and sweeps the other
    // way down to -20, then jumps again to 160.
    EXPECT_THAT(angles, ElementsAre(180, -175, -170, -165, -160, 20, 15, 10, 5, 0, -5, -10, -15, -20, 160, 165));
}

TEST_F(EnemyTest, IsNeitherDrawnNorSolidOffTheScreen) {
    Enemy& enemy = place({5, 0}, "enablePatrolling: false");
    // Going out of sight may take up to 1.2 seconds to have its effect, but coming back into view
    // must work within 0.2.
    run(1.2f);
    EXPECT_FALSE(enemy.spriteRenderer->enabled());
    EXPECT_FALSE(enemy.BoxCollider->enabled());
    enemy.object().moveTo({3, 0});
    run(0.2f);
    EXPECT_TRUE(enemy.spriteRenderer->enabled());
    EXPECT_TRUE(enemy.BoxCollider->enabled());
}

TEST_F(EnemyTest, PaysOnceAndRespawnsAtItsStart) {
    Enemy& enemy = place({2, 0}, "xpValue: 7, isElite: true, timeToRespawn: 1, enablePatrolling: false");
    // Moved off its start, so that coming back at (2, 0) rather than (2, 1) proves something.
    enemy.object().moveTo({2, 1});
    hit(enemy.object(), 99);
    // The second blow falls on an enemy already dead and must add nothing: 7 points of experience,
    // not 14, and one kill.
    hit(enemy.object(), 99);
    EXPECT_EQ(game().experience, 7);
    EXPECT_EQ(game().killCount(), 1);
    EXPECT_EQ(game().eliteEnemyKillCount(), 1);
    // Still dead at 2.9 seconds and alive at 3.1, although timeToRespawn is 1: that setting is
    // only part of the whole wait.
    run(2.9f);
    EXPECT_FALSE(enemy.isAlive);
    run(0.2f);
    EXPECT_TRUE(enemy.isAlive);
    EXPECT_EQ(enemy.hitPoint(), 10);
    EXPECT_THAT(enemy.object().position(), IsNear(2, 0, 0.001));
}

TEST_F(EnemyTest, ABossDiesInSlowMotionThatEndsEvenIfItVanishes) {
    game().bossDeathCamera = &build<VirtualCamera>("{VirtualCamera: {priority: 9}}");
    // The slow motion is over by itself at 2.6 seconds but still going at 0.5. In the second round
    // only the boss's removal can give back the time scale and the camera's priority of 9.
    for (const float realSeconds : {2.6f, 0.5f}) {
        Enemy& boss = place({2, 0}, "enableBoosCameraCutScene: true, canRespawn: false");
        hit(boss.object(), 99);
        run(0.4f);
        EXPECT_EQ(Time::scale(), 0.2f);
        EXPECT_EQ(game().bossDeathCamera->priority, 11);
        run(realSeconds - 0.4f);
        EXPECT_EQ(Time::scale(), realSeconds > 2.5f ? 1 : 0.2f);
        boss.object().destroy();
        runFrames();
        EXPECT_EQ(Time::scale(), 1);
        EXPECT_EQ(game().bossDeathCamera->priority, 9);
    }
}

TEST_F(EnemyTest, ChangesItsStageOnlyBetweenTwoPasses) {
    // In the raw string the \n reaches the YAML parser, which turns it into a line break, so the
    // first stage has two lines, each an attack and its seconds.
    Enemy& enemy = place({2, 0}, R"(maxHitPoint: 1000, stagesHpThreshold: [600, 300, 0], enablePatrolling: false,
        stagesColor: [white, bad, info], stages: ["strike,3\nweaponAttack,2", "onlyChase,1", "onlyChase,1"])");
    // Leaves 120 of 1000, below both 600 and 300, so the enemy is due to go from stage 0 straight
    // to stage 2.
    hit(enemy.object(), 880);
    run(2.9f);
    EXPECT_TRUE(enemy.enableStrike && !enemy.enableWeaponAttack);
    // At 5.3 seconds the first pass, 3 and 2 seconds of attacks, is still finishing, so the stage
    // must not have changed yet. By 5.6 it has.
    run(2.4f);
    EXPECT_TRUE(!enemy.enableStrike && enemy.enableWeaponAttack);
    EXPECT_EQ(enemy.currentStageIdx, 0);
    run(0.3f);
    EXPECT_EQ(enemy.currentStageIdx, 2);
    EXPECT_FALSE(enemy.enableWeaponAttack);
    run(1.5f);
    EXPECT_EQ(enemy.spriteRenderer->color, enemy.stagesColor[2]);
}

TEST_F(EnemyTest, SkipsMalformedStageLinesAndSurvivesMissingColours) {
    // The first line lacks its seconds and the second has a word for them; both are reported and
    // skipped. The third is accepted despite its spaces and extra field, and the blank second
    // stage raises no error.
    Enemy& enemy = place({2, 0}, R"(stagesHpThreshold: [5, 0], enableBoosCameraCutScene: true,
        stages: ["strike\nstrike,soon\nonlyChase, 0.1 ,x", " \n"])");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("\"strike\""), HasSubstr("\"strike,soon\"")));
    EXPECT_THAT(Enemy::findFaults(enemy), testing::SizeIs(3));
    EXPECT_FALSE(enemy.enableWeaponAttack);

    // Leaves 4 of 10, under the threshold of 5, which starts the change of stage and its slowed
    // time of 0.7.
    hit(enemy.object(), 6);
    EXPECT_TRUE(runUntil([] { return Time::scale() == 0.7f; }, 1));
    run(3);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(enemy.currentStageIdx, 1);
}

TEST_F(EnemyTest, TheFireballBossRagesForGood) {
    Boss0& boss = place<Boss0>({2.5f, 1}, "maxHitPoint: 100, fireballs: [HitBox], enablePatrolling: false");
    run(0.3f);
    // Leaves 25 of 100, which is not yet low enough for the rage; the next hit, down to 20, is.
    hit(boss.object(), 75);
    run(0.3f);
    EXPECT_NEAR(distance(boss.fireballs[0]->position(), boss.object().position()), 0.25, 0.001);
    EXPECT_EQ(boss.triggerLength, 1);

    hit(boss.object(), 5);
    // The boss needs a frame at 20 before it is healed to 70, or it might never notice how low it
    // was. The raised values must then outlast the healing.
    runFrames();
    boss.Heal(50);
    runFrames();
    EXPECT_THAT(boss.fireballSpeed, ElementsAre(4, -4));
    EXPECT_EQ(boss.triggerLength, 2);
    EXPECT_EQ(boss.speedMultiple(), 1);
}

TEST_F(EnemyTest, AChestPaysOnceAndCountsAsNoKill) {
    // Held by a Ref because the chest is destroyed during the test, and a Ref then tests false
    // where a plain reference would dangle.
    const Ref<Enemy_Chest> chest = &place<Enemy_Chest>({2, 0}, "xpValue: 5");
    hit(chest->object(), 99);
    hit(chest->object(), 99);
    runFrames();
    EXPECT_FALSE(chest);
    EXPECT_EQ(game().experience, 5);
    EXPECT_EQ(game().killCount(), 0);
}

TEST_F(EnemyTest, TheSupporterFollowsAndHealsTheWeakestLivingEnemy) {
    // Disabled, the spawner serves only as the holder of the enemyInstances list.
    auto& spawner = build<main::EnemySpawner>("{main.EnemySpawner: {enabled: false}}");
    // A guard that the scene places for itself, which the level does not wait on.
    place({-3, -1}, "maxHitPoint: 90, enablePatrolling: false, enableChasing: false");
    const Ref<Enemy> dead = &place({-2, 1}, "enablePatrolling: false, canRespawn: false");
    Enemy& wounded = place({2, 1}, "maxHitPoint: 30, enablePatrolling: false");
    auto& supporter = place<main::SupporterEnemy>({0, 1}, "maxHitPoint: 40, triggerLength: 9, chaseLength: 9, "
                                                          "minChaseDistance: 0.3, enablePatrolling: false, "
                                                          "normalChasingAngleRange: 1");
    spawner.enemyInstances.emplace_back(&supporter.object());
    hit(dead->object(), 99);
    hit(wounded.object(), 25);
    // The guard has 90 points and the wounded enemy 30 - 25 = 5, so the latter is the weakest
    // still living; the dead one must be passed over. Healing brings it from 5 to 15.
    run(4.5f);
    EXPECT_FALSE(dead) << "it does not come back";
    EXPECT_EQ(wounded.hitPoint(), 15);
    EXPECT_THAT(supporter.object().position(), IsNear(2, 1, 0.31));

    hit(wounded.object(), 99);
    // Leaves the supporter 30 of its 40 points, from which it heals itself to 35.
    hit(supporter.object(), 10);
    run(3);
    EXPECT_THAT(supporter.object().position(), IsNear(2, 1, 0.31)) << "left alone, it heals itself where it stands";
    EXPECT_EQ(supporter.hitPoint(), 35);

    supporter.object().moveTo({6, 1});
    run(6);
    EXPECT_NEAR(supporter.object().position().x, 3.2f, 0.1f) << "out of sight, it comes into view and stops";
}

TEST_F(EnemyTest, AStrippedEnemyKeepsItsObject) {
    const Ref<Enemy> enemy = &place({2, 1}, "each_patrol_duration: 1");
    const Ref<Object> object = &enemy->object();
    object->addComponent<main::HollisvaneEnemy>().enemy = enemy;
    // The Enemy component is still there after 3 seconds and gone by 3.4, while the object that
    // carried it lives on.
    run(3);
    EXPECT_TRUE(enemy);
    run(0.4f);
    EXPECT_FALSE(enemy);
    EXPECT_TRUE(object);
}

TEST_F(EnemyTest, AHitBoxHurtsOnlyThePlayerWhoIsAFighter) {
    player().object().setTag("");
    build("{BoxCollider: {size: 0.2, isTrigger: true}, EnemyHitBox: {damage: 3}}");
    run(0.5f);
    EXPECT_EQ(player().hitPoint(), 1000);
    player().object().setTag("Fighter");
    // The hit box already overlaps the player when the tag changes, so harm cannot depend on the
    // moment of entry. The short wait leaves time for one hit: 1000 - 3 = 997.
    run(0.12f);
    EXPECT_EQ(player().hitPoint(), 997);
}

} // namespace
} // namespace korvanth
