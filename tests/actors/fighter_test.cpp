/*
 * Checks how fighters and movers take hits, skills, pushes and timed effects, and how gauges and
 * floating texts behave over time. Hits come either through sendTo or straight through
 * ReceiveDamage, and the results are read after a chosen stretch of world time. Two base values
 * recur in the numbers: a plain Fighter has 10 hit points, and a Mover without effects has a
 * speedMultiple of 0.75. Hits that are all meant to count must lie about 0.25 seconds apart,
 * because a hit that follows too closely is dropped.
 */
#include "actors/actors_test.h"
#include "actors/change_health_with_time.h"
#include "actors/damage_effect.h"
#include "actors/health.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace korvanth {
namespace {

using enum Damag::ElementType;
using FighterTest = ActorsTest;

// The immunity is set to None so that elemental effects can reach this mover; a Fighter with
// default settings shuts out fire. The green is the colour that the effect tests expect back at
// the end.
const std::string moverYaml = R"(
    name: enemy
    position: [5, 5]
    SpriteRenderer: {color: "#00ff00"}
    BoxCollider: {size: 0.2, isTrigger: true}
    Mover: {immuneElementType: None, maxHitPoint: 100})";

TEST_F(FighterTest, ShutsOutElementalHitsAndThoseInsideTheHitWindow) {
    auto& fighter = spawn<Fighter>("{Fighter: {}}");
    hitOf(3, Fire).sendTo(fighter.object());
    EXPECT_EQ(fighter.hitPoint(), 10);

    hitOf(3).sendTo(fighter.object());
    run(0.1f);
    // This comes 0.1 seconds after an accepted hit and is dropped: 10 - 3 = 7 with a single text
    // on show.
    hitOf(3).sendTo(fighter.object());
    EXPECT_EQ(fighter.hitPoint(), 7);
    EXPECT_EQ(textsShown(), 1);

    // The defeated fighter is destroyed in the following frames, after which the plain reference
    // dangles. The Ref can still be asked.
    const Ref<Fighter> handle = &fighter;
    run(0.15f);
    hitOf(50).sendTo(fighter.object());
    EXPECT_EQ(fighter.hitPoint(), 0);
    runFrames();
    EXPECT_FALSE(handle);
}

TEST_F(FighterTest, SkillsShapeTheMaximumWhichCapsHitPointsAndRegeneration) {
    auto& fighter = spawn<Fighter>("{Fighter: {}}");
    // Half of 10 and the flat 2.9 bring the maximum to 17.9, of which 17 counts.
    fighter.skills = {skill("max_hp_percent", 0.5f), skill("max_hp", 2.9f)};
    EXPECT_EQ(fighter.maxHitPoint(), 17);

    SkillRecord regen = skill("hp_regen", 2);
    regen.skillCoolDown = 3;
    // The record goes in twice. By 3.5 seconds two lots of 2 have been added to the 10, and a
    // second later regeneration has run into the maximum of 17.
    fighter.skills.insert(fighter.skills.end(), 2, regen);
    run(3.5f);
    EXPECT_EQ(fighter.hitPoint(), 14);
    run(1);
    EXPECT_EQ(fighter.hitPoint(), 17);

    // No frame runs before the checks, so hit points above the new maximum must be cut without
    // waiting for an update.
    fighter.skills.clear();
    EXPECT_EQ(fighter.maxHitPoint(), 10);
    EXPECT_EQ(fighter.hitPoint(), 10);
}

TEST_F(FighterTest, AFighterThatNeverMovesForgetsOldHits) {
    auto& fighter = spawn<Fighter>("{Fighter: {maxHitPoint: 1000}}");
    for (int i = 0; i < 20; ++i) {
        // The hits are spaced to count one by one, 1000 - 20 = 980. Nothing here calls
        // UpdateMotor, so old entries of recentDamages must be dropped without its help, or the
        // list would keep growing.
        fighter.ReceiveDamage(hitOf(1));
        run(0.25f);
    }
    EXPECT_EQ(fighter.hitPoint(), 980);
    EXPECT_EQ(fighter.recentDamages.size(), 1);
}

TEST_F(FighterTest, TheInstantKillTakesAboutATenthOfTheWeakenedEnemies) {
    player->skills = {skill("low_enemy_hp_instant_kill")};
    // Damage 6 leaves 4 of 10 hit points, which is under half, while damage 5 leaves exactly half
    // and never triggers the kill. With a chance of a tenth, 300 fighters give about 30 kills. The
    // barrel differs from the enemy in its name alone, so the name decides who is eligible.
    const auto killsAmong = [](const std::string& name, int damage) {
        int kills = 0;
        for (int i = 0; i < 300; ++i) {
            auto& fighter = spawn<Fighter>("{name: " + name + ", Fighter: {}}");
            fighter.ReceiveDamage(hitOf(damage));
            // isAlive is read at once, before a frame can destroy the fighter.
            kills += !fighter.isAlive;
        }
        return kills;
    };
    EXPECT_NEAR(killsAmong("Bat Enemy", 6), 30, 15);
    EXPECT_EQ(killsAmong("Bat Enemy", 5), 0);
    EXPECT_EQ(killsAmong("Barrel", 6), 0);
}

TEST_F(FighterTest, AHitFreezesAMoverButStillPushesIt) {
    auto& mover = spawn<Mover>(moverYaml);
    Damag dmg = hitOf(1);
    dmg.freezeTime = 1;
    // The origin lies one unit below the mover, so a force of 2 pushes it straight up by (0, 2).
    // The motor input of (1, 0) adds nothing during the freeze.
    dmg.origin = {5, 4, 0};
    dmg.pushForce = 2;
    mover.ReceiveDamage(dmg);
    run(0.5f);
    mover.UpdateMotor({1, 0}, 1);
    EXPECT_EQ(mover.moveDelta, (Vec3{0, 2, 0}));

    // 1.1 seconds have passed and the freeze is over, so the input counts again: 2 × 1.5 = 3. The
    // push has faded by a fifth since the previous motor call, from 2 to 1.6.
    run(0.6f);
    mover.xSpeed = 2;
    mover.UpdateMotor({1, 0}, 1.5f);
    EXPECT_FLOAT_EQ(mover.moveDelta.x, 3);
    EXPECT_FLOAT_EQ(mover.moveDelta.y, 1.6f);
}

TEST_F(FighterTest, AMoverWithoutABodySlidesAlongAWall) {
    // The wall's lower edge is at 5.6 - 0.5 = 5.1, exactly where the mover's box ends, so upward
    // movement is blocked while sideways movement stays free.
    build("{layer: Blocking, position: [5, 5.6], BoxCollider: {size: [4, 1]}}");
    auto& mover = spawn<Mover>(moverYaml);
    mover.pushDirection = {0, 1, 0};
    mover.UpdateMotor({1, 1}, 1);
    EXPECT_GT(mover.object().position().x, 5);
    EXPECT_EQ(mover.object().position().y, 5);
    // A push that runs into the wall is dropped; otherwise it would go on pressing in the
    // following motor calls.
    EXPECT_EQ(mover.pushDirection, Vec3{});
}

TEST_F(FighterTest, OverlappingEffectsOutliveTheirBulletAndEndWithTheVictimsOwnColour) {
    auto& mover = spawn<Mover>(moverYaml);
    Object& bullet = build(R"({BurnDamageEffect: {color: "#ff8000", damage: 2},
                               ChangeSpeedDamageEffect: {color: "#0000ff", changeSpeedRatio: 0.5, duration: 6}})");
    // The effects are triggered by hand, without a collision, and the bullet is gone before the
    // first tick. They must therefore not depend on it any longer.
    for (main::DamageEffect* effect : bullet.components<main::DamageEffect>())
        effect->trigger(*mover.object().component<Collider>());
    bullet.destroy();

    // While both effects run, the blue of the slowdown covers the orange of the burn, and the
    // speed is 0.75 × 0.5 = 0.375.
    run(0.5f);
    EXPECT_EQ(mover.spriteRenderer->color, Color::blue);
    EXPECT_FLOAT_EQ(mover.speedMultiple(), 0.375f);
    // Both effects are over by now. The burn took 8 points, four times 2. Green must return even
    // though the effects overlapped: restoring the colour found at the start of the second one
    // could bring back the first one's tint.
    run(6);
    EXPECT_EQ(mover.hitPoint(), 92);
    EXPECT_FLOAT_EQ(mover.speedMultiple(), 0.75f);
    EXPECT_EQ(mover.spriteRenderer->color, Color::green);
}

TEST_F(FighterTest, AMoverComesBackFromItsPoolWithoutEffects) {
    auto& mover = spawn<Mover>(moverYaml);
    Object& bullet =
        build(R"({BurnDamageEffect: {}, FreezeDamageEffect: {}, ChangeSpeedDamageEffect: {changeSpeedRatio: 0.5}})");
    for (main::DamageEffect* effect : bullet.components<main::DamageEffect>())
        effect->trigger(*mover.object().component<Collider>());
    mover.ReceiveDamage(hitOf(1));
    runFrames();
    EXPECT_FALSE(mover.enableBehave);

    // Switching the object off and on and then resetting it is what a trip through the pool
    // amounts to.
    mover.object().setActive(false);
    mover.object().setActive(true);
    mover.reset(true);
    run(2);
    EXPECT_TRUE(mover.enableBehave);
    // Just the direct hit is missing: the burn has not ticked on, and the reset has not refilled
    // the hit points.
    EXPECT_EQ(mover.hitPoint(), 99);
    EXPECT_FLOAT_EQ(mover.speedMultiple(), 0.75f);
    EXPECT_EQ(mover.spriteRenderer->color, Color::green);
}

TEST_F(FighterTest, AGaugeDrainsFromFullAndHidesItsObjectWhenEmpty) {
    auto& gauge = spawn<Stamina>(
        "{ChangeHealthWithTime: {valueType: Stamina, disableOnHealthZero: true}, Stamina: {maxValue: 3}}");
    // The first drain comes with the frames that spawn runs, so a full gauge of 3 already reads 2.
    EXPECT_EQ(gauge.value(), 2);
    run(2.1f);
    EXPECT_EQ(gauge.value(), 0);
    EXPECT_FALSE(gauge.object().active());

    gauge.setValue(150);
    EXPECT_EQ(gauge.value(), 3);
    // Activation drains one point at once, without a frame: 150 was capped at 3, and 2 are left.
    gauge.object().setActive(true);
    EXPECT_EQ(gauge.value(), 2);
}

TEST_F(FighterTest, FloatingTextsAreReusedOnceTheyHaveExpired) {
    const auto show = [&] { return game->ShowText("1", 20, Color::white, {}, {0, 1, 0}, 0.5f); };
    // The second text appears while the first is still up, so the list has to grow to two. At 0.55
    // seconds the first has outlived its 0.5, and the third call gets the same object back without
    // growing the list.
    const FloatingText* first = show();
    show();
    run(0.25f);
    EXPECT_NEAR(first->go->position().y, 0.25f, 0.02f);
    run(0.3f);
    EXPECT_EQ(show(), first);
    EXPECT_EQ(ui->floatingTextManager->floatingTexts.size(), 2);
}

} // namespace
} // namespace korvanth
