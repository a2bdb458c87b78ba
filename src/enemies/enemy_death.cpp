// The end of an enemy: its rewards, the boss's slow motion, and then a respawn, the pool or destruction.
#include "actors/level_access.h"
#include "core/zoom_fade.h"
#include "enemies/enemy.h"
#include "enemies/enemy_spawner.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/object.h"

namespace korvanth::main {
namespace {

constexpr float deathTimeScale = 0.2f;

} // namespace

// The base is told not to destroy the object, whatever the argument, because die() still has to
// run on it. The kill is counted even when it brings no experience.
void Enemy::Death(bool /*destroy*/) {
    Mover::Death(false);
    countKill(increasePlayerExpAfterDeath ? std::optional(xpValue) : std::nullopt, isElite);
    if (animator)
        animator->setTrigger(dieTrigger);
    if (enableDeathFadeOutEffect && spriteRenderer)
        Util::createZoomFadingEffectTween(spriteRenderer->sprite, object().position(), VFX::FadeType::FadeOut, 1,
                                          deathFadeOutEffectScaleRange, deathFadeOutEffectDuration);
    startRoutine(die());
}

Routine Enemy::die() {
    setSolid(false);
    CloseStateSprite();
    beginSlowMotion(deathTimeScale);
    // Enemies without a cut scene wait here too, only at normal speed: with the default delays,
    // 0.5 s and 1.5 s pass before the respawn or removal.
    co_await seconds(bossDeathCameraDelay);
    endSlowMotion();
    co_await seconds(deathDestroyDelay);
    if (canRespawn)
        co_await respawnLater();
    else
        leave();
}

Routine Enemy::respawnLater() {
    // Only the sprite is hidden; deactivating the object would stop this routine and the enemy
    // would never return.
    if (spriteRenderer)
        spriteRenderer->setEnabled(false);
    co_await seconds(timeToRespawn);
    isAlive = true;
    setSolid(true);
    if (spriteRenderer)
        spriteRenderer->setEnabled(true);
    OpenStateSprite();
    setHitPoint(maxHitPoint());
    object().setPosition(startingPosition);
}

void Enemy::leave() {
    // The object is destroyed when pooling is off, when there is no spawner, or when the spawner
    // does not take it.
    if (!usePool || !EnemySpawner::Instance || !EnemySpawner::Instance->releaseEnemyToPool(object()))
        object().destroy();
}

/// Only for a boss with a cut scene.
void Enemy::beginSlowMotion(float timeScale) {
    if (!enableBoosCameraCutScene)
        return;
    // A stage change and a death may overlap. Two beginnings raise the priority by 4; the first
    // end takes back 2 and the second restores normal speed.
    ++slowMotions_;
    if (VirtualCamera* camera = levelBossDeathCamera()) {
        camera->follow = &object();
        camera->priority += cutScenePriority;
    }
    setGameTimeScale(timeScale);
}

void Enemy::endSlowMotion() {
    // die() calls this for every enemy, including those for which no slow motion began.
    if (slowMotions_ == 0)
        return;
    if (VirtualCamera* camera = levelBossDeathCamera())
        camera->priority -= cutScenePriority;
    if (--slowMotions_ == 0)
        setGameTimeScale(1);
}

} // namespace korvanth::main
