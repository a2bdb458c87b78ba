/*
 * Runs a beam as a chain of tweens: startShake, tremble, widen, blaze and finish, where the
 * completion of one tween starts the next step. The flag underWay_ is shared by the whole chain;
 * restoreLevel clears it, which stops any step still pending. setUp derives timings and widths
 * from the projectile and the sprite, and must run before startShake flattens that sprite. Whether
 * the beam runs out or is disabled early, restoreLevel undoes the bloom and light.
 */
#include "weapons/beam.h"

#include "actors/level_access.h"
#include "actors/player.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/system/log.h"
#include "gameflow/game_manager.h"
#include "weapons/flaming_sword.h"
#include "weapons/stage_lighting.h"
#include "weapons/weapon.h"

namespace korvanth {
namespace {

constexpr float defaultHintSeconds = 0.5f;
// Shares of a width: the warning line's of the beam's, and each phase's trembling of its own.
constexpr float hintWidthShare = 0.06f;
constexpr float hintShakeShare = 0.5f;
constexpr float attackShakeShare = 0.1f;
/// Seconds for which the player stays immune after the beam.
constexpr float afterglow = 0.5f;
constexpr std::string_view impulseSource = "FinalPyrelanceCameraImpulseSource";

// Changes the vertical scale only, so a beam or ring keeps its length while its width is animated.
void setHeight(Object& object, float height) {
    const Vec3 scale = object.localScale();
    object.setLocalScale({scale.x, height, scale.z});
}

Tween tweenHeight(Object& object, float to, float duration) {
    // The height is read from and written to the object itself, so whoever wants a certain
    // starting height must set it before calling this.
    return Tweens::value(
        object, [&object] { return object.localScale().y; }, [&object](float height) { setHeight(object, height); }, to,
        duration);
}

Tween fade(SpriteRenderer& renderer, float alpha, float duration) {
    return Tweens::field(renderer, renderer.color.a, alpha, duration);
}

} // namespace

void Beam::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, autoStartShake, bullet, spriteRenderer, enableImmuneDuringCast, enableCameraShake,
                      enableBloomChange, enableGlobalLightChange);
    KORVANTH_SETTINGS(schema, useSwingDelayAsHintDuration, hintDuration, hintColorAlpha, hintScale, hintScaleDuration,
                      hintShakeFreq, hintShakeStrengthVec, hintShakeRandomness, hintBloomIntensity,
                      hintLightIntensityRatio, hintLightDuration);
    KORVANTH_SETTINGS(schema, attackDuration, attackColorAlpha, attackScale, attackScaleDuration, attackShakeFreq,
                      attackShakeStrengthVec, attackShakeRandomness, attackBloomIntensity, attackLightIntensityRatio,
                      attackLightDuration);
    KORVANTH_SETTINGS(schema, rings, ringCount, createRingInterval, ringAttackStartScaleY, ringAttackEndScaleY,
                      ringAttackEndPositionX, ringMoveDuration, ringHintScaleEndAlpha, ringAlphaDuration);
    KORVANTH_OPERATIONS(schema, &Beam::startShake);
}

void Beam::start() {
    if (autoStartShake)
        startShake();
}

/// A beam that ends early must not leave the level dark. Its hold on the player's immunity lapses by itself.
void Beam::onDisable() {
    // After a regular finish the flag is already false, so the level is not restored a second
    // time.
    if (underWay_)
        restoreLevel();
    // Put away with its weapon, the projectile has lost the routines that would have removed it.
    if (bullet)
        object().destroy();
}

void Beam::setUp(FlamingSword& projectile) {
    bullet = &projectile;
    if (useSwingDelayAsHintDuration)
        hintDuration = projectile.weaponComp->swingDelay;
    // A swing delay of 0 would leave no warning at all. With a lifetime of 3 seconds the hint then
    // takes 0.5 and the attack 2.5.
    if (hintDuration == 0)
        hintDuration = defaultHintSeconds;
    // The sprite still has its full height here; startShake sets it to 0. A height of 8 gives a
    // hint line of 0.48 that trembles by 0.24, and a beam that trembles by 0.8.
    attackScale = spriteRenderer->object().localScale().y;
    attackShakeStrengthVec = {0, attackScale * attackShakeShare, 0};
    hintScale = attackScale * hintWidthShare;
    hintShakeStrengthVec = {0, hintScale * hintShakeShare, 0};
    // Must follow the choice of hintDuration above, since the attack gets what the hint leaves of
    // the lifetime.
    attackDuration = projectile.lifeTime() - hintDuration;
    Log::info("beam.hintDuration = this.weaponComp.swingDelay: {0}, "
              "beam.attackScale = Mathf.Abs(this.transform.localScale.y): {1}, "
              "beam.attackDuration = this.lifeTime - this.weaponComp.swingDelay: {2}",
              hintDuration, attackScale, attackDuration);
    // With autoStartShake on, start is what launches the beam, and a call here would launch a
    // second chain.
    if (!autoStartShake)
        startShake();
}

void Beam::startShake() {
    Log::info("beam startShake");
    // Set before the first tween, because then drops every step while this is false.
    underWay_ = true;
    if (enableImmuneDuringCast)
        GameManager::instance->player->holdImmunity(*this);
    if (enableBloomChange)
        StageLighting::setBloom(hintBloomIntensity);
    if (enableGlobalLightChange)
        StageLighting::dimLight(hintLightIntensityRatio, hintLightDuration);
    // The fade sets out from the present alpha, so the sprite is made transparent first and the
    // line emerges gradually.
    spriteRenderer->color.a = 0;
    fade(*spriteRenderer, hintColorAlpha, hintDuration);
    // The first ring serves as the template for the copies; at height 0 it does not show itself.
    if (!rings.empty())
        setHeight(*rings.front(), 0);
    setHeight(spriteRenderer->object(), 0);
    then(tweenHeight(spriteRenderer->object(), hintScale, hintScaleDuration), &Beam::tremble);
}

void Beam::then(Tween tween, void (Beam::*step)()) {
    // The beam may be gone or cut short when the tween completes, so the reference and the flag
    // are tested at that moment and not when the step is queued.
    tween.onComplete([self = Ref(this), step] {
        if (self && self->underWay_)
            (*self.*step)();
    });
}

Tween Beam::shake(float duration, float frequency, Vec3 strength, float randomness) const {
    // The frequency is a rate, while the shake takes a count: 1.3 seconds at 10 a second make 13
    // swings.
    const Shake steady{strength, roundToInt(duration * frequency), randomness, false};
    return Tweens::shakeScale(spriteRenderer->object(), duration, steady);
}

void Beam::tremble() {
    if (!rings.empty())
        setHeight(*rings.front(), 0);
    then(shake(hintDuration, hintShakeFreq, hintShakeStrengthVec, hintShakeRandomness), &Beam::widen);
}

void Beam::widen() {
    // A projectile already spent skips the attack before its collider is switched on, yet still
    // goes through finish, so that the level's looks and the immunity are wound up.
    if (bullet && bullet->isSpent())
        return finish();
    fade(*spriteRenderer, attackColorAlpha, attackScaleDuration);
    // Switched on as the widening begins, not once the beam has its full height.
    if (Collider* collider = object().component<Collider>())
        collider->setEnabled(true);
    then(tweenHeight(spriteRenderer->object(), attackScale, attackScaleDuration), &Beam::blaze);
}

void Beam::blaze() {
    if (bullet)
        bullet->enableAlternateBulletSprite = true;
    if (enableBloomChange)
        StageLighting::setBloom(attackBloomIntensity);
    if (enableGlobalLightChange)
        StageLighting::dimLight(attackLightIntensityRatio, attackLightDuration);
    if (enableCameraShake)
        shakeCamera(*this, impulseSource);
    then(shake(attackDuration, attackShakeFreq, attackShakeStrengthVec, attackShakeRandomness), &Beam::finish);
    // The delays are staggered from the start of the blaze: five rings at an interval of 0.2 set
    // off at 0, 0.2, 0.4, 0.6 and 0.8 seconds. Without a template none are launched.
    for (int i = 0; i < ringCount && !rings.empty(); ++i)
        Tweens::delayedCall(*this, createRingInterval * static_cast<float>(i), [this] { launchRing(); });
}

void Beam::launchRing() {
    Object& ring = instantiate(*rings.front(), rings.front()->parent());
    const Vec3 start = ring.localPosition();
    Tweens::moveLocally(ring, {ringAttackEndPositionX, start.y, start.z}, ringMoveDuration);
    // The copy inherits the template's height of 0, so it gets its starting height before the
    // tween that stretches it.
    setHeight(ring, ringAttackStartScaleY);
    tweenHeight(ring, ringAttackEndScaleY, ringMoveDuration);
    if (auto* renderer = ring.component<SpriteRenderer>())
        fade(*renderer, ringHintScaleEndAlpha, ringAlphaDuration);
}

void Beam::finish() {
    restoreLevel();
    Player* player = GameManager::instance->player;
    if (!enableImmuneDuringCast || !player)
        return;
    // The afterglow outlasts the beam's object, so the player takes over the hold.
    player->holdImmunity(*player);
    // Released only after the player's own hold is in place; the other way round there would be a
    // moment without immunity. A beam that ends at 3 seconds thus protects until 3.5.
    player->releaseImmunity(*this);
    Tweens::delayedCall(*player, afterglow, [player] { player->releaseImmunity(*player); });
}

// Called by finish and by onDisable. It undoes only the effects whose switches are on, so those
// switches must keep their values while the beam runs.
void Beam::restoreLevel() {
    underWay_ = false;
    if (enableBloomChange)
        StageLighting::restoreBloom();
    if (enableGlobalLightChange)
        StageLighting::restoreLight(attackLightDuration);
}

} // namespace korvanth
