// The end of an enemy: its rewards, the boss's slow motion, and then a respawn, the pool or destruction.
#include "core/zoom_fade.h"
#include "enemies/enemy.h"
#include "enemies/enemy_spawner.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/object.h"
#include "gameflow/game_manager.h"

namespace korvanth::main {
namespace {

constexpr float deathTimeScale = 0.2f;

VirtualCamera* deathCamera() {
    return GameManager::instance ? GameManager::instance->bossDeathCamera.get() : nullptr;
}

} // namespace

void Enemy::Death(bool /*destroy*/) {
    Mover::Death(false);
    if (GameManager* game = GameManager::instance) {
        if (increasePlayerExpAfterDeath)
            game->GrantXP(xpValue);
        game->setKillCount(game->killCount() + 1);
        if (isElite)
            game->setEliteEnemyKillCount(game->eliteEnemyKillCount() + 1);
    }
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
    co_await seconds(bossDeathCameraDelay);
    endSlowMotion();
    co_await seconds(deathDestroyDelay);
    if (canRespawn)
        co_await respawnLater();
    else
        leave();
}

Routine Enemy::respawnLater() {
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
    if (!usePool || !EnemySpawner::Instance || !EnemySpawner::Instance->releaseEnemyToPool(object()))
        object().destroy();
}

/// Only for a boss with a cut scene.
void Enemy::beginSlowMotion(float timeScale) {
    if (!enableBoosCameraCutScene)
        return;
    ++slowMotions_;
    if (VirtualCamera* camera = deathCamera()) {
        camera->follow = &object();
        camera->priority += cutScenePriority;
    }
    GameManager::setTimeScale(timeScale);
}

void Enemy::endSlowMotion() {
    if (slowMotions_ == 0)
        return;
    if (VirtualCamera* camera = deathCamera())
        camera->priority -= cutScenePriority;
    if (--slowMotions_ == 0)
        GameManager::setTimeScale(1);
}

} // namespace korvanth::main
