// Where the player's weapons point and which way the player faces. Every aim is an angle from the point aimed at back
// to the weapon, so an aim of 0 means a target on the left.
#include "actors/field_enemies.h"
#include "actors/level_access.h"
#include "actors/player.h"
#include "core/skill_keys.h"
#include "core/util.h"
#include "engine/math/random.h"
#include "engine/render/animator.h"
#include "engine/scene/object.h"
#include "engine/system/text.h"
#include "gameflow/game_manager.h"
#include "ui/ui_manager.h"
#include "weapons/ranged_weapon.h"

#include <algorithm>

namespace korvanth {
namespace {

/// Weapons pick their own targets only once an enemy is this near.
constexpr float autoTargetRange = 2;

bool isTurret(const Weapon& weapon) {
    return containsIgnoreCase(weapon.object().name(), Player::turretName);
}

/// The weapon in the first place takes the nearest enemy, the second one of the two nearest, and so on.
const Object* pickTarget(const Weapon& weapon, int place, Vec2 handPosition) {
    const std::vector<Ref<Object>>* field = fieldEnemies();
    if (!field || field->empty())
        return nullptr;
    const std::vector<Ref<Object>>& enemies = *field;
    if (enemies.front() && distance(enemies.front()->position().xy(), handPosition) > autoTargetRange)
        return nullptr;
    const int rank = weapon.name == SkillKeys::sword ? 0 : Random::range(0, place + 1);
    return enemies[std::min(static_cast<std::size_t>(rank), enemies.size() - 1)];
}

bool isSwordInMotion(Weapon& weapon) {
    const auto* sword = weapon.name == SkillKeys::sword ? weapon.as<RangedWeapon>() : nullptr;
    return sword && std::ranges::any_of(sword->cacheBullets, [](const Object* blade) {
               const auto* animator = blade ? blade->component<Animator>() : nullptr;
               return animator && animator->enabled();
           });
}

bool canTurn(Weapon& weapon) {
    const GameManager* game = GameManager::instance;
    return game && game->weapon ? !game->weapon->isSwing() : !isSwordInMotion(weapon);
}

} // namespace

void Player::aimWeapons() {
    const float manual = manualAim();
    const bool castingBeam = isCastingBeam();
    int place = 0;
    for (Weapon* weapon : weaponInstancesComp) {
        if (!weapon || !(weapon->object().active() || isTurret(*weapon)))
            continue;
        const float aim = aimOf(*weapon, place, manual);
        if (place == 0 && !castingBeam && canTurn(*weapon))
            prevFacingDirection_ = std::abs(isTurret(*weapon) ? manual : aim) <= 90 ? -1 : 1;
        faceSide(prevFacingDirection_);
        turnWeapon(*weapon, aim);
        ++place;
    }
}

/// A touch screen has no pointer to aim at, so there the weapons follow the last movement.
float Player::manualAim() const {
    if (GameManager::instance && GameManager::instance->isMobile)
        return (-lastTryMoveDirection).angle();
    return hand ? Util::AngleBetweenObjectAndMouse(*hand) : 0;
}

float Player::aimOf(const Weapon& weapon, int place, float manual) const {
    if (weapon.autoTarget) {
        const bool turret = isTurret(weapon);
        const Object* target = pickTarget(weapon, place, handPosition());
        if (!target)
            return turret ? 0 : manual;
        return Util::AngleBetweenTwoPoints(turret ? weapon.object().position() : handPosition(), target->position());
    }
    if (const UIManager* ui = levelInterface(); weapon.useAoeHintPoistionAsTarget && ui && ui->skillAoeHint)
        return Util::AngleBetweenTwoPoints(handPosition(), ui->skillAoeHint->position());
    return manual;
}

bool Player::isCastingBeam() const {
    return std::ranges::any_of(weaponInstancesComp, [](const Weapon* weapon) {
        return weapon && weapon->isSwing() &&
               (containsIgnoreCase(weapon->name, NameParts::beam) ||
                containsIgnoreCase(weapon->name, SkillKeys::tressalyGun));
    });
}

void Player::turnWeapon(Weapon& weapon, float aim) {
    // A mirrored weapon points backwards already.
    const float rotation = object().localScale().x > 0 ? aim + 180 : aim;
    if (rotateHand && hand)
        hand->setRotation(rotation);
    else if (weapon.allowChangeRotation && (!weapon.isSwing() || weapon.swingAllowChangeRotation))
        weapon.object().setRotation(rotation);
}

} // namespace korvanth
