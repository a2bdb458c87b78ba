/*
 * Runs one attack as a routine: the weapon's pattern line first adjusts the salvo's copied
 * settings, then gun, target, fan and muzzle flash are prepared, and the bullets follow one at a
 * time. The finished list goes to a spell card's show, the weapon's cache and the caller's
 * callback. Gun, target and fan come after the line because its commands may change what they
 * read. A wait can outlast the weapon, so isOver is asked again afterwards, and an attack that is
 * over by then never reaches the callback.
 */
#include "weapons/salvo.h"

#include "actors/player.h"
#include "core/skill_keys.h"
#include "enemies/enemy.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "gameflow/game_manager.h"
#include "weapons/position_sampler.h"
#include "weapons/spell_cards.h"

#include <algorithm>
#include <stdexcept>

namespace korvanth {
namespace {

/// Below this, a frame is too coarse for a wait after every bullet, and only a share of them wait.
constexpr float shortestSpacing = 0.05f;

/// The component that stages a spell card's show, if the weapon is that card.
template <class Show>
Ref<Show> showOf(const RangedWeapon& weapon, std::string_view cardName) {
    return weapon.name == cardName ? weapon.object().component<Show>() : nullptr;
}

} // namespace

Salvo::Salvo(RangedWeapon& firing, bool useCustomStartPosition)
    : weapon(&firing), currentInstantBulletCount(firing.instantBulletCount()),
      currentRotationStartOffset(firing.rotationStartOffset),
      currentBulletSpacingInterval(firing.bulletSpacingInterval), currentSiblingBulletAngle(firing.siblingBulletAngle),
      currentForwardOffset(firing.forwardOffset), currentBounce(firing.bounce()),
      currentEnableBounceOnScreenBorder(firing.enableBounceOnScreenBorder),
      useCustomStartPosition_(useCustomStartPosition) {}

Routine Salvo::fire(Ref<RangedWeapon> weapon, RangedWeapon::SalvoCallback callback, bool useCustomStartPosition) {
    // An owner without a Fighter component may still fire; only a missing owner or a dead fighter
    // stops the attack here.
    if (const Fighter* owner = weapon->ownerFighterComp(); !weapon->owner() || (owner && !owner->isAlive))
        co_return;
    Salvo salvo(*weapon, useCustomStartPosition);
    co_await salvo.runLine();
    if (salvo.isOver())
        co_return;

    salvo.createGun();
    salvo.chooseTarget();
    salvo.centreFan();
    salvo.showMuzzle();
    // Null unless the weapon is that card. It may also turn null during a wait, hence the fresh
    // test before each call.
    const auto train = showOf<main::Corvantine>(*weapon, SkillKeys::tressalyGun);
    if (train)
        train->open(*weapon);
    if (weapon->createBulletAfterGunFireDelay > 0)
        co_await seconds(weapon->createBulletAfterGunFireDelay);
    if (train)
        train->arrive();

    co_await salvo.createBullets();
    if (salvo.isOver())
        co_return;

    if (const auto seal = showOf<main::Olvarent>(*weapon, SkillKeys::olvarent))
        seal->stage(salvo.bulletList_);
    if (train)
        train->depart();
    salvo.cacheBullets();
    if (callback)
        callback(salvo.bulletList_);
}

Routine Salvo::runLine() {
    const std::shared_ptr<const PatternLine> line = weapon->chooseLine();
    if (!line) {
        // Enemy bullets start at cachePosition, so without a line they start where the weapon is
        // at this moment.
        weapon->cachePosition = weapon->object().position();
        co_return;
    }
    for (const PatternCommand& command : *line) {
        command.run(*this);
        // Taking the pause out also clears it, so one command's wait is not repeated after the
        // next.
        if (const std::optional<float> duration = std::exchange(pause, std::nullopt))
            co_await seconds(*duration);
        if (isOver())
            co_return;
    }
    weapon->advanceLine();
}

main::Enemy& Salvo::ownerEnemy() const {
    main::Enemy* enemy = weapon->ownerEnemy();
    if (!enemy)
        throw std::runtime_error("the weapon's owner is no enemy");
    return *enemy;
}

void Salvo::createGun() const {
    if (createGunIndex < 0)
        return;
    const std::vector<Ref<Object>>& guns = ownerEnemy().createGuns;
    if (createGunIndex >= std::ssize(guns))
        throw std::out_of_range(fmt::format("there is no gun {} among {} createGuns", createGunIndex, guns.size()));
    Object& gun = instantiate(*guns[createGunIndex], createGunPosition);
    Log::info("create gun, idx: {0}, pos: {1}", createGunIndex, createGunPosition);
    if (enableCreateGunRotation) {
        gun.setRotation(createGunRotation);
        Log::info("createGunRotation: {0}", createGunRotation);
    }
    // A gun from a template file cannot name the enemy that creates it.
    for (Weapon* part : gun.componentsInChildren<Weapon>())
        if (!part->owner())
            part->setOwner(weapon->owner());
    // Switched on last, so that the gun becomes active with its owner, position and rotation in
    // place.
    gun.setActive(true);
    if (destroyCreatedGunDelay >= 0)
        gun.destroy(destroyCreatedGunDelay);
}

void Salvo::chooseTarget() const {
    // Later choices overrule earlier ones: the player's position, then an offset from the start
    // point, then the sampler. With none of them, the weapon's previous target stands.
    const bool byEnemy = weapon->isEnemyWeapon();
    if (byEnemy && weapon->refreshTargetPosition)
        weapon->targetPosition = GameManager::instance->player->object().position();
    if (useRelativeTargetPosition)
        weapon->targetPosition = (byEnemy ? weapon->cachePosition : weapon->object().position()) + targetPosition;
    if (weapon->targetPositionSampler)
        weapon->targetPosition = weapon->targetPositionSampler->sample();
}

void Salvo::centreFan() {
    // Four bullets 10 degrees apart have a half span of 1.5, so bullet 0 starts at -15 and the
    // others follow at -5, 5 and 15. Skipped indexes still count here and leave gaps in the fan.
    const auto halfSpan = static_cast<float>(currentInstantBulletCount - 1) * 0.5f;
    startAngle = -currentSiblingBulletAngle * halfSpan;
    startOrthogonalOffset = -weapon->siblingBulletOrthogonalSpace * halfSpan;
}

void Salvo::showMuzzle() const {
    weapon->startRoutine(weapon->showGunFire());
    if (weapon->gunFireLight)
        weapon->startRoutine(weapon->showGunFireLight());
}

Routine Salvo::createBullets() {
    // isOver stands before the owner test because that test reads through the weapon.
    for (int index = 0; index < currentInstantBulletCount && !isOver() && weapon->owner(); ++index) {
        if (std::ranges::find(skipIndexes, index) != skipIndexes.end())
            continue;
        createBullet(index);
        if (drawSpacingWait())
            co_await seconds(currentBulletSpacingInterval);
    }
}

bool Salvo::drawSpacingWait() const {
    const double share = static_cast<double>(currentBulletSpacingInterval) / shortestSpacing;
    // A spacing of 0.02 gives a share of 0.4, so about two bullets in five wait. From 0.05 upwards
    // each one waits, and at 0 or below none does.
    return share > 0 && (share >= 1 || share >= Random::value());
}

void Salvo::cacheBullets() const {
    RangedWeapon::BulletList& cache = weapon->cacheBullets;
    // Bullets that are gone are dropped first, or the cache would keep growing with dead entries.
    std::erase_if(cache, [](const Ref<Object>& bullet) { return !bullet; });
    cache.insert(cache.end(), bulletList_.begin(), bulletList_.end());
}

} // namespace korvanth
