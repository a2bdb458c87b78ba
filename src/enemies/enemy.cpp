// An enemy's settings, the beginning of each of its lives, and its presence on and off the screen.
#include "enemies/enemy.h"

#include "actors/drop_shadow.h"
#include "actors/level_access.h"
#include "actors/player.h"
#include "core/util.h"
#include "enemies/enemy_hit_box.h"
#include "enemies/enemy_roster.h"
#include "enemies/enemy_spawner.h"
#include "engine/physics/colliders.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace korvanth::main {
namespace {

// Seconds. A boss is unseen for two and then idle for one more, so it acts three seconds after
// awaitBirth() begins.
constexpr float hiddenAtBirth = 2;
constexpr float idleAfterBirth = 1;
constexpr float firstCullDelay = 1;
constexpr float cullInterval = 0.1f;
constexpr float cullMargin = 0.1f;

} // namespace

void Enemy::describe(Schema& schema) {
    Mover::describe(schema);
    KORVANTH_SETTINGS(schema, chasePlayer, enableChasing, triggerLength, chaseLength, minChaseDistance,
                      enableReturnToStartPosition, normalChasingAngleRange, maxNormalChasingCountBeforeChange,
                      chaseTargetPosition, chasingTargetLocalOffset_);
    KORVANTH_SETTINGS(schema, enableStrike, strikeTriggerLength, prepareStrikeDuration, prepareStrikeColor,
                      strikeDuration, strikeCooldown);
    KORVANTH_SETTINGS(schema, enablePatrolling, patrollingPoints, each_patrol_duration, each_patrol_delay);
    KORVANTH_SETTINGS(schema, xpValue, increasePlayerExpAfterDeath, isElite, canRespawn, timeToRespawn, usePool,
                      deathDestroyDelay, enableDeathFadeOutEffect, deathFadeOutEffectScaleRange,
                      deathFadeOutEffectDuration, clearPushDirectionAfterDeath);
    KORVANTH_SETTINGS(schema, birthParticle, enableBoosCameraCutScene, bossDeathCameraDelay, stages, stagesHpThreshold,
                      stagesColor, currentStageIdx);
    KORVANTH_SETTINGS(schema, enableWeaponAttack, createGuns, attackTargetPosition, enableAttackTargetPosition, filter,
                      enemyHitBox, destroySelfWhenDamagedPlayer);
    KORVANTH_SETTINGS(schema, addToEnemySpawnerAtStart, needDisableOutOfScreen, needDisableColliderWhenOutOfScreen,
                      dropShadow, enemyStateSprite, stateSprites, drawTriggerLength);
    KORVANTH_OPERATIONS(schema, &Enemy::OpenStateSprite, &Enemy::CloseStateSprite);
    // Goes through the setter, so a new offset also moves the target of an enemy that does not
    // chase the player.
    schema.property("chasingTargetLocalOffset", &Enemy::chasingTargetLocalOffset, &Enemy::setChasingTargetLocalOffset);
    // Has a getter alone, so it can be read through the schema but not set.
    schema.property("chasing", [](Enemy& self) { return self.chasing; });
}

void Enemy::onCreate() {
    EnemyRoster::get().add(*this);
}

void Enemy::start() {
    Mover::start();
    hasStarted_ = true;
    // Must come before reset() starts the stage script; renew() gives the sprite this colour
    // again.
    ownColor_ = spriteNormalColor;
    if (chasePlayer && levelPlayer())
        playTransform = &levelPlayer()->object();
    startingPosition = object().position();
    CloseStateSprite();
    // Both flags must be set before reset(), which starts awaitBirth() only while awaitsBirth_ is
    // true. Until that routine ends, enableBehave keeps the boss from thinking.
    if (isBoss()) {
        awaitsBirth_ = true;
        enableBehave = false;
    }
    reset(false);
    stageChanged.add(*this, [this](int previous, int next) { startRoutine(changeStage(previous, next)); });
    if (addToEnemySpawnerAtStart && EnemySpawner::Instance)
        EnemySpawner::Instance->addEnemyInstance(object());
}

/// Pools, the fade-in and a boss's introduction all deactivate an enemy, which stops its routines. Starting them again
/// here gives it exactly one set, however often that happens.
void Enemy::onEnable() {
    // Before start() has run, the starting position and own colour are not known yet, and start()
    // calls reset() itself.
    if (hasStarted_)
        reset(false);
}

void Enemy::onDisable() {
    Mover::onDisable();
    // The routines that would have ended the slow motion stop with the object. Without this loop
    // the game would stay slow and the boss camera would keep its raised priority. Each call
    // lowers the count, so the loop ends.
    while (slowMotions_ > 0)
        endSlowMotion();
}

void Enemy::reset(bool callParent) {
    if (callParent)
        Mover::reset(true);
    // The hit box is found by its place among the children, so another child put first would
    // change what gets hit and what touches the player.
    if (!object().children().empty())
        hitBox_ = object().children().front()->component<Collider>();
    if (hitBox_ && isAlive)
        hitBox_->setEnabled(true);

    // Old routines stop before new ones begin, or two think() loops would steer the same body. A
    // routine that is not needed leaves an empty handle in its slot.
    for (const RoutineHandle& routine : behaviour_)
        routine.stop();
    behaviour_ = {startRoutine(patrol()), startRoutine(think()), startRoutine(runStages()),
                  needDisableOutOfScreen ? startRoutine(cullWhileAlive()) : RoutineHandle(),
                  awaitsBirth_ ? startRoutine(awaitBirth()) : RoutineHandle()};
}

// An enemy that has never started needs nothing here, because start() will set it up. The routines
// are not started here either: onEnable() does that once the object is activated.
void Enemy::renew(const Enemy& model) {
    if (!hasStarted_)
        return;
    isAlive = true;
    enableBehave = model.enableBehave;
    enableStrike = model.enableStrike;
    enableWeaponAttack = model.enableWeaponAttack;
    chasing = prepareStrike = striking = false;
    setSpeedMultiple(model.baseSpeedMultiple());
    object().setLocalScale(model.object().localScale());
    if (spriteRenderer)
        spriteRenderer->color = ownColor_;
    setOnScreen(true);
    // die() switched both colliders off, and setOnScreen() leaves BoxCollider alone when
    // needDisableColliderWhenOutOfScreen is off, so this call is needed as well.
    setSolid(true);
    // A trigger still pending from the last death would play that animation in the new life.
    if (animator)
        animator->resetTrigger(dieTrigger);
    Mover::reset(true);
    stopMove();
    setHitPoint(maxHitPoint());
}

void Enemy::lateUpdate() {
    if (!enableBehave)
        return;
    Mover::lateUpdate();
    if (faceToMoveAngle)
        object().setRotation(moveAngle);
}

void Enemy::OpenStateSprite() {
    if (!enemyStateSprite)
        return;
    enemyStateSprite->setEnabled(true);
    // Exactly half the hit points still selects picture 0. If there is only one picture, index 1
    // fails the size test and the icon keeps the picture it has.
    const std::size_t picture = hpPercent() < 0.5f ? 1 : 0;
    if (picture < stateSprites.size())
        enemyStateSprite->sprite = stateSprites[picture];
}

void Enemy::CloseStateSprite() {
    if (enemyStateSprite)
        enemyStateSprite->setEnabled(false);
}

/// The introduction keeps the game paused, so these waits begin when it is over.
Routine Enemy::awaitBirth() {
    // If the object is deactivated during these waits, awaitsBirth_ is still true and the next
    // reset() begins them again. Once they are over the flag stays false, so a renewed boss skips
    // them.
    setBorn(false);
    co_await seconds(hiddenAtBirth);
    if (birthParticle)
        birthParticle->stop();
    setBorn(true);
    co_await seconds(idleAfterBirth);
    awaitsBirth_ = false;
    enableBehave = true;
}

void Enemy::setBorn(bool born) {
    // setOnScreen() shows the sprite only while this flag is set, so culling cannot reveal a boss
    // that is not born yet.
    spriteRendererEnabledOriginal = born;
    if (spriteRenderer)
        spriteRenderer->setEnabled(born);
    if (DropShadow* shadow = object().component<DropShadow>())
        shadow->setEnabled(born);
    showShadow(born);
    setSolid(born);
}

Routine Enemy::cullWhileAlive() {
    co_await seconds(firstCullDelay);
    while (isAlive) {
        // For anything in view setOnScreen() enables the shadow and the hit box, which would undo
        // setBorn(false).
        if (!awaitsBirth_)
            setOnScreen(!Util::isOutOfScreen(object().position(), cullMargin));
        co_await seconds(cullInterval);
    }
}

void Enemy::setOnScreen(bool onScreen) {
    showShadow(onScreen);
    if (needDisableColliderWhenOutOfScreen && BoxCollider)
        BoxCollider->setEnabled(onScreen);
    if (animatorEnabledOriginal && animator)
        animator->setEnabled(onScreen);
    if (spriteRendererEnabledOriginal && spriteRenderer)
        spriteRenderer->setEnabled(onScreen);
    if (hitBox_)
        hitBox_->setEnabled(onScreen);
}

void Enemy::showShadow(bool show) {
    // Without a shadow set by hand, the one that the DropShadow component holds is taken and kept
    // for later calls.
    if (!dropShadow)
        if (const DropShadow* shadow = object().component<DropShadow>())
            dropShadow = shadow->shadow;
    if (dropShadow)
        dropShadow->setActive(show);
}

void Enemy::setSolid(bool solid) {
    if (hitBox_)
        hitBox_->setEnabled(solid);
    if (BoxCollider)
        BoxCollider->setEnabled(solid);
}

} // namespace korvanth::main
