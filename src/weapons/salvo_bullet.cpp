// How a salvo makes one bullet.
#include "actors/damage_effect.h"
#include "actors/player.h"
#include "core/editions.h"
#include "core/skill_keys.h"
#include "core/util.h"
#include "core/zoom_fade.h"
#include "enemies/enemy_spawner.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "gameflow/game_manager.h"
#include "weapons/flaming_sword.h"
#include "weapons/salvo.h"

#include <stdexcept>

namespace korvanth {
namespace {

using StartPositionType = RangedWeapon::StartPositionType;

constexpr float swordReach = 0.4f;
constexpr float skillEffectSeconds = 2;
/// By then a new bullet has armed itself and stands at its start offsets.
constexpr float hintDelay = 0.05f;
constexpr float hintScaleRange = 2;

FlamingSword& projectileOf(const Object& bullet) {
    auto* projectile = bullet.component<FlamingSword>();
    if (!projectile)
        throw std::runtime_error(fmt::format("the bullet \"{}\" has no FlamingSword", bullet.name()));
    return *projectile;
}

/// A skill that gives bullets a status effect, and what the effect looks like when a bullet gains one.
struct EffectSkill {
    std::string_view skillName;
    Color color;
    std::string_view chanceLine;
    std::string_view effectLine;
};

constexpr EffectSkill freezeSkill{SkillKeys::lightningFreezeBullet, Color::yellow, "lightning_freeze_bullet chance {0}",
                                  "FreezeDamageEffect effect value: {0}"};
constexpr EffectSkill bleedingSkill{SkillKeys::bleedingEffectBullet, Color::red, "bleeding_effect_bullet chance {0}",
                                    "BleedingDamageEffect effect value: {0}"};

/// Switches a status effect on the bullet on or off by the owner's skill. Without the skill nothing changes.
template <class Effect>
void applyEffectSkill(const Weapon& weapon, Object& bullet, const EffectSkill& rule) {
    const SkillRecord* skill = weapon.findSkill(rule.skillName);
    if (!skill)
        return;
    // A skill held at level 0 gives chance 0, which switches off an effect the bullet already has,
    // whereas not holding the skill leaves that effect alone.
    const float chance = skill->skillLevel > 0 ? 1 : 0;
    Effect* effect = bullet.component<Effect>();
    // The text comes out of the rule at run time, so fmt cannot check it while compiling and needs
    // fmt::runtime.
    Log::info(fmt::runtime(rule.chanceLine), chance);
    Log::info(fmt::runtime(rule.effectLine), effect != nullptr);
    const bool wanted = chance > Random::value();
    // An effect that is already there is only toggled and keeps its colour and duration; adding
    // one each time would stack them on a reused bullet.
    if (effect) {
        effect->setEnabled(wanted);
    } else if (wanted) {
        effect = &bullet.addComponent<Effect>();
        effect->color = rule.color;
        effect->duration = skillEffectSeconds;
    }
}

void showHint(FlamingSword& bullet, float duration, Material material) {
    bullet.startUpdateBulletDelay = duration;
    const auto fadeIn = [&bullet, duration, material] {
        const Object& object = bullet.object();
        const auto* renderer = bullet.spriteRenderer ? bullet.spriteRenderer.get() : object.component<SpriteRenderer>();
        ZoomFadeOptions options;
        options.material = material;
        // The fade may outlast the bullet, so the callback holds a Ref and wakes the object only
        // if it still exists and is not spent.
        options.completedCallback = [hinted = Ref(&bullet)] {
            if (hinted && !hinted->isSpent())
                hinted->object().setActive(true);
        };
        Util::createZoomFadingEffectTween(renderer ? renderer->sprite : Sprite(), object.position(),
                                          VFX::FadeType::FadeIn, object.localScale().y, hintScaleRange, duration,
                                          options);
    };
    Tweens::delayedCall(bullet, hintDelay, fadeIn).inRealTime();
}

Object* nearestEnemyWithin(Vec3 from, float reach) {
    main::EnemySpawner* spawner = main::EnemySpawner::Instance;
    if (!spawner)
        return nullptr;
    // Sorting reorders the spawner's own list, not a copy. Afterwards only the front needs
    // checking: with a reach of 8, a nearest enemy at 8 counts, and one at 9 means that nobody is
    // in reach.
    spawner->sortEnemiesByDistance(from);
    Object* nearest = spawner->enemyInstances.empty() ? nullptr : spawner->enemyInstances.front().get();
    return nearest && distance(nearest->position().xy(), from.xy()) <= reach ? nearest : nullptr;
}

} // namespace

void Salvo::createBullet(int index) {
    // Placing comes first because playerStartPoint may add to forwardOffsets, which setPlaceInFan
    // reads for this same bullet.
    Object& object = placeBullet(nextTemplate());
    FlamingSword& bullet = projectileOf(object);
    if (isEdition(Editions::orbelline)) {
        applyEffectSkill<FreezeDamageEffect>(*weapon, object, freezeSkill);
        applyEffectSkill<BleedingDamageEffect>(*weapon, object, bleedingSkill);
    }
    // Flight, fan and size must be set before a pooled bullet is reset below, as arming puts it at
    // its start offsets.
    setFlight(bullet, index);
    setPlaceInFan(bullet, index);
    resize(object);
    if (weapon->needBulletHint)
        showHint(bullet, weapon->bulletHintDuration, weapon->bulletFadingHintMaterial);
    // A new bullet arms itself when it starts.
    if (bullet.isPoolObject)
        bullet.reset(true);
    bulletList_.emplace_back(&object);
    if (watchesScreenBottom)
        weapon->startRoutine(weapon->updateCd(&bullet));
}

const Object& Salvo::nextTemplate() const {
    const Object* chosen = weapon->bullet;
    // A list that is not empty outranks the single bullet. The cursor belongs to the weapon and
    // moves with each bullet: with three templates and alternation, -1 leads to 0, 1, 2 and back
    // to 0. Without alternation it stays where it is, and a negative cursor picks nothing and ends
    // in the exception below.
    if (const int count = static_cast<int>(weapon->bullets.size())) {
        int& index = weapon->currentBulletIdx;
        index = (index % count + (weapon->alternateBulletsOnEachAttack ? 1 : 0)) % count;
        chosen = index >= 0 ? weapon->bullets[index].get() : nullptr;
    }
    if (!chosen)
        throw std::runtime_error(fmt::format("the weapon \"{}\" has no bullet to fire", weapon->object().name()));
    // Refused here, a template that is no projectile leaves no copy behind.
    return projectileOf(*chosen).object();
}

// A sword's bullet is made under its owner and a beam under its weapon, so no start point is
// worked out for them. The others stand free: an enemy weapon takes its bullets from the shared
// enemyBullets, and other weapons get fresh copies.
Object& Salvo::placeBullet(const Object& original) {
    if (weapon->name == SkillKeys::sword)
        return instantiate(original, weapon->owner());
    if (weapon->isBeam())
        return instantiate(original, &weapon->object());
    return weapon->isEnemyWeapon() ? takeEnemyBullet(original) : instantiate(original, playerStartPoint());
}

Object& Salvo::takeEnemyBullet(const Object& original) const {
    Object& bullet = GameManager::instance->enemyBullets.createBullet(original);
    if (FlamingSword& projectile = projectileOf(bullet); projectile.isPoolObject)
        projectile.forgetLastLife(original);
    const Vec3 scale = bullet.localScale();
    // Drops any mirroring on x, so -2 becomes 2, while y and z keep their sign.
    bullet.setLocalScale({std::abs(scale.x), scale.y, scale.z});
    bullet.setPosition(enemyStartPoint());
    bullet.setRotation(0);
    return bullet;
}

// The player's position wins over the left edge, and cachePosition serves when neither is asked
// for.
Vec3 Salvo::enemyStartPoint() const {
    if (weapon->createBulletAtPlayerPosition)
        return GameManager::instance->player->object().position();
    return weapon->startPositionType == StartPositionType::ScreenLeft ? screenLeftPoint() : weapon->cachePosition;
}

Vec3 Salvo::screenLeftPoint() const {
    Vec3 start = weapon->object().position();
    start.x = Util::screenBl().x;
    // A view from -3 to 5 gives a height of 1. Without this setting the weapon's own height stays.
    if (weapon->startPositionTypeY == StartPositionType::ScreenCenter)
        start.y = mix(Util::screenBl().y, Util::screenTr().y, 0.5f);
    return start;
}

Vec3 Salvo::playerStartPoint() {
    const bool fromLeft = weapon->startPositionType == StartPositionType::ScreenLeft;
    const Vec3 own = weapon->object().position();
    if (weapon->createBulletAtEnemyPosition) {
        if (const Object* enemy = nearestEnemyWithin(own, weapon->maxAttackDistance))
            return enemy->position();
        // With nobody in reach, the bullet is pushed forward from its start point instead. If the
        // list was empty, a distance of 6 becomes element 0, and setPlaceInFan then gives this
        // bullet a forwardOffset of 6.
        forwardOffsets.push_back(weapon->maxAttackDistance);
        return fromLeft ? screenLeftPoint() : own;
    }
    if (weapon->createBulletAtMousePosition)
        return withDepth(Util::mouseWorldPosition(), own.z);
    if (fromLeft)
        return {Util::screenBl().x, own.y, own.z};
    return useCustomStartPosition_ ? weapon->customStartPosition : own;
}

void Salvo::setFlight(FlamingSword& bullet, int index) const {
    RangedWeapon& gun = *weapon;
    bullet.owner = gun.owner();
    bullet.weapon = &gun.object();
    bullet.startPositionJitter = 0;
    bullet.speed = gun.bulletSpeed();
    // The single ratio counts only when the list is empty, because a list of any length wraps
    // round: with {1, 0.5}, bullet 3 takes 0.5.
    bullet.speedRatio = elementFor(currentSpeedRatios, index, currentSpeedRatio);
    // Written even without a list, so that a reused bullet does not go on with an old
    // acceleration.
    bullet.x_acc_speed = elementFor(x_acc_speeds, index, 0);
    bullet.y_acc_speed = elementFor(y_acc_speeds, index, 0);
    bullet.x_max_speed = x_max_speed;
    bullet.y_max_speed = y_max_speed;
    bullet.shootDistance = gun.shootDistance();
    bullet.penetration = gun.penetration();
    bullet.bounce = currentBounce;
    if (gun.randomBounceAngleOffsetRange > 0)
        bullet.bounceAngleOffset = Random::range(0, gun.randomBounceAngleOffsetRange);
    bullet.enableBounceOnScreenBorder = currentEnableBounceOnScreenBorder;
    bullet.canBeBlocked = gun.bulletCanBeBlocked;
    if (Random::value() < gun.explosionProbability())
        bullet.setExplodeOnHit(true);
    if (gun.autoTarget) {
        bullet.useFixedTarget = true;
        bullet.targetPosition = gun.targetPosition;
    }
}

void Salvo::setPlaceInFan(FlamingSword& bullet, int index) {
    const auto step = static_cast<float>(index);
    bullet.orthogonalOffset =
        elementFor(orthogonalOffsets, index, 0) + startOrthogonalOffset + weapon->siblingBulletOrthogonalSpace * step;
    // The drift adds up from bullet to bullet: starting from 0, draws of 3 and -5 give offsets of
    // 3 and then -2. The range needs two values, or at() throws.
    if (weapon->enableRandomRotationStartOffset) {
        const std::vector<int>& drift = weapon->randomRotationStartOffsetRange;
        currentRotationStartOffset += static_cast<float>(Random::range(drift.at(0), drift.at(1)));
    }
    // For three bullets 15 degrees apart startAngle is -15, so index 2 gets -15 + 30 = 15 on top
    // of the rotation offset.
    bullet.rotationOffset = currentRotationStartOffset + startAngle + currentSiblingBulletAngle * step;
    bullet.forwardOffset =
        weapon->name == SkillKeys::sword ? swordReach : elementFor(forwardOffsets, index, currentForwardOffset);
}

void Salvo::resize(Object& bullet) const {
    // A ratio of 1.5 turns a bullet scaled 2 by 1 into 3 by 1.5, and a beam of that scale into 2
    // by 1.5. The depth is set to the ratio itself.
    const float ratio = weapon->bulletSizeRatio();
    const Vec3 scale = bullet.localScale();
    // A beam grows wider but no longer.
    bullet.setLocalScale({weapon->isBeam() ? scale.x : scale.x * ratio, scale.y * ratio, ratio});
}

} // namespace korvanth
