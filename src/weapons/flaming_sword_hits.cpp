// What a bullet hits, what a hit does, and how a bullet ends.
#include "actors/damage_effect.h"
#include "core/names.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "engine/system/text.h"
#include "gameflow/game_manager.h"
#include "weapons/flaming_sword.h"
#include "weapons/ranged_weapon.h"

#include <limits>

namespace korvanth {
namespace {

constexpr float gunHitSeconds = 0.1f;

bool isNamedEnemy(const Object& object) {
    return containsIgnoreCase(object.name(), NameParts::enemy);
}

} // namespace

bool FlamingSword::needCollide(Collider& coll) {
    const Object& other = coll.object();
    const std::string& name = other.name();
    // The owner is recognised by its stored name, so this also holds after the owner has gone.
    if (name == ObjectNames::npc || contains(name, NameParts::absorber) || name == cacheOwnerName)
        return false;
    // Both the tag and the name must match, so an enemy's bullet passes through its fellows but
    // not through other fighters.
    if (traits_.ownerIsEnemy && other.tag() == Tags::fighter && isNamedEnemy(other))
        return false;
    if (other.tag() == Tags::bullet) {
        Log::info("Bullet collide with bullet");
        return false;
    }
    if (other.layer().name() == LayerNames::weapon) {
        Log::info("Bullet collide with weapon");
        return false;
    }
    return true;
}

bool FlamingSword::canDamage(Collider& coll) {
    const Object& other = coll.object();
    if (other.tag() != Tags::fighter && !isObstacleName(other.name()))
        return false;
    if (traits_.ownerIsPlayer && other.name() == ObjectNames::player)
        return false;
    // With a penetration of 2, a contact count of 2 is still accepted here; `damage` then finds
    // the bullet used up and ends it.
    return !(traits_.ownerIsEnemy && isNamedEnemy(other)) && penetration >= totalCollideTimes();
}

// The damage goes out first, then come the explosion, the streak, the effects and the bounce.
// Whether the bullet ends is decided last, because a bounce raises `penetration`.
void FlamingSword::damage(Collider& coll) {
    Object& target = coll.object();
    if (enableRealDamage)
        sendDamage(target);
    if (explodeOnHit_ && cacheExplosionGun) {
        cacheExplosionGun->customStartPosition = target.position();
        startRoutine(cacheExplosionGun->CreateBullet({}, true));
    }
    if (weaponComp)
        ++weaponComp->successiveHitEnemyCount;
    // Once true it stays so for this life, and `destroyBullet` then leaves the weapon's streak of
    // hits standing.
    isHitEnemy = isHitEnemy || isNamedEnemy(target);
    for (main::DamageEffect* effect : object().components<main::DamageEffect>())
        if (effect->enabled())
            effect->trigger(coll);
    if (bounce > 0)
        bounceOffEnemy();
    // An obstacle stops a blockable bullet at once, however much penetration is left.
    const bool blocked = canBeBlocked && !traits_.passesObstacles && isObstacleName(target.name());
    if (blocked || totalCollideTimes() >= penetration)
        destroyBullet();
}

void FlamingSword::sendDamage(Object& target) {
    // A weapon that still exists supplies its present values; otherwise the copies taken at arming
    // stand in.
    Damag hit = weaponComp ? Damag(*weaponComp, &target) : cachedHit(target);
    // The sampled place lies behind the bullet, on the side it came from. A beam keeps the origin
    // that the hit was built with.
    if (!traits_.isBeam)
        hit.origin = prevPos;
    Log::info("this.weaponComp.name: {0}, dmg.origin: {1}, coll.pos: {2}", cacheWeaponName, hit.origin,
              target.position());
    if (!isObstacleName(target.name()))
        showGunHit(target);
    Log::info("send ReceiveDamage to {0}: {1} from {2}", target.name(), hit.damageAmount, cacheOwnerName);
    // A failure in the receiver is logged and goes no further, so the explosion, the bounce and
    // the bullet's end still follow.
    try {
        hit.sendTo(target);
    } catch (const std::exception& error) {
        Log::error("send ReceiveDamage: {}", error.what());
    }
}

Damag FlamingSword::cachedHit(Object& target) const {
    Damag hit;
    hit.damageAmount = cacheWeaponDamage;
    hit.pushForce = cacheWeaponPushForce;
    hit.freezeTime = cacheWeaponFreezeTime;
    hit.elementType = cacheWeaponDamageElementType;
    hit.damageReceiver = &target;
    return hit;
}

void FlamingSword::showGunHit(const Object& hitObj) {
    const Object* flash = GameManager::instance ? GameManager::instance->gunHit.get() : nullptr;
    if (!flash)
        return;
    const float rotation = object().rotation() + (object().localScale().x < 0 ? 180 : 0);
    // The flash sits halfway: a target at x 4 and a bullet at x 2 put it at 3. A later hit
    // replaces the reference, while the earlier flash still ends by its own timer.
    gunHit = &instantiate(*flash, mix(hitObj.position(), object().position(), 0.5f), rotation);
    gunHit->destroy(gunHitSeconds);
}

void FlamingSword::bounceOffEnemy() {
    const ContactFilter enemies{LayerMask::of(LayerNames::enemy)};
    // The ray starts at the earlier sampled place because at contact the bullet may already
    // overlap the enemy, and it looks only at the enemy layer.
    const Hit surface = Physics::raycast(prevPos, direction_, std::numeric_limits<float>::infinity(), enemies);
    doBounce(direction_, surface.normal);
    // Makes up for the contact just counted. With one bounce and penetration 1, the first hit
    // raises penetration to 2 and the bullet flies on; the second hit ends it.
    ++penetration;
    --bounce;
}

void FlamingSword::destroyBullet() {
    // Contacts, age, the edge of the view and the return can all ask for the end, so only the
    // first request may start a removal.
    if (std::exchange(spent_, true))
        return;
    if (weaponComp && weaponComp->disableIsSwingWhenDestroyBullet)
        weaponComp->setIsSwing(false);
    // A bullet that ends without having hit an enemy breaks the streak.
    if (weaponComp && !isHitEnemy)
        weaponComp->successiveHitEnemyCount = 0;
    hide();
    startRoutine(removeAfterDelay());
}

Routine FlamingSword::removeAfterDelay() {
    co_await seconds(destroyDelay);
    // The flash may have ended by its own timer during the wait.
    if (gunHit)
        gunHit->destroy();
    // Decided by what was stored at arming, so the bullet of an enemy that has since died still
    // returns to the pool, which destroys it if it was not made there.
    if (traits_.ownerIsEnemy && GameManager::instance)
        GameManager::instance->enemyBullets.releaseBulletToPool(object());
    else
        object().destroy();
}

} // namespace korvanth
