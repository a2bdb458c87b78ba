/*
 * Drives the player through damage, immunity, death and revival, movement, aiming, weapon
 * switching and skills that depend on nearby enemies. Input is posted as key events or set
 * directly on the interface and the game manager, and the outcome is read from the player, the
 * manager and the rigidbody's velocity. Some tests reopen the level under an edition, because
 * editions change the rules of movement and stamina. World time matters throughout, since a death
 * pauses the game and timers then wait until it is resumed.
 */
#include "actors/actors_test.h"
#include "actors/change_health_with_time.h"
#include "actors/health.h"
#include "enemies/enemy_spawner.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "gameflow/dunmarrow_game_manager.h"
#include "progression/armor.h"
#include "support/loopback_server.h"
#include "weapons/slash_light.h"
#include "weapons/weapon.h"

#include <set>

namespace korvanth {
namespace {

class PlayerTest : public ActorsTest {
protected:
    // The prototype is inactive; createWeapon makes the player's instance of it, and
    // addWeaponInstance enters that instance in the player's list. Both steps are needed before
    // the weapon can be aimed or switched.
    Weapon& arm(const std::string& settings) {
        Weapon& weapon = *player->createWeapon(build("{active: false, Weapon: " + settings + "}")).component<Weapon>();
        player->addWeaponInstance(weapon);
        return weapon;
    }

    // The spawner and the enemies are disabled, so none are added and none walk away. Aiming,
    // grazing and lightning find their targets through enemyInstances, so each enemy has to be
    // entered there by hand.
    static void placeEnemies(const std::vector<Vec2>& places) {
        auto& spawner = build<main::EnemySpawner>("{main.EnemySpawner: {enabled: false}}");
        for (const Vec2 place : places) {
            Object& enemy = build("{name: enemy, main.Enemy: {enabled: false}}");
            enemy.moveTo(place);
            spawner.enemyInstances.emplace_back(&enemy);
        }
    }

    Vec2 velocity() const { return player->object().component<Rigidbody>()->velocity; }
};

TEST_F(PlayerTest, TheFirstArmorWithAnythingLeftSoftensAHitWhileRageAndReflectionCountAllOfIt) {
    // The empty armor comes first, so it has to be passed over for the one with 3 left.
    player->armors = {&spawn<Armor>("{Armor: {maxValue: 0}}"),
                      &spawn<Armor>("{Armor: {maxValue: 3, armorReduceType: Health}}")};
    player->skills = {skill("reflect_damage")};
    player->rage = 40;
    const Weapon& weapon = arm("{}");
    auto& attacker = spawn<Fighter>("{Fighter: {}}");
    Damag dmg = hitOf(25);
    dmg.creator = &attacker;

    // Two hits arrive at the same moment and the second is shut out, so the sums show one: 25 - 3
    // = 22 lost, 100 - 22 = 78 left. The attacker gets 2 back, and the rage rises by 10.
    dmg.sendTo(player->object());
    dmg.sendTo(player->object());
    EXPECT_EQ(player->hitPoint(), 78);
    EXPECT_EQ(game->hpLosed, 22);
    EXPECT_EQ(attacker.hitPoint(), 8);
    EXPECT_EQ(player->rage, 50);
    EXPECT_TRUE(weapon.CanRageSkill);
    run(0.25f);
    EXPECT_FALSE(player->isImmune);
}

TEST_F(PlayerTest, InvulnerabilityLastsUntilTheLastHolderLetsGoOrIsGone) {
    // The two Health components merely serve as holders, each with an object of its own that can
    // be destroyed.
    auto& beam = spawn<Health>("{Health: {}}");
    auto& spell = spawn<Health>("{Health: {}}");
    player->holdImmunity(beam);
    player->holdImmunity(spell);
    run(1);
    player->releaseImmunity(beam);
    // A second release by the same holder must not use up the other one's hold, and disableImmune
    // must not override it either.
    player->releaseImmunity(beam);
    player->disableImmune();
    EXPECT_TRUE(player->isImmune);

    // A holder that is destroyed never releases, so its hold has to lapse with it; otherwise the
    // player would stay invulnerable.
    spell.object().destroy();
    runFrames(2);
    EXPECT_FALSE(player->isImmune);
}

TEST_F(PlayerTest, DiesOnceWithOnePauseAndOneReport) {
    LoopbackServer server;
    // The address is set before the level is reopened, because the constructor has already opened
    // one without it. The fixture's manager also has networking off, so it is switched on below.
    options.server = server.address();
    openLevel();
    game->networkingEnabled = true;
    player->skills = {skill("attack_speed", 0, 3), skill("magnet")};
    player->ReceiveDamage(hitOf(120));
    // The hit has already killed the player. A second call must add neither another report nor
    // another pause.
    player->Death(true);

    std::vector<std::string> requests;
    runUntil([&] { return !(requests = server.requests()).empty(); }, 2000);
    // The skills are sent as name and level, joined by an encoded comma. The loss is the full 120
    // of the hit, not the 100 points the player had.
    EXPECT_THAT(requests, testing::ElementsAre(testing::HasSubstr(
                              "skills=attack_speed3%2Cmagnet1&realHpRestored=0&hpLosed=120&killCount=0&level=1")));
    EXPECT_EQ(Time::scale(), 0);
    // One resume brings the scale back to 1, which shows that the death paused the game just once.
    game->ResumeGame();
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(PlayerTest, TheAutomaticRevivalWaitsForGameTimeAndSkipsALivingPlayer) {
    player->autoRespawnAfterDeath = true;
    player->ReceiveDamage(hitOf(100));
    // The death has paused the game, so these 7 seconds do not count towards the revival. It comes
    // within 6.1 seconds once the game is resumed.
    run(7);
    EXPECT_FALSE(player->isAlive);
    game->ResumeGame();
    run(6.1f);
    EXPECT_TRUE(player->isAlive);
    EXPECT_EQ(player->hitPoint(), 100);

    // The player is revived by hand while the automatic revival is still pending. When that comes
    // due it must find a living player and leave the count alone.
    player->Death(true);
    game->Respawn();
    const int revivals = game->currentReviveTimes;
    run(7);
    EXPECT_EQ(game->currentReviveTimes, revivals);
}

TEST_F(PlayerTest, ADodgeIsFourTimesAsFastAndNeedsStamina) {
    // D is never released, so the velocity shows the plain run of 0.75 as soon as the dodge at 3
    // is over.
    Input::post(InputEvent::keyDown(Key::D));
    press(Key::Space);
    EXPECT_EQ(velocity(), (Vec2{3, 0}));
    run(0.2f);
    EXPECT_EQ(velocity(), (Vec2{0.75f, 0}));
    // The first dodge took 5 of the 9 stamina. The remaining 4 do not pay for a second one, so the
    // speed and the gauge stay as they are.
    press(Key::Space);
    EXPECT_EQ(velocity(), (Vec2{0.75f, 0}));
    EXPECT_EQ(player->object().component<Stamina>()->value(), 4);
}

TEST_F(PlayerTest, InPellandorLowSpeedDropsSkillsAndThePhysicsStepFollowsTimeWithoutReachingZero) {
    openLevel("pellandor");
    player->skills = {skill("move_speed_percent", 0.3f)};
    // Held down, the key halves the usual 0.75 to 0.375, and the bonus of 0.3 from the skill is
    // left out.
    Input::post(InputEvent::keyDown(Key::LeftShift));
    runFrames();
    EXPECT_FLOAT_EQ(player->speedMultiple(), 0.375f);

    const float step = Time::fixedStep();
    GameManager::setTimeScale(0.5f);
    runFrames();
    // Pausing sets the time scale to 0, but the physics step must keep its last value, half the
    // original. Once the player is destroyed the original step has to return, since the step
    // outlives the level's objects.
    game->PauseGame();
    runFrames(2);
    EXPECT_FLOAT_EQ(Time::fixedStep(), step / 2);
    player->object().destroy();
    runFrames();
    EXPECT_FLOAT_EQ(Time::fixedStep(), step);
}

TEST_F(PlayerTest, InDunmarrowATapTurnsTheRunRoundExceptOnThePathAndTheScreenWraps) {
    openLevel("dunmarrow");
    auto& mode = spawn<DunmarrowGameManager>("{DunmarrowGameManager: {}}");
    // The screen spans x from -2 to 2. The last check relies on these corners.
    game->screenTopLeftPosition = {-2, 2};
    game->screenBottomRightPosition = {2, -2};
    game->setKillCount(300);
    runFrames();
    EXPECT_FLOAT_EQ(velocity().x, 2.25f);

    // The flag is set by hand in place of a real contact with the path. While it is true the tap
    // leaves the direction alone; once cleared, the same tap reverses it.
    mode.playerInsidePathCollider = true;
    press(Key::MouseLeft);
    EXPECT_GT(velocity().x, 0);
    mode.playerInsidePathCollider = false;
    press(Key::MouseLeft);
    EXPECT_LT(velocity().x, 0);
    // Running left at 2.25, the player covers more than 3 units in 1.5 seconds, enough to cross
    // the edge at -2 and turn up near 2 on the other side.
    EXPECT_TRUE(runUntil([&] { return player->object().position().x > 1.9f; }, 1.5f));
}

TEST_F(PlayerTest, AimsAtANearEnemyAndOtherwiseAlongTheLastMovementOfATouchScreen) {
    game->isMobile = true;
    const Weapon& weapon = arm("{}");
    // The enemy at distance 2.5 is too far to aim at, so the weapon follows this direction: 45
    // degrees, facing right.
    player->lastTryMoveDirection = {1, 1};
    placeEnemies({{-2.5f, 0}});
    run(0.2f);
    EXPECT_EQ(player->object().localScale().x, 1);
    EXPECT_NEAR(weapon.object().localToWorld().xAxis.angle(), 45, 0.01f);

    // At (-1, 1) the enemy is about 1.4 away and is aimed at, 135 degrees. The player's x scale
    // flips to -1, so the angle is taken from the world matrix, which includes the mirroring.
    main::EnemySpawner::Instance->enemyInstances.front()->moveTo({-1, 1});
    run(0.2f);
    EXPECT_EQ(player->object().localScale().x, -1);
    EXPECT_NEAR(weapon.object().localToWorld().xAxis.angle(), 135, 0.01f);
}

TEST_F(PlayerTest, SwitchingCyclesOncePerPressAndAReplacementTakesTheOldWeaponsPlace) {
    const Weapon& first = arm("{name: first}");
    const Ref<Weapon> second = &arm("{name: second}");
    // The flag is set once and four frames run. One switch per frame would pass through both
    // weapons twice and end on the first again.
    ui->pressedChangeWeaponKey = true;
    runFrames(4);
    EXPECT_EQ(player->currentWeapon(), second.get());
    EXPECT_FALSE(first.object().active());

    // The second weapon is in hand, so it is the one replaced: its instance is destroyed and the
    // third takes index 1, with the first untouched at index 0.
    player->ChangeWeapon(build("{active: false, Weapon: {name: third}}"));
    runFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(player->weaponInstances.size(), 2);
    EXPECT_EQ(player->weaponInstancesComp[1]->name, "third");
    EXPECT_EQ(game->weapon.get(), player->currentWeapon());
}

TEST_F(PlayerTest, ACriticalHitDoublesAndStealsLifeButNotFromAWall) {
    // A probability above 1 makes every hit critical, which doubles the 3 to 6.
    Weapon& weapon = arm("{criticalProbability: 2, levelsDamagePoint: [3]}");
    player->skills = {skill("hp_stealth_for_crit", 1.9f), skill("hp_stealth_for_crit", 1)};
    player->setHitPoint(10);
    // Constructing the Damag is enough to steal life, with no hit delivered. Against the Blocking
    // layer the damage still doubles but nothing is healed; the enemy below yields 2 whole points
    // from 1.9 and 1.
    EXPECT_EQ(Damag(weapon, &build("{layer: Blocking}")).damageAmount, 6);
    EXPECT_EQ(player->hitPoint(), 10);
    EXPECT_TRUE(Damag(weapon, &build("{layer: Enemy}")).isCritical);
    EXPECT_EQ(player->hitPoint(), 12);
}

TEST_F(PlayerTest, GrazingRestoresStaminaTheFasterTheNearerTheDanger) {
    openLevel("pellandor", "{grazeMaxDistances: [0.5, 1], grazeRestoreStaminaSpeedRatios: [4, 2]}");
    auto& recovery = spawn<ChangeHealthWithTime>("{ChangeHealthWithTime: {}}");
    player->changeStaminaWithTime = &recovery;
    player->grazingParticle = &spawn<ParticleSystem>("{ParticleSystem: {}}");
    player->hasAnySpellcards = true;
    placeEnemies({{5, 0}});
    Object& enemy = *main::EnemySpawner::Instance->enemyInstances.front();
    // At distance 5 the enemy is beyond the outer limit of 1, so recovery has to be switched off.
    run(0.1f);
    EXPECT_FALSE(recovery.enabled());

    // A gap of 0.7 lies inside the outer distance, with ratio 2, and 0.3 inside the inner one,
    // with ratio 4. The intervals are 0.5 divided by the ratio: 0.25 and 0.125.
    for (const auto& [gap, interval] : {std::pair{0.7f, 0.25f}, {0.3f, 0.125f}}) {
        enemy.moveTo({gap, 0});
        run(0.1f);
        EXPECT_TRUE(recovery.enabled());
        EXPECT_EQ(recovery.interval, interval);
    }
}

TEST_F(PlayerTest, LightningOfLevelSixStrikesThreeDifferentEnemiesIncludingTheNearest) {
    game->lightning = &build("{name: Bolt, active: false, SlashLight: {}}");
    // The x values all differ, so a set of them tells which enemies were struck, and two bolts on
    // one enemy would shrink it.
    placeEnemies({{3, 0}, {1, 0}, {4, 0}, {5, 0}});
    player->skills = {skill("nearby_lightning", 5, 6)};
    player->skills[0].skillCoolDown = 3;

    std::set<float> struck;
    // The world is searched as time advances, and the search stops at the first sight of bolts, so
    // all three have to appear together. Clones are recognised by the name of the prototype with
    // its suffix.
    runUntil(
        [&] {
            for (const auto& object : World::current().objects()) {
                if (object->name() != "Bolt(Clone)")
                    continue;
                struck.insert(object->position().x);
                EXPECT_EQ(object->component<SlashLight>()->damageValue, 15);
                EXPECT_FLOAT_EQ(object->localScale().x, 1.3f);
            }
            return !struck.empty();
        },
        2);
    EXPECT_THAT(struck, testing::AllOf(testing::SizeIs(3), testing::Contains(1)));
}

} // namespace
} // namespace korvanth
