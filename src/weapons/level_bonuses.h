// What each weapon gains as its own skill rises in level.
#pragma once

#include <string_view>

namespace korvanth {

/// Most are factors that start at 1; the counts, the chance and the extra seconds are sums.
enum class WeaponStat {
    AttackSpeed,
    CriticalChance,
    BulletSpeed,
    ShootDistance,
    BulletSize,
    Penetration,
    BulletCount,
    AngleSpeed,
    LifeTime,
    ExtraSeconds,
};

/// `value` plus every bonus to that statistic which the weapon has earned at that level, in the running edition.
float addLevelBonuses(float value, WeaponStat stat, std::string_view weapon, int level);

} // namespace korvanth
