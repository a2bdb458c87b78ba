/*
 * Ties the player's parts together over its lifetime. start() puts skin, run choices, hit points
 * and weapons in place, in that order, and then launches the routines. In each frame update()
 * moves the player and reads the keys, and lateUpdate() ends invulnerability and aims;
 * playerUpdate() repeats the work that needs no frame-by-frame pace. Edition, skin and kill count
 * shape speed and maximum hit points through overrides of Mover's methods.
 */
#include "actors/player.h"

#include "actors/change_health_with_time.h"
#include "actors/field_enemies.h"
#include "actors/level_access.h"
#include "core/editions.h"
#include "core/save_manager.h"
#include "core/skill_keys.h"
#include "core/util.h"
#include "engine/physics/colliders.h"
#include "engine/render/particle_system.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/schema.h"
#include "engine/system/text.h"
#include "engine/time/tween.h"
#include "engine/widgets/joystick.h"
#include "gameflow/dunmarrow_game_manager.h"
#include "gameflow/game_manager.h"
#include "gameflow/level_manager.h"
#include "ui/ui_manager.h"
#include "weapons/trail.h"
#include "weapons/weapon.h"

#include <algorithm>

namespace korvanth {
namespace {

constexpr float playerUpdateInterval = 0.05f;
constexpr float mouseMarkerReach = 1;
constexpr int maxHpPerLevel = 10;
constexpr float magnetSizeRatio = 1.15f;

// One character of the pellandor edition trades hit points for speed.
constexpr int swiftSkin = 2;
constexpr int swiftSkinHitPoints = -2;
constexpr float swiftSkinSpeedRatio = 0.15f;
// Caps the bonus, not the total: a ratio of 1 can reach 3.
constexpr float maxSpeedRatioFromKills = 2;

constexpr float lowSpeedZoom = 0.1f;
constexpr float lowSpeedZoomDuration = 0.3f;

/// The save is applied before the player has a weapon. Where upgrades are paid from the stored coins, they must last.
void restoreBoughtWeaponLevel() {
    const SaveManager* keeper = SaveManager::Instance;
    // The level goes to the game's weapon, so start() calls this only after the starting weapons
    // have been created.
    if (const GameManager* game = GameManager::instance; game && game->weapon && keeper && keeper->setLoadedCoin)
        game->weapon->SetWeaponLevel(keeper->loadedSaveData.WeaponLevel);
    refreshInterface();
}

} // namespace

void Player::describe(Schema& schema) {
    Mover::describe(schema);
    KORVANTH_SETTINGS(schema, enableShowDamageText, restoreHPOnLevelUp, addMaxHPOnLevelUp, autoRespawnAfterDeath, rage,
                      maxRage, isImmune, checkImmune, immuneWillDisableCollision);
    KORVANTH_SETTINGS(schema, joyStick, runningDust, runSoundName, dodgeStamina, jumpKey, maxJumpDuration, isGrounding,
                      enableRestrictInsideMapBorder, changeWeaponKey);
    KORVANTH_SETTINGS(schema, weapons, passiveWeapons, defaultWeaponName, defaultWeaponNames, forceAutoAttack,
                      createWeaponAtStart, createAllWeaponsAtStart, currentWeaponIndex);
    KORVANTH_SETTINGS(schema, enableSkin, animationClips, defaultSkinIndex, skinIndex);
    KORVANTH_SETTINGS(schema, playerAbsorber, flashLight, reverseSkillInstance, grazingParticle, grazingParticles,
                      grazeMaxDistances, grazeRestoreStaminaSpeedRatios, idleGrazeRestoreStaminaSpeedRatio,
                      changeStaminaWithTime);
    KORVANTH_OPERATIONS(schema, &Player::Respawn, &Player::jump, &Player::OnLevelUp, &Player::SwapSprite,
                        &Player::castSpellCard, &Player::generateTileMap);
    // ChangeWeapon is overloaded, so its bare name would be ambiguous here; the lambda picks the
    // version that switches to the next weapon.
    schema.operation("ChangeWeapon", [](Player& self) { self.ChangeWeapon(); });
    schema.property("isDodging", [](Player& self) { return self.isDodging; });
    schema.property("weaponCount", [](Player& self) { return static_cast<int>(self.weaponInstances.size()); });
    schema.property("attackSpeed", &Player::attackSpeed);
    schema.property("last_x_speed", [](Player& self) { return self.last_x_speed; });
}

void Player::onCreate() {
    // Taken before update() can rescale the step. Read later, a slowed step could pass for the
    // full-speed one.
    fixedDeltaTime_ = Time::fixedStep();
}

void Player::start() {
    Mover::start();
    object().keepAcrossScenes();
    applySkin();
    chooseSkinWeapons();
    // Comes before the weapons are created, so that the weapon chosen for the run is already among
    // the default names.
    applyRunChoices();
    // The maximum can depend on the skin through maxHitPointBonus(), so the hit points are filled
    // after the skin is applied.
    setHitPoint(maxHitPoint());
    if (createWeaponAtStart)
        createStartingWeapons();
    restoreBoughtWeaponLevel();
    OnRageChange(0);
    bindSpellCardControls();
    if (playerAbsorber)
        initialPlayerAbsorberSize_ = playerAbsorber->bounds().size().x;
    startRoutines();
}

void Player::applyRunChoices() {
    if (const main::LevelManager* run = main::LevelManager::Instance; run && !isBlank(run->defaultWeaponName)) {
        defaultWeaponName = run->defaultWeaponName;
        // A name that is listed already is not added a second time.
        if (std::ranges::count(defaultWeaponNames, defaultWeaponName) == 0)
            defaultWeaponNames.push_back(defaultWeaponName);
    }
    if (SaveManager::Instance)
        std::ranges::copy(SaveManager::Instance->loadedSaveData.talentSkills, std::back_inserter(skills));
}

// The conditions are read once, here: setting enableRestrictInsideMapBorder afterwards does not
// make this method start its routine.
void Player::startRoutines() {
    startRoutine(castLightning());
    if (reverseSkillInstance)
        startRoutine(castQuorathReverseSkill());
    if (isEdition(Editions::orbelline))
        startRoutine(generateMoney());
    startRoutine(playerUpdate());
    if (enableRestrictInsideMapBorder)
        startRoutine(restrictInsideMapBorder());
}

// With a full-speed step of 0.02 s and a time scale of 0.5, physics advances by 0.01 s. The stored
// step is multiplied, not the current one, or the slowdown would compound from frame to frame.
void Player::update() {
    // Physics takes finer steps in slow motion, so that it stays smooth. A pause has no steps to refine.
    if (isEdition(Editions::pellandor) && Time::scale() > 0)
        Time::setFixedStep(fixedDeltaTime_ * Time::scale());
    if (isAlive)
        walk();
    else
        lieStill();
    // Jump and keys are handled for a dead player too; only walking gives way to lieStill().
    updateJump();
    readWeaponKey();
    readActionKeys();
}

void Player::lateUpdate() {
    Mover::lateUpdate();
    // While somebody holds the immunity, disableImmune() leaves it on, so this asks again in each
    // frame until the last hold is gone.
    if (isImmune && checkImmune && Time::now() - lastImmune > ImmuneTime)
        disableImmune();
    // Aiming waits for lateUpdate() so that it starts from where this frame's walk has put the
    // player.
    if (isAlive)
        aimWeapons();
}

void Player::onDestroy() {
    // The physics step is global, so a player destroyed during slow motion has to put the
    // full-speed step back.
    Time::setFixedStep(fixedDeltaTime_);
    // A turret stands apart from the player, and would outlive it.
    for (Object* turret : turrets_)
        if (turret)
            turret->destroy();
}

Routine Player::playerUpdate() {
    while (true) {
        // Counted in game time: at a time scale of 0.5 the passes come every 0.1 real seconds, and
        // in a pause they stop.
        co_await seconds(playerUpdateInterval);
        placeMouseMarker();
        sortFieldEnemies(handPosition());
        if (isEdition(Editions::pellandor) && GameManager::instance) {
            GameManager::instance->enemyBullets.sortEnemyBullets(handPosition());
            graze();
        }
        readDebugKeys();
    }
}

void Player::placeMouseMarker() {
    // Looked up on each pass until it is found, and remembered from then on.
    if (!mouseMarker_)
        mouseMarker_ = Object::find(ObjectNames::mousePosition);
    if (!mouseMarker_)
        return;
    const Vec3 from = handPosition();
    // The marker goes at most 1 unit from the hand: with the mouse 5 units to the right it sits 1
    // unit to the right, and with the mouse nearer it sits on the mouse. It keeps the hand's
    // depth.
    mouseMarker_->setPosition(withDepth(moveTowards(from.xy(), Util::mouseWorldPosition(), mouseMarkerReach), from.z));
}

Vec3 Player::handPosition() const {
    return hand ? hand->position() : object().position();
}

void Player::OnLevelUp() {
    // Builds on the base value, so that a skin's bonus is not worked into it again at each level.
    // The refill comes afterwards and so reaches the new maximum.
    if (addMaxHPOnLevelUp)
        setMaxHitPoint(baseMaxHitPoint() + maxHpPerLevel);
    if (restoreHPOnLevelUp)
        setHitPoint(maxHitPoint());
    refreshInterface();
}

void Player::SetLevel(int level) {
    // Adds levels to the present state instead of setting an absolute one: with addMaxHPOnLevelUp,
    // a level of 3 raises the base maximum by 30. Zero or less changes nothing.
    for (int i = 0; i < level; ++i)
        OnLevelUp();
}

float Player::playerAbsorberSize() const {
    // Works from the size stored in start(), so the magnet cannot compound: 2 units become 2.3
    // however often this is asked. Without an absorber the result is 0.
    return initialPlayerAbsorberSize_ * (hasLearned(SkillKeys::magnet) ? magnetSizeRatio : 1);
}

int Player::maxHitPointBonus() const {
    return skinIndex == swiftSkin && isEdition(Editions::pellandor) ? swiftSkinHitPoints : 0;
}

float Player::speedRatio() const {
    const float ratio = Mover::speedRatio();
    if (isEdition(Editions::pellandor)) {
        // The low speed key replaces the whole ratio, the swift skin's extra included. Without it,
        // that skin turns a ratio of 1 into 1.15.
        if (const UIManager* ui = levelInterface(); ui && ui->pressedLowSpeedKey())
            return lowSpeedRatio;
        return skinIndex == swiftSkin ? ratio + swiftSkinSpeedRatio : ratio;
    }
    if (isEdition(Editions::dunmarrow) && DunmarrowGameManager::Instance && GameManager::instance) {
        // At an increase of 0.01 per kill, 50 kills add 0.5, and from 200 kills on the bonus stays
        // at 2.
        const auto kills = static_cast<float>(GameManager::instance->killCount());
        return ratio +
               std::min(DunmarrowGameManager::Instance->playerMoveSpeedIncreaseRatio * kills, maxSpeedRatioFromKills);
    }
    return ratio;
}

void Player::onRegenerated(int gained) {
    if (GameManager::instance)
        GameManager::instance->realHpRestored += gained;
}

void Player::setIsLowSpeed(bool lowSpeed) {
    Mover::setIsLowSpeed(lowSpeed);
    const GameManager* game = GameManager::instance;
    if (!game)
        return;
    fadeVolume(game->lowSpeedVolume, lowSpeed);
    // Reckoned from the camera's starting size, not its present one, so switching in the middle of
    // a zoom cannot make it drift: 5 goes to 4.9 and back to 5.
    if (VirtualCamera* camera = game->vcamMain)
        Tweens::field(*camera, camera->orthographicSize,
                      game->vcamMainStartOrthographicSize - (lowSpeed ? lowSpeedZoom : 0), lowSpeedZoomDuration);
}

void Player::outrunTime(bool outrun) {
    // One flag drives all three, so a call with false takes back what the call with true switched
    // on.
    ignoreTimeScale = outrun;
    setIsSpeedUp(outrun);
    showTrail(outrun);
}

void Player::showTrail(bool visible) {
    if (auto* trail = object().component<Trail>())
        trail->visible = visible;
}

} // namespace korvanth
