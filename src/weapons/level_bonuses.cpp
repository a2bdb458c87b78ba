/*
 * Holds a constant table of bonuses by weapon and statistic, and adds up those that a given level
 * has earned. A lookup walks the whole table, passes over rows for another weapon, statistic or
 * edition, and adds the reached steps of the rest to the caller's value. It keeps no state, so the
 * same arguments in the same edition give the same result.
 */
#include "weapons/level_bonuses.h"

#include "core/editions.h"
#include "core/skill_keys.h"

#include <array>

namespace korvanth {
namespace {

// A step left out of a row stays at level 0 with a bonus of 0. It counts as reached but adds
// nothing, so rows may list fewer than four steps.
struct Step {
    int level = 0;
    float bonus = 0;
};

/// The steps add up: a weapon has every one whose level it has reached.
struct LevelBonus {
    std::string_view weapon;
    WeaponStat stat;
    std::array<Step, 4> steps;
    /// Empty: in every edition.
    std::string_view edition = {};
};

using namespace SkillKeys;
using enum WeaponStat;

// Each number is an increment and not a new total. The amulet's bullet count of 1 becomes 2 at
// level 2, 3 at level 6 and 4 at level 8.
constexpr LevelBonus levelBonuses[] = {
    {amulet, AttackSpeed, {{{3, 0.2f}}}},
    {amulet, Penetration, {{{5, 1}}}},
    {amulet, BulletCount, {{{2, 1}, {6, 1}, {8, 1}}}},

    {throwingGossip, AttackSpeed, {{{5, 0.2f}}}},
    {throwingGossip, BulletSpeed, {{{2, 0.2f}, {5, 0.2f}}}},
    {throwingGossip, ShootDistance, {{{2, 0.2f}, {5, 0.2f}}}},
    {throwingGossip, BulletCount, {{{4, 1}, {7, 1}}}},

    {rotatingGossip, BulletSpeed, {{{3, 0.2f}, {6, 0.2f}}}},
    {rotatingGossip, AngleSpeed, {{{3, 0.1f}, {6, 0.1f}}}},
    {rotatingGossip, BulletCount, {{{2, 1}, {5, 1}, {8, 1}}}},

    {sword, BulletSize, {{{3, 0.3f}, {7, 0.3f}}}},
    {sword, BulletCount, {{{2, 1}, {6, 1}}}},

    {icepickGun, AttackSpeed, {{{8, 0.3f}}}},
    {icepickGun, Penetration, {{{3, 1}}}},
    {icepickGun, BulletCount, {{{2, 1}, {4, 1}, {6, 1}, {8, 1}}}},

    {starGun, CriticalChance, {{{7, 0.05f}}}},
    {starGun, ShootDistance, {{{3, 0.1f}}}},
    {starGun, BulletCount, {{{2, 1}, {4, 1}, {6, 1}}}},

    {umbrathGun, AttackSpeed, {{{4, 0.2f}}}},
    {umbrathGun, BulletSize, {{{2, 0.2f}, {5, 0.1f}}}},

    {harrowgast, AttackSpeed, {{{3, 0.1f}, {6, 0.1f}}}},
    {harrowgast, BulletSize, {{{2, 0.07f}}}},
    {harrowgast, BulletCount, {{{4, 1}, {8, 1}}}},

    {pyrelanceBeam, AttackSpeed, {{{6, 0.1f}}}},
    {pyrelanceBeam, BulletSize, {{{3, 0.1f}, {5, 0.1f}, {7, 0.1f}, {8, 0.2f}}}},
    {pyrelanceBeam, ExtraSeconds, {{{2, 0.5f}, {5, 0.5f}}}},

    {tembrel, BulletSize, {{{2, 0.1f}, {4, 0.1f}}}, Editions::tembrel},
    {tembrel, LifeTime, {{{3, 0.1f}, {5, 0.1f}}}, Editions::tembrel},
    {dabeizhou, BulletSize, {{{3, 0.1f}, {5, 0.1f}}}, Editions::tembrel},
    {dabeizhou, LifeTime, {{{2, 0.1f}, {4, 0.1f}}}, Editions::tembrel},

    {hollisvaneGun, BulletSize, {{{2, 0.5f}, {3, 0.5f}}}, Editions::hollisvane},
    {hollisvaneGun, BulletCount, {{{4, 1}, {5, 1}}}, Editions::hollisvane},
};

} // namespace

// A weapon without a row for the statistic gets its value back unchanged.
float addLevelBonuses(float value, WeaponStat stat, std::string_view weapon, int level) {
    for (const LevelBonus& row : levelBonuses) {
        if (row.stat != stat || row.weapon != weapon || !(row.edition.empty() || isEdition(row.edition)))
            continue;
        // Each step is tested by itself, so their order does not matter. For the beam's size at
        // level 7, a value of 1 gains 0.1 three times and ends at 1.3.
        for (const Step& step : row.steps)
            if (level >= step.level)
                value += step.bonus;
    }
    return value;
}

} // namespace korvanth
