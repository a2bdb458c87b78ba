/*
 * Arms the player or an enemy with a weapon, lets input, skills or time act on it, and checks the
 * damage, the bullets in flight or the state of those involved. Arming builds a new weapon and
 * already runs frames, so settings handed over as text hold from its first frame, while fields
 * assigned afterwards act only from then on. Some tests attack through keys or automatic fire and
 * so meet key and cooldown rules; others call the attack directly. Expected values combine the
 * settings given here with the weapon's defaults.
 */
#include "actors/health.h"
#include "engine/physics/rigidbody.h"
#include "weapons/contact_weapons.h"
#include "weapons/rotating_weapons.h"
#include "weapons/weapons_test.h"

namespace korvanth {
namespace {

using WeaponTest = WeaponsTest;

// No frame runs between the two changes, so a test sees only what the switch itself interrupts or
// restarts, not the passing of time.
void putAwayAndBack(const Weapon& weapon) {
    weapon.object().setActive(false);
    weapon.object().setActive(true);
}

TEST_F(WeaponTest, DamageFollowsSkillsHealthAndLevel) {
    Weapon& weapon = arm("name: amulet, weaponLevel: 2");
    player->skills = {skill("attack_percent", 0.5f), skill("attack_value", 1.9f), skill("attack_value_on_low_hp", 2.5f),
                      skill("attack_percent_on_high_hp", 1)};
    // The values sit on both sides of two limits: 50 and 70 still give the plain 5, while 49 gains
    // the low-health bonus and 71 the high-health one.
    for (const auto& [hitPoint, damage] : {std::pair{50, 5}, {70, 5}, {49, 7}, {71, 8}}) {
        player->setHitPoint(hitPoint);
        EXPECT_EQ(weapon.damagePoint(), damage) << hitPoint;
    }
    // Assigning the list drops the four earlier bonuses. The skill's level 8 also replaces the
    // configured weapon level 2, without a frame being run.
    player->skills = {skill("amulet", 0, 8)};
    EXPECT_EQ(weapon.damagePoint(), 7);
    EXPECT_EQ(weapon.weaponLevel, 8);
    EXPECT_EQ(weapon.currentPushForce(), 4);
}

TEST_F(WeaponTest, StatisticsFollowSkills) {
    using W = RangedWeapon;
    struct Case {
        // Pasted behind "name: ", so a case may append further settings after a comma, as the
        // second one does.
        const char* weapon;
        std::vector<SkillRecord> skills;
        std::function<float(const W&)> read;
        float expected;
    };
    // Speed bonuses add up and divide the cooldown of 0.8: two of 0.3 give 0.8 / 1.6 = 0.5. The
    // delay of the swing is a lower limit, so with 0.6 the same bonus gives 0.6. A skill named
    // after a weapon leaves other weapons alone, hence the plain 0.8 for the amulet.
    const Case cases[] = {
        {"any", {skill("attack_speed", 0.3f), skill("attack_speed", 0.3f)}, &W::swingCoolDown, 0.5f},
        {"any, swingDelay: 0.6", {skill("attack_speed", 0.6f)}, &W::swingCoolDown, 0.6f},
        {"harrowgast", {skill("harrowgast", 0, 6)}, &W::swingCoolDown, 0.8f / 1.2f},
        {"amulet", {skill("harrowgast", 0, 6)}, &W::swingCoolDown, 0.8f},
        {"star_gun", {skill("star_gun", 0, 7), skill("critical_hit_chance", 0.1f)}, &W::criticalProbability, 0.15f},
        {"throwing_gossip", {skill("throwing_gossip", 0, 4)}, &W::bulletSpeed, 4.8f},
        {"throwing_gossip", {skill("throwing_gossip", 0, 5)}, &W::shootDistance, 28},
        {"harrowgast", {skill("harrowgast", 0, 2), skill("bullet_size", 1)}, &W::bulletSizeRatio, 1.92f},
        {"TEMBREL", {skill("TEMBREL", 0, 8)}, &W::bulletSizeRatio, 1},
        {"amulet", {skill("amulet", 0, 5), skill("penetration", 1.5f)}, &W::penetration, 3},
        {"any", {skill("bounce_bullet")}, &W::bounce, 1},
        {"icepick_gun", {skill("icepick_gun", 0, 7), skill("parallel_bullets_count", 1)}, &W::instantBulletCount, 5},
        {"olvarent", {skill("parallel_bullets_count", 1)}, &W::instantBulletCount, 1},
    };
    for (const Case& test : cases) {
        player->skills = test.skills;
        EXPECT_NEAR(test.read(arm(std::string("name: ") + test.weapon)), test.expected, 1e-4) << test.weapon;
    }
}

TEST_F(WeaponTest, KillsSpeedUpTheFallingSquaresEditionToACap) {
    openLevel("dunmarrow");
    build("DunmarrowGameManager: {}");
    // Armed once and read after each change of the kill count, so the statistics must follow the
    // count without a new weapon.
    const RangedWeapon& gun = arm();
    game->setKillCount(100);
    EXPECT_FLOAT_EQ(gun.bulletSpeed(), 8);
    game->setKillCount(900);
    EXPECT_FLOAT_EQ(gun.swingCoolDown(), 0.2f);
}

TEST_F(WeaponTest, AnAttackNeedsItsKeyItsCooldownAndStamina) {
    // Bullets this slow stay in flight, so counting them counts the shots so far.
    RangedWeapon& gun = arm("attackKey: E, attackKeyPressType: KeyUp, attackDecreaseStamina: 4, bulletSpeed: 0.1");
    Input::post(InputEvent::keyDown(Key::E));
    run(0.2f);
    EXPECT_TRUE(flying().empty());
    Input::post(InputEvent::keyUp(Key::E));
    runFrames();
    // The release above fired the one shot. This second press comes within the cooldown and must
    // add nothing.
    press(Key::E);
    EXPECT_EQ(flying().size(), 1u);

    gun.autoAttack = true;
    // Time enough for several shots, but only one more comes: two shots at 4 stamina leave 1, too
    // little for a third.
    run(3);
    EXPECT_EQ(flying().size(), 2u);
    EXPECT_EQ(player->object().component<Stamina>()->value(), 1);
}

TEST_F(WeaponTest, AnEnemyHoldsItsFireBeyondItsReach) {
    // The enemy stands at x = -2 and the player at the origin, so 1.99 falls just short. A reach
    // of exactly 2 is enough, as the limit is inclusive.
    RangedWeapon& gun = armEnemy("maxAllowAttackDistance: 1.99");
    fire(gun);
    EXPECT_TRUE(flying().empty());
    gun.maxAllowAttackDistance = 2;
    fire(gun);
    EXPECT_EQ(flying().size(), 1u);
}

TEST_F(WeaponTest, AReloadFinishesAlsoAfterASwitch) {
    RangedWeapon& gun = arm("enableAmmo: true, currentClipAmmo: 1");
    fire(gun);
    // The first shot used the only round, so this attack adds no bullet.
    fire(gun);
    EXPECT_EQ(flying().size(), 1u);
    putAwayAndBack(gun);
    run(1.1f);
    EXPECT_EQ(gun.currentClipAmmo(), 10);
    EXPECT_EQ(gun.totalAmmo(), 20);
}

TEST_F(WeaponTest, RageLaunchesSwordsAndWaitsWhileTheWeaponIsPutAway) {
    Weapon& weapon = arm<Weapon>("CanRageSkill: true, ragingTime: 2");
    weapon.flamingSword = &bulletMould();
    player->rage = player->maxRage;
    press(Key::R);
    press(Key::MouseLeft);
    EXPECT_EQ(flying().size(), 1u);
    run(0.5f);
    weapon.object().setActive(false);
    run(5);
    weapon.object().setActive(true);
    // Only time with the weapon active counts towards the 2 seconds: 0.5 + 1.3 = 1.8 is still
    // raging, and the next 0.3 ends it. The 5 seconds put away do not count. The rage stays full
    // until the end and then drops to 0 at once.
    run(1.3f);
    EXPECT_TRUE(weapon.raging);
    EXPECT_EQ(player->rage, player->maxRage);
    run(0.3f);
    EXPECT_FALSE(weapon.raging);
    EXPECT_FALSE(weapon.CanRageSkill);
    EXPECT_EQ(player->rage, 0);
}

TEST_F(WeaponTest, ASlashHitsOnceAndIsRemoved) {
    auto& blade = arm<MeleeWeapon>("levelsDamagePoint: [7], slashCount: 2");
    blade.slashLight = &mould("{name: Slash, BoxCollider: {size: 0.2, isTrigger: true}, SlashLight: {}}");
    game->weapon = &blade;
    // The offset grows with the player's scale, which keeps the enemy within the blade's reach at
    // any size.
    const main::Enemy& ahead = addEnemy({0.3f * player->object().localScale().x, 0.1f});
    blade.NormalAttack();
    run(0.1f);
    // The slashes hang on the player's hand, not on the blade, so they must still be removed after
    // the blade is switched off and on.
    EXPECT_EQ(player->hand->children().size(), 2u);
    putAwayAndBack(blade);
    run(0.5f);
    // Two slashes of 7 damage cost the enemy 7 points, not 14.
    EXPECT_EQ(ahead.hitPoint(), 93);
    EXPECT_TRUE(player->hand->children().empty());
}

TEST_F(WeaponTest, AnAttackLightensItsOwnerForAWhileAndItsSwingCanLastTheCooldown) {
    Rigidbody& body = *player->object().component<Rigidbody>();
    body.gravityScale = 9;
    Weapon& gun = arm("swingCoolDown: 1, swingDelay: 0.2, swingUsingAnimator: true, autoSwingDuration: true, "
                      "attackChangeGravityScale: true, attackGravityScale: 3, attackGravityScaleDuration: 0.4, "
                      "bulletSpeed: 0.1");
    // Set after arming, which itself runs frames, so that the first attack falls at time 0 of the
    // table below. Arming also turns the swing off by default.
    gun.weaponSwing = gun.autoAttack = true;
    struct Moment {
        float at;
        float gravity;
        bool swinging;
    };
    float now = 0;
    // The lighter gravity lasts 0.4 s from the attack, and the swing runs from the delay of 0.2 s
    // to the end of the 1 s cooldown. At 1.1 s the second attack has begun, so both start over.
    for (const auto& [at, gravity, swinging] :
         {Moment{0.1f, 3, false}, {0.3f, 3, true}, {0.5f, 9, true}, {0.9f, 9, true}, {1.1f, 3, false}}) {
        // The table holds absolute times, but run takes a duration.
        run(at - now);
        now = at;
        EXPECT_EQ(body.gravityScale, gravity) << at;
        EXPECT_EQ(gun.isSwing(), swinging) << at;
    }
}

TEST_F(WeaponTest, AnAuraPulsesRestsAndSurvivesASwitch) {
    const main::Enemy& near = addEnemy({0.6f, 0});
    const Weapon& aura = arm<CircleWeapon>("", "CircleCollider: {radius: 1, isTrigger: true, enabled: false}\n"
                                               "ParticleSystem: {loop: true, playOnStart: false}");
    run(7.5f);
    // Four points are lost in the first 7.5 s, and four more in the 3.9 s after the switch.
    EXPECT_EQ(near.hitPoint(), 96);
    putAwayAndBack(aura);
    run(3.9f);
    EXPECT_EQ(near.hitPoint(), 92);
}

TEST_F(WeaponTest, ASlowingFieldLetsGoOfWhatLeavesIt) {
    const main::Enemy& near = addEnemy({0.6f, 0});
    // Read before the field exists, so it is the unslowed speed that must come back exactly.
    const float speed = near.baseSpeedMultiple();
    arm<ChangeSpeedWeapon>("changeSpeedRatio: 0.5, levelsDamagePoint: [0]",
                           "CircleCollider: {radius: 1, isTrigger: true}\nRigidbody: {bodyType: Kinematic}");
    run(0.2f);
    EXPECT_EQ(near.baseSpeedMultiple(), speed / 2);
    // Well outside the radius of 1, even counting the enemy's own width of 0.2.
    near.object().moveTo({2, 0});
    run(0.2f);
    EXPECT_EQ(near.baseSpeedMultiple(), speed);
    EXPECT_EQ(near.hitPoint(), 100);
}

TEST_F(WeaponTest, AnOrbitIsSpreadInWholeDegreesAndRebuiltWhenSkillsChange) {
    auto& ring = arm<RotatingBulletWeapon>("name: ring, attackAtStart: false, instantBulletCount: 7");
    ring.bullet = &bulletMould("movementType: PlayerRotating, enableCollisionChecking: false");
    fire(ring);
    // 360 / 7 is cut to 51 degrees. Headings past 180 come back negative: the fifth is 4 * 51 =
    // 204, read as -156.
    EXPECT_THAT(each(heading), areNear({0, 51, 102, 153, -156, -105, -54}));
    EXPECT_NEAR(flying().front()->object().position().x, 0.16, 1e-4);

    putAwayAndBack(ring);
    player->skills = {skill("parallel_bullets_count", 1)};
    run(0.6f);
    // Seven and one extra make eight. The old ring must be gone, or its bullets would be counted
    // too.
    EXPECT_EQ(flying().size(), 8u);
}

} // namespace
} // namespace korvanth
