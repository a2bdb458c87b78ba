/*
 * Stages two spell card shows that change the stage's light, shield the player and, in one case,
 * slow time. Corvantine is driven from outside in the order open, arrive, depart, while Olvarent's
 * stage plans its own expand and restore as delayed calls. The lighting belongs to the whole
 * level, so both put it back if they are cut short, and underWay_ and showsUnderWay_ tell whether
 * there is anything to undo.
 */
#include "weapons/spell_cards.h"

#include "actors/level_access.h"
#include "actors/player.h"
#include "core/zoom_fade.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "gameflow/game_manager.h"
#include "weapons/flaming_sword.h"
#include "weapons/ranged_weapon.h"
#include "weapons/stage_lighting.h"
#include "weapons/trail.h"

namespace korvanth::main {
namespace {

/// Seconds for which the player stays immune after a show.
constexpr float afterglow = 0.5f;
/// An orbiting bullet's speed is really its radius, and far too high for straight flight.
constexpr float releaseSlowdown = 6;

// A bullet that is gone comes in as null and goes out as null, so a show can walk a list that has
// lost some of its bullets.
FlamingSword* projectileOf(const Object* bullet) {
    return bullet ? bullet->component<FlamingSword>() : nullptr;
}

} // namespace

void SpellCardShow::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, rotationDuration, rotateEndSizeRatio, rotateEndRadiusRatio, rotateEndAngleSpeedRatio,
                      rotateEndLightInnerRadiusRatio, rotateEndLightOuterRadiusRatio, rotateLightIntensityRatio,
                      rotateLightDuration);
    KORVANTH_SETTINGS(schema, expandStartDelay, expandTimeScale, expandLightIntensityRatio, expandLightDuration,
                      expandSpeed, expandZoomOutScaleRatio, expandZoomOutDuration, restoreTimeScaleDelay);
}

void SpellCardShow::shieldPlayer(float duration) {
    const Ref<Player> player = GameManager::instance->player;
    // The hold is taken in this component's name and must be released in the same name. The player
    // is kept as a Ref because it may be gone by then.
    player->holdImmunity(*this);
    Tweens::delayedCall(*this, duration, [this, player] {
        if (player)
            player->releaseImmunity(*this);
    });
}

void Corvantine::describe(Schema& schema) {
    SpellCardShow::describe(schema);
    KORVANTH_SETTINGS(schema, startShakeDelay, shakePositionDuration, shakePositionStrengthVec, shakePositionVibrato,
                      immuneTime, startBloomIntensity, startLightIntensityRatio, trainAppearIntensity,
                      trainAppearLightIntensityRatio);
}

/// Putting the weapon away ends its salvo before the last bullet.
void Corvantine::onDisable() {
    // Without this test, disabling an idle card would reset lighting that it had not changed.
    if (underWay_)
        depart();
}

void Corvantine::open(const RangedWeapon& weapon) {
    underWay_ = true;
    // A delay of 1 second and 30 bullets at 0.1 make 4 seconds, so the shield lasts 4.5. An
    // immuneTime of 0 or more replaces that sum.
    const float salvoSeconds = weapon.createBulletAfterGunFireDelay +
                               weapon.bulletSpacingInterval * static_cast<float>(weapon.instantBulletCount());
    shieldPlayer(immuneTime >= 0 ? immuneTime : salvoSeconds + afterglow);
    StageLighting::setBloom(startBloomIntensity);
    StageLighting::dimLight(startLightIntensityRatio);
    Tweens::delayedCall(*this, startShakeDelay, [this] {
        Tweens::punchPosition(object(), shakePositionStrengthVec, shakePositionDuration, shakePositionVibrato);
    }).inRealTime();
}

void Corvantine::arrive() const {
    StageLighting::setBloom(trainAppearIntensity);
    StageLighting::dimLight(trainAppearLightIntensityRatio);
}

void Corvantine::depart() {
    underWay_ = false;
    StageLighting::restoreBloom();
    StageLighting::restoreLight();
}

void Olvarent::describe(Schema& schema) {
    SpellCardShow::describe(schema);
    KORVANTH_SETTINGS(schema, rotateBloomIntensity, expandBloomIntensity);
}

/// The steps of a show end with this component, and must not leave the level dark and slow.
void Olvarent::onDestroy() {
    if (showsUnderWay_ > 0)
        restore();
}

void Olvarent::stage(const std::vector<Ref<Object>>& bullets) {
    ++showsUnderWay_;
    // The shield outlasts the return to normal time by the afterglow.
    shieldPlayer(restoreTimeScaleDelay + afterglow);
    StageLighting::setBloom(rotateBloomIntensity);
    StageLighting::dimLight(rotateLightIntensityRatio, rotateLightDuration);
    for (const Object* bullet : bullets)
        if (FlamingSword* projectile = projectileOf(bullet))
            widenOrbit(*projectile);
    // The list is copied into the call because the salvo that owns it may be gone by then. Both
    // delays count from here, so restoreTimeScaleDelay must be the longer one, or the slow motion
    // would begin after its own end and stay.
    Tweens::delayedCall(*this, expandStartDelay, [this, bullets] { expand(bullets); });
    Tweens::delayedCall(*this, restoreTimeScaleDelay, [this] { restore(); });
}

void Olvarent::widenOrbit(FlamingSword& bullet) const {
    // The height sets all three axes: 0.5 with a ratio of 3 grows to 1.5 each way.
    const float size = bullet.object().localScale().y * rotateEndSizeRatio;
    Tweens::scale(bullet.object(), {size, size, size}, rotationDuration);
    // A tween keeps writing to speed until it ends, so rotationDuration must not exceed
    // expandStartDelay, or it would overwrite the value that release sets.
    Tweens::field(bullet, bullet.speed, bullet.speed * rotateEndRadiusRatio, rotationDuration);
    Tweens::field(bullet, bullet.moveAngleSpeed, bullet.moveAngleSpeed * rotateEndAngleSpeedRatio, rotationDuration);
    if (Light2D* light = bullet.object().componentInChildren<Light2D>()) {
        const float innerRadius = light->innerRadius * rotateEndLightInnerRadiusRatio;
        Tweens::field(*light, light->outerRadius, rotateEndLightOuterRadiusRatio, rotationDuration);
        Tweens::field(*light, light->innerRadius, innerRadius, rotationDuration);
    }
}

void Olvarent::expand(const std::vector<Ref<Object>>& bullets) {
    shakeCamera(*GameManager::instance);
    StageLighting::setBloom(expandBloomIntensity);
    StageLighting::dimLight(expandLightIntensityRatio, expandLightDuration);
    GameManager::setTimeScale(expandTimeScale);
    for (const Object* bullet : bullets)
        if (FlamingSword* projectile = projectileOf(bullet))
            release(*projectile);
}

void Olvarent::release(FlamingSword& bullet) const {
    const Object& object = bullet.object();
    bullet.movementType = FlamingSword::BulletMovementType::Forward;
    // If the orbit grew the speed from 20 to 60, the bullet leaves at 10.
    bullet.speed /= releaseSlowdown;
    if (bullet.spriteRenderer)
        Util::createZoomFadingEffectTween(bullet.spriteRenderer->sprite, object.position(), VFX::FadeType::FadeOut,
                                          object.localScale().x, expandZoomOutScaleRatio, expandZoomOutDuration);
    if (Trail* trail = object.componentInChildren<Trail>())
        trail->visible = true;
}

void Olvarent::restore() {
    // Balances the count raised in stage, so that onDestroy has nothing left to undo once the
    // shows have ended.
    --showsUnderWay_;
    // Time returns to a scale of 1, whatever it was before the show.
    GameManager::setTimeScale(1);
    StageLighting::restoreLight(expandLightDuration);
    StageLighting::restoreBloom();
}

} // namespace korvanth::main
