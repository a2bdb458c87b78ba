// Settings, arming and aiming. The other sources are _flight, _hits and _looks.
#include "weapons/flaming_sword.h"

#include "actors/level_access.h"
#include "actors/player.h"
#include "core/names.h"
#include "core/skill_keys.h"
#include "enemies/enemy.h"
#include "engine/math/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/system/text.h"
#include "gameflow/game_manager.h"
#include "weapons/beam.h"
#include "weapons/ranged_weapon.h"

#include <algorithm>

namespace korvanth {
namespace {

/// Seconds between two looks at a bullet's age and place. Enemies fire many, and theirs may linger a little.
constexpr float playerCheckInterval = 0.1f;
constexpr float otherCheckInterval = 1;
constexpr float borderCheckInterval = 0.1f;

constexpr Color particleColors[] = {Color::red, Color::yellow, Color::green, Color::cyan};
/// A weapon with one of these in its name is not stopped by obstacles.
constexpr std::string_view unblockableWords[] = {NameParts::rotating, "throwing", SkillKeys::sword};

bool isShootingGallery() {
    return GameManager::instance && GameManager::instance->opMode == GameManager::OpMode::STG;
}

} // namespace

void FlamingSword::describe(Schema& schema) {
    Colliderable::describe(schema);
    KORVANTH_SETTINGS(schema, movementType, speed, speedRatio, x_acc_speed, y_acc_speed, x_max_speed, y_max_speed,
                      updateBulletInterval, startUpdateBulletDelay, moveAngle, moveAngleSpeed, moveJitterScale,
                      shootDistance, lifeTime_);
    KORVANTH_SETTINGS(schema, rotationOffset, inverseSpeedDirection, useFixedTarget, targetPosition, forwardOffset,
                      orthogonalOffset, startPositionJitter);
    KORVANTH_SETTINGS(schema, penetration, bounce, bounceAngleOffset, enableBounceOnScreenBorder, enableRealDamage,
                      canBeBlocked, explodeOnHit_, destroyDelay, owner, weapon);
    KORVANTH_SETTINGS(schema, spriteRenderer, bulletParticle, objectsNeedHideImmediatelyWhenDestory,
                      enableAlternateBulletSprite, spriteRenderers, sprites, headSpriteRenderers, headSprites);
    KORVANTH_OPERATIONS(schema, &FlamingSword::destroyBullet);
    // Reading gives the effective life with range and bonuses, while writing sets only the base
    // value for a bullet without speed, so the two can differ.
    schema.property("lifeTime", &FlamingSword::lifeTime, &FlamingSword::setLifeTime);
    schema.property("explodeOnHit", &FlamingSword::explodeOnHit, &FlamingSword::setExplodeOnHit);
    schema.property("x_speed", &FlamingSword::x_speed);
    schema.property("y_speed", &FlamingSword::y_speed);
}

void FlamingSword::start() {
    // Comes first because it fills `traits_`, which decides below whether there is a beam to set
    // up. The parent's reset is left out, as its `start` follows.
    reset(false);
    Colliderable::start();
    if (Beam* beam = traits_.isBeam ? object().component<Beam>() : nullptr)
        beam->setUp(*this);
    if (ParticleSystem* particles = bulletParticle ? bulletParticle->component<ParticleSystem>() : nullptr)
        particles->startColor = Random::pick(particleColors);
}

void FlamingSword::reset(bool callParent) {
    if (!spriteRenderer)
        spriteRenderer = object().component<SpriteRenderer>();
    // Everything below that asks about the owner or the weapon reads what this call stores.
    rememberWeapon();
    // Has to be cleared before the routines start, because the age check and the return flight
    // loop only while the bullet is not spent.
    spent_ = false;
    isHitEnemy = false;
    // `aim` leaves the direction alone when the bullet already sits on its target, so the last
    // life's direction must not remain.
    direction_ = {};
    originalSize = object().localScale();
    nowTime = Time::now();
    prevPos = object().position();

    // An attached bullet gets the mirroring from its owner; a free one has to be flipped here.
    if (traits_.ownerFacesLeft && !traits_.isAttached)
        object().setLocalScale({-originalSize.x, originalSize.y, originalSize.z});
    // A circling bullet takes its direction from `moveAngle` at each step, and aiming would
    // overwrite that starting place on the orbit.
    if (movementType != BulletMovementType::PlayerRotating)
        updateSpeed();
    const Vec2 left{-direction_.y, direction_.x};
    const Vec2 jitter{0, Random::range(-startPositionJitter, startPositionJitter)};
    // With direction (0, 1), a forward offset of 2 and an orthogonal offset of 1, the bullet
    // starts at (-1, 2) from its place. The jitter is added along the vertical axis, whatever the
    // aim.
    object().moveBy(direction_ * forwardOffset + left * orthogonalOffset + jitter);

    startRoutine(updateBullet());
    // A looser test than `ownerIsPlayer`: the name need only contain the player's word, in either
    // case, to get the shorter interval.
    const bool byPlayer = containsIgnoreCase(cacheOwnerName, NameParts::player);
    startRoutine(checkDestroyBullet(byPlayer ? playerCheckInterval : otherCheckInterval));
    if (enableBounceOnScreenBorder)
        startRoutine(checkBounceOnBorder(borderCheckInterval));
    if (traits_.canReturn)
        startRoutine(returnToPlayer());
    if (callParent)
        Colliderable::reset();
}

void FlamingSword::rememberWeapon() {
    // Back to defaults first, so that without a weapon the life factor is 1, the extra seconds are
    // 0 and no obstacle is passed.
    traits_ = {};
    cacheOwnerName = owner ? std::string_view(owner->name()) : std::string_view();
    traits_.ownerIsPlayer = cacheOwnerName == ObjectNames::player;
    traits_.ownerIsEnemy = containsIgnoreCase(cacheOwnerName, NameParts::enemy);
    weaponComp = weapon ? weapon->component<Weapon>() : nullptr;
    // Needs `weaponComp` from the line above, or the weapon's rotation and auto-aim would not be
    // read.
    refreshAimTraits();
    if (!weaponComp)
        return;

    cacheWeaponName = weaponComp->name;
    cacheWeaponDamage = weaponComp->damagePoint();
    cacheWeaponPushForce = weaponComp->currentPushForce();
    cacheWeaponFreezeTime = weaponComp->freezeTime;
    cacheWeaponDamageElementType = weaponComp->damageElementType;
    traits_.isBeam = weaponComp->isBeam();
    traits_.isAttached = traits_.isBeam || cacheWeaponName == SkillKeys::sword;
    // Applying the bonuses to 1 yields a plain factor, and applying them to 0 yields plain
    // seconds, so `lifeTime` can use both without the weapon.
    traits_.lifeTimeFactor = weaponComp->withLevelBonuses(WeaponStat::LifeTime, 1);
    traits_.extraSeconds = weaponComp->withLevelBonuses(WeaponStat::ExtraSeconds, 0);
    traits_.passesObstacles = std::ranges::any_of(
        unblockableWords, [this](std::string_view word) { return containsIgnoreCase(cacheWeaponName, word); });
    if (const auto* ranged = weaponComp->as<RangedWeapon>()) {
        traits_.canReturn = ranged->canReturn;
        traits_.viewMargin = ranged->outOfScreenDestroyThreshold;
    }
}

void FlamingSword::refreshAimTraits() {
    // Once the owner or the weapon is gone, its last known values stay in force.
    if (owner)
        traits_.ownerFacesLeft = owner->localScale().x < 0;
    if (weaponComp) {
        traits_.autoTarget = weaponComp->autoTarget;
        traits_.weaponRotation = weapon->rotation();
    }
}

float FlamingSword::lifeTime() const {
    // With speed 4, range 20, factor 1.2 and 1 extra second the life is 1 + 1.2 * 5 = 7 seconds.
    // At speed 0 the setting replaces the quotient, which also avoids dividing by zero.
    // `speedRatio` plays no part.
    return traits_.extraSeconds + traits_.lifeTimeFactor * (speed > 0 ? shootDistance / speed : lifeTime_);
}

void FlamingSword::setExplodeOnHit(bool explode) {
    explodeOnHit_ = explode;
    // The gun is kept here so that a hit can still explode when the weapon no longer exists.
    // `weapon` must therefore be set before this call.
    if (const RangedWeapon* ranged = weapon ? weapon->component<RangedWeapon>() : nullptr)
        cacheExplosionGun = ranged->explosionGun;
}

void FlamingSword::updateSpeed() {
    refreshAimTraits();
    aim();
    // Works as an exclusive or: a mirrored bullet that is also set to fly inversely is turned
    // twice, and so keeps its direction.
    if (fliesMirrored() != inverseSpeedDirection)
        direction_ = -direction_;
}

/// The point that the bullet flies at; without one it follows the weapon's rotation.
std::optional<Vec3> FlamingSword::aimedPoint() const {
    if (!traits_.autoTarget)
        return std::nullopt;
    // For the player a target of zero means that none was given, except in the shooting gallery,
    // where zero is a place like others.
    if (traits_.ownerIsPlayer)
        return targetPosition != Vec3{} || isShootingGallery() ? std::optional(targetPosition) : std::nullopt;
    const Player* player = levelPlayer();
    // Without a player in the level, the fixed target serves as a fallback.
    return useFixedTarget || !player ? targetPosition : player->object().position();
}

void FlamingSword::aim() {
    const float mirror = traits_.ownerFacesLeft ? -1 : 1;
    float turn = 0;
    if (const std::optional<Vec3> target = aimedPoint()) {
        const Vec3 way = *target - object().position();
        moveAngle = way.xy().angle() + rotationOffset;
        // No direction leads to the place where the bullet already is. The picture stays unturned
        // and `direction_` keeps its value, which is zero just after arming.
        if (way == Vec3{})
            return;
        // A mirrored picture already points left. For a target straight to the left, `moveAngle`
        // is 180 and the turn 360, which leaves the picture as it is while the bullet flies left.
        turn = moveAngle + (traits_.ownerFacesLeft ? 180 : 0);
    } else {
        // Here the angle ignores the facing. For a weapon at 30 degrees whose owner faces left,
        // `updateSpeed` may then reverse the direction to 210.
        moveAngle = traits_.weaponRotation + rotationOffset;
        turn = traits_.ownerIsPlayer && traits_.isAttached ? moveAngle * mirror : moveAngle;
    }
    // A beam hangs below the weapon, which is aimed already.
    object().rotate(traits_.ownerIsPlayer && traits_.isBeam ? rotationOffset * mirror : turn);
    // Built from the angle of flight, not from the turn of the picture, which can differ by the
    // mirroring.
    direction_ = Vec2::fromAngle(moveAngle);
}

/// The weapon of an owner who faces left is drawn mirrored, so its rotation points away from its aim.
bool FlamingSword::fliesMirrored() const {
    if (!traits_.ownerFacesLeft)
        return false;
    // Agrees with `aimedPoint`: a target point gives the true direction, so only a shot along the
    // weapon's rotation needs reversing.
    if (traits_.ownerIsPlayer)
        return !isShootingGallery() && targetPosition == Vec3{};
    const main::Enemy* enemy = owner ? owner->component<main::Enemy>() : nullptr;
    return traits_.ownerIsEnemy && !traits_.autoTarget && !(enemy && enemy->enableAttackTargetPosition);
}

} // namespace korvanth
