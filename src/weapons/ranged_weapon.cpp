// Settings, ammunition, firing gates and the muzzle display. The other sources are _stats and _pattern.
#include "weapons/ranged_weapon.h"

#include "actors/player.h"
#include "core/show.h"
#include "core/util.h"
#include "core/zoom_fade.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/system/log.h"
#include "gameflow/game_manager.h"
#include "weapons/position_sampler.h"

#include <algorithm>

namespace korvanth {
namespace {

constexpr float reloadStepSeconds = 0.1f;
constexpr float flashFadeSeconds = 0.4f;
/// An enemy that may fire only from inside the view must be this far inside.
constexpr float viewInset = 0.05f;

// Without both border points the map counts as unbounded, and no enemy is off it.
bool isOffTheMap(const Object& enemy) {
    const GameManager& game = *GameManager::instance;
    if (!game.mapBorderTopLeftPoint || !game.mapBorderBottomRightPoint)
        return false;
    const Vec3 topLeft = game.mapBorderTopLeftPoint->position();
    const Vec3 bottomRight = game.mapBorderBottomRightPoint->position();
    // The two points are the upper left and lower right corners, while the box is built from the
    // lower left and upper right: (-10, 6) and (10, -6) become (-10, -6) and (10, 6).
    if (Bounds{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}.contains(enemy.position()))
        return false;
    Log::info("enemy cannot fire because it is out of map, position: {0}, border: {1}, {2}", enemy.position(), topLeft,
              bottomRight);
    return true;
}

// The fading effect copies the place, rotation, scale and parent of the muzzle object. An object
// without a sprite renderer is just switched on.
void flash(Object& gunFire) {
    gunFire.setActive(true);
    if (const auto* renderer = gunFire.component<SpriteRenderer>()) {
        ZoomFadeOptions options;
        options.parent = gunFire.parent();
        options.rot = gunFire.localRotation();
        options.localScale = gunFire.localScale();
        Util::createZoomFadingEffectTween(renderer->sprite, gunFire.position(), VFX::FadeType::FadeOut, 1, 1,
                                          flashFadeSeconds, options);
    }
}

} // namespace

void RangedWeapon::describe(Schema& schema) {
    Weapon::describe(schema);
    KORVANTH_SETTINGS(schema, bulletSpeed_, shootDistance_, bulletSizeRatio_, explosionProbability_, penetration_,
                      bounce_, instantBulletCount_);
    KORVANTH_SETTINGS(schema, bulletSpacingInterval, siblingBulletAngle, siblingBulletOrthogonalSpace,
                      rotationStartOffset, enableRandomRotationStartOffset, randomRotationStartOffsetRange,
                      forwardOffset, currentBulletIdx);
    KORVANTH_SETTINGS(schema, startPositionType, startPositionTypeY, createBulletAtPlayerPosition,
                      createBulletAtEnemyPosition, createBulletAtMousePosition, maxAttackDistance, cachePosition,
                      customStartPosition, refreshTargetPosition, targetPosition, targetPositionSampler,
                      positionSamplers, maxAllowAttackDistance, onlyAttackInsideScreen);
    KORVANTH_SETTINGS(schema, canReturn, bulletCanBeBlocked, randomBounceAngleOffsetRange, enableBounceOnScreenBorder,
                      outOfScreenDestroyThreshold, explosionGun, needBulletHint, bulletHintDuration,
                      bulletFadingHintMaterial);
    KORVANTH_SETTINGS(schema, enableAmmo, currentClipAmmo_, totalAmmo_, ammoPerShot, ammoPerClip, currentClip,
                      reloadTimePerClip);
    KORVANTH_SETTINGS(schema, createBulletAfterGunFireDelay, gunFireDuration, gunFireLight, gunFireLightDuration);
    KORVANTH_SETTINGS(schema, fullModeText, stageModesText, randomSampleMode, showItems, currentModeIndex);
    // Reading and writing are not symmetrical: with a base speed of 4 and bonuses that add up to a
    // factor of 1.5 this reads 6, and writing that 6 back makes it read 9.
    schema.property("bulletSpeed", &RangedWeapon::bulletSpeed, &RangedWeapon::setBulletSpeed);
    schema.property("shootDistance", &RangedWeapon::shootDistance, &RangedWeapon::setShootDistance);
    schema.property("bulletSizeRatio", &RangedWeapon::bulletSizeRatio, &RangedWeapon::setBulletSizeRatio);
    schema.property("explosionProbability", &RangedWeapon::explosionProbability,
                    &RangedWeapon::setExplosionProbability);
    // These two go through the setters, so a write from outside also raises `ammoChanged`; the
    // underscored settings above bypass them.
    schema.property("currentClipAmmo", &RangedWeapon::currentClipAmmo, &RangedWeapon::setCurrentClipAmmo);
    schema.property("totalAmmo", &RangedWeapon::totalAmmo, &RangedWeapon::setTotalAmmo);
    // The next three have no setter, so their base values can be set just through the underscored
    // settings.
    schema.property("penetration", &RangedWeapon::penetration);
    schema.property("bounce", &RangedWeapon::bounce);
    schema.property("instantBulletCount", &RangedWeapon::instantBulletCount);
    schema.property("cachedBulletCount", [](RangedWeapon& self) { return static_cast<int>(self.cacheBullets.size()); });
}

void RangedWeapon::onEnable() {
    Weapon::onEnable();
    // The first enabling may come before `start`, which does its own setup; what follows repairs
    // what a later disabling left behind.
    if (!hasStarted())
        return;
    hideMuzzle();
    // A reload that was cut off begins again from its first step, whatever progress it had made.
    if (reloading_)
        reload_ = startRoutine(ammoReload());
}

void RangedWeapon::start() {
    Weapon::start();
    // Stage patterns are cut once, here. A later change to `stageModesText` has no effect by
    // itself, unlike one to `fullModeText`, which `selectModes` compares before each salvo.
    cutStageScripts();
    cachePosition = object().position();
    // An owner that the scene gave has not been handed on yet.
    setOwner(owner());
}

void RangedWeapon::onDisable() {
    Weapon::onDisable();
    // Time scale belongs to the whole game, so slow motion begun by this weapon would otherwise
    // outlive it.
    endSlowMotion();
    watchedBullets_ = 0;
    // A weapon held by `awaitScreenBottom` has a base cooldown of 999, which would stay if no
    // watcher were left to lift it. The flag keeps an ordinary cooldown from being reset.
    if (std::exchange(awaitsBullet_, false))
        setSwingCoolDown(0);
    // `reloading_` stays true on purpose of the restart in `onEnable`; clearing it here would
    // leave the clip empty after the weapon comes back.
    if (reloading_) {
        reload_.stop();
        showReloadBar(false);
    }
}

void RangedWeapon::setOwner(Object* owner) {
    Weapon::setOwner(owner);
    // An explosion gun that already has an owner keeps it, and a null owner is not handed on.
    if (owner && explosionGun && !explosionGun->owner())
        explosionGun->setOwner(owner);
}

void RangedWeapon::NormalAttack() {
    Weapon::NormalAttack();
    // Ammunition comes first, so a shot that `mayFire` then refuses has still been paid for.
    // Swapping the two would change how fast a distant enemy runs dry.
    if (!spendAmmo() || !mayFire())
        return;
    // Swing and salvo run side by side; neither waits for the other.
    startRoutine(Swing());
    startRoutine(CreateBullet());
}

bool RangedWeapon::mayFire() const {
    if (!isEnemyWeapon())
        return true;
    // The map gate applies to an owner with a `Fighter` that is not allowed to shoot from beyond
    // the border. Other owners go straight on to the distance gate.
    if (const Fighter* fighter = ownerFighterComp(); fighter && !fighter->canAttackOutsideMapBorder)
        if (isOffTheMap(*owner()))
            return false;
    const Vec2 place = owner()->position();
    // The distance is taken from the owner, not from the weapon's own position, and ignores z.
    const float gap = distance(place, GameManager::instance->player->object().position().xy());
    if (gap <= maxAllowAttackDistance && !(onlyAttackInsideScreen && Util::isOutOfScreen(place, -viewInset)))
        return true;
    // Both the distance and the screen gate end here, so the printed distance can lie within the
    // limit when it was the screen that refused.
    Log::info("enemy cannot fire because it is too far from player, distance: {0}, limit: {1}", gap,
              maxAllowAttackDistance);
    return false;
}

// The signal goes out on each call, even if the number stays the same.
void RangedWeapon::setCurrentClipAmmo(int shots) {
    currentClipAmmo_ = shots;
    ammoChanged();
}

void RangedWeapon::setTotalAmmo(int shots) {
    totalAmmo_ = shots;
    ammoChanged();
}

bool RangedWeapon::spendAmmo() {
    if (!enableAmmo)
        return true;
    // This also turns attacks away during a reload, since the clip stays empty until `refill`.
    if (currentClipAmmo_ <= 0)
        return false;
    setCurrentClipAmmo(currentClipAmmo_ - ammoPerShot);
    // The shot that empties the clip starts the reload itself and still fires. With no reserve
    // there is no reload, and the weapon stays empty until someone sets its ammunition.
    if (currentClipAmmo_ <= 0 && totalAmmo_ > 0)
        reload_ = startRoutine(ammoReload());
    return true;
}

// Leaves `reloading_` true until `refill`, which is how `onEnable` knows that a reload was
// interrupted.
Routine RangedWeapon::ammoReload() {
    reloading_ = true;
    const Ref<Fighter> fighter = ownerFighterComp();
    if (fighter && fighter->ammoReloadProgressBar) {
        // A time that is no multiple of the step is rounded up: 0.25 seconds gives 3 steps.
        const int steps = static_cast<int>(std::ceil(reloadTimePerClip / reloadStepSeconds));
        showReloadBar(true);
        // The fighter may vanish during a wait, so it is checked again before each use. The loop
        // then ends early and the clip is filled all the same.
        for (int step = 1; step < steps && fighter; ++step) {
            fighter->ammoReloadProgressChanged(step, steps);
            co_await seconds(reloadStepSeconds);
        }
        showReloadBar(false);
    } else {
        co_await seconds(reloadTimePerClip);
    }
    refill();
}

void RangedWeapon::refill() {
    reloading_ = false;
    // With the defaults, a clip of 10 and a reserve of 30 give 10 shots and leave 20. A reserve of
    // 4 gives a last clip of 4 and leaves 0.
    const int shots = std::min(ammoPerClip, totalAmmo_ - ammoPerClip * currentClip);
    // Both setters raise `ammoChanged`; at the first signal the reserve still includes the shots
    // just moved.
    setCurrentClipAmmo(shots);
    setTotalAmmo(totalAmmo_ - shots);
}

void RangedWeapon::showReloadBar(bool shown) const {
    if (const Fighter* fighter = ownerFighterComp())
        show(fighter->ammoReloadProgressBar, shown);
}

Routine RangedWeapon::showGunFire() {
    // The list takes precedence: if it has entries, the single `gunfire` is not touched.
    if (!gunFires.empty()) {
        for (std::size_t i = 0; i < gunFires.size(); ++i) {
            flash(*gunFires[i]);
            co_await seconds(gunFiresInterval);
        }
        // The time already spent between flashes is taken off, so the whole display keeps to
        // `gunFireDuration`: three muzzles 0.05 apart leave 0.11 of the default 0.26 seconds.
        co_await seconds(gunFireDuration - gunFiresInterval * static_cast<float>(gunFires.size()));
        for (Object* gunFire : gunFires)
            show(gunFire, false);
    } else if (gunfire) {
        show(gunfire, true);
        co_await seconds(gunFireDuration);
        show(gunfire, false);
    }
}

Routine RangedWeapon::showGunFireLight() {
    show(gunFireLight, true);
    co_await seconds(gunFireLightDuration);
    show(gunFireLight, false);
}

// Covers whatever `showGunFire` and `showGunFireLight` may have left on when they were cut off
// between showing and hiding.
void RangedWeapon::hideMuzzle() const {
    for (Object* gunFire : gunFires)
        show(gunFire, false);
    show(gunfire, false);
    show(gunFireLight, false);
}

} // namespace korvanth
