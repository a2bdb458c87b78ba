// The statistics that a ranged weapon derives from its owner's skills.
#include "core/skill_keys.h"
#include "core/skill_record.h"
#include "core/util.h"
#include "engine/math/random.h"
#include "gameflow/dunmarrow_game_manager.h"
#include "weapons/ranged_weapon.h"

#include <algorithm>

namespace korvanth {
namespace {

/// The spear is large already, and so gains less from the size skill.
constexpr float harrowgastSizeShare = 0.85f;
// Caps what the streak adds to the ratio, not the final size.
constexpr float maxHitStreakSize = 2;

/// Now and then "umbrath_gun" fires a giant bullet.
float drawGiantFactor(int level) {
    constexpr float chance = 0.1f;
    constexpr int tripleLevel = 8;
    constexpr int doubleLevel = 3;
    // From level 8 on there are two draws: 10% give a triple size, and 10% of the remaining 90% a
    // double one, so 9% overall. Levels 3 to 7 have just the 10% for double.
    if (level >= tripleLevel && Random::value() < chance)
        return 3;
    return level >= doubleLevel && Random::value() < chance ? 2 : 1;
}

} // namespace

float RangedWeapon::bulletSpeed() const {
    const float ramp = killRamp(&DunmarrowGameManager::enemyBulletMoveSpeedIncreaseRatio);
    // The ramp adds to the level factor instead of multiplying it: a factor of 1.2, a ramp of 0.3
    // and a base of 4 give 6.
    return (withLevelBonuses(WeaponStat::BulletSpeed, 1) + ramp) * bulletSpeed_;
}

float RangedWeapon::shootDistance() const {
    return withLevelBonuses(WeaponStat::ShootDistance, 1) * shootDistance_;
}

float RangedWeapon::bulletSizeRatio() const {
    // The share scales the skill's gain, not the basic 1: a sum of 0.4 gives 1.34 instead of 1.4.
    float ratio = 1 + skillSum(SkillKeys::bulletSize) * (name == SkillKeys::harrowgast ? harrowgastSizeShare : 1);
    if (const SkillRecord* streak = findSkill(SkillKeys::increaseBulletSizeAfterHitEnemy))
        ratio += std::min(streak->skillDamage * static_cast<float>(successiveHitEnemyCount), maxHitStreakSize);
    ratio = withLevelBonuses(WeaponStat::BulletSize, ratio);
    const auto enlarge = [](const SkillRecord& skill, float size) { return size * drawGiantFactor(skill.skillLevel); };
    return bulletSizeRatio_ * findSkillAndApply(SkillKeys::umbrathGun, ratio, enlarge, true);
}

int RangedWeapon::penetration() const {
    const float sum = static_cast<float>(penetration_) + skillSum(SkillKeys::penetration);
    // The fraction is dropped after the bonuses, so 2.9 counts as 2.
    return static_cast<int>(withLevelBonuses(WeaponStat::Penetration, sum));
}

int RangedWeapon::bounce() const {
    const SkillRecord* skill = findSkill(SkillKeys::bounceBullet);
    // Higher skill levels add nothing more; the skill is worth one bounce at most.
    return bounce_ + (skill && skill->skillLevel > 0 ? 1 : 0);
}

int RangedWeapon::instantBulletCount() const {
    // Spell card weapons get nothing from the parallel bullets skill, but the level bonuses below
    // still apply to them.
    const float parallel = Util::isSpellCardWeaponName(name) ? 0 : skillSum(SkillKeys::parallelBulletsCount);
    const float sum = static_cast<float>(instantBulletCount_) + parallel;
    return static_cast<int>(withLevelBonuses(WeaponStat::BulletCount, sum));
}

} // namespace korvanth
