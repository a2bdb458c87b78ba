// The statistics that every weapon derives from its owner's skills.
#include "actors/fighter.h"
#include "core/editions.h"
#include "core/skill_keys.h"
#include "gameflow/dunmarrow_game_manager.h"
#include "gameflow/game_manager.h"
#include "weapons/weapon.h"

#include <algorithm>

namespace korvanth {
namespace {

// Both are strict: exactly at a threshold there is no bonus.
constexpr float lowHp = 0.5f;
constexpr float highHp = 0.7f;

constexpr float speedUpBonus = 2;
constexpr float maxKillRamp = 3;

// A factor that starts at 1 and a flat amount. Percentages are added to one another, not
// multiplied.
struct DamageBonus {
    float percent = 1;
    int value = 0;

    void add(const SkillRecord* valueSkill, const SkillRecord* percentSkill) {
        if (valueSkill)
            value += roundToInt(valueSkill->skillDamage);
        if (percentSkill)
            percent += percentSkill->skillDamage;
    }
};

DamageBonus damageBonusOf(Fighter& owner) {
    using namespace SkillKeys;
    DamageBonus bonus{1 + owner.skillSum(attackPercent), owner.wholeSkillSum(attackValue)};
    const float hp = owner.hpPercent();
    if (hp < lowHp)
        bonus.add(owner.findSkill(attackValueOnLowHp), owner.findSkill(attackPercentOnLowHp));
    if (hp > highHp)
        bonus.add(owner.findSkill(attackValueOnHighHp), owner.findSkill(attackPercentOnHighHp));
    return bonus;
}

template <class T>
T entryForLevel(const std::vector<T>& table, int level) {
    // Levels below 0 take the first entry and levels past the end the last; an empty table gives
    // zero.
    return table.empty() ? T{} : table[std::clamp(level, 0, static_cast<int>(table.size()) - 1)];
}

} // namespace

const SkillRecord* Weapon::findSkill(std::string_view skillName) const {
    const Fighter* fighter = ownerFighterComp();
    return fighter ? fighter->findSkill(skillName) : nullptr;
}

float Weapon::skillSum(std::string_view skillName) const {
    const Fighter* fighter = ownerFighterComp();
    return fighter ? fighter->skillSum(skillName) : 0;
}

float Weapon::withLevelBonuses(WeaponStat stat, float value) const {
    const auto add = [&](const SkillRecord& skill, float sum) {
        // Uses the level in the skill record, not weaponLevel, which may lag behind until
        // damagePoint is read.
        return addLevelBonuses(sum, stat, name, skill.skillLevel);
    };
    return findSkillAndApply(name, value, add, true);
}

float Weapon::killRamp(float DunmarrowGameManager::*ratio) {
    const DunmarrowGameManager* manager = DunmarrowGameManager::Instance;
    if (!manager || !isEdition(Editions::dunmarrow))
        return 0;
    // With a ratio of 0.01, 120 kills add 1.2; from 300 kills on it stays at 3.
    return std::min(manager->*ratio * static_cast<float>(GameManager::instance->killCount()), maxKillRamp);
}

int Weapon::damagePoint() {
    DamageBonus bonus;
    if (Fighter* fighter = ownerFighterComp(); fighter && !fighter->skills.empty()) {
        bonus = damageBonusOf(*fighter);
        // Must come before the table is read, so that the damage belongs to the skill's level.
        // Without such a skill weaponLevel stays as it was.
        if (const SkillRecord* own = fighter->findSkill(name))
            weaponLevel = own->skillLevel;
    }
    const auto base = static_cast<float>(entryForLevel(levelsDamagePoint, weaponLevel));
    // The fraction is cut off, not rounded: a factor of 1.7, a base of 3 and a flat 3 make 8.1,
    // which gives 8.
    return static_cast<int>(bonus.percent * base + static_cast<float>(bonus.value));
}

float Weapon::currentPushForce() const {
    return entryForLevel(pushForce, weaponLevel);
}

float Weapon::criticalProbability() const {
    return withLevelBonuses(WeaponStat::CriticalChance, criticalProbability_ + skillSum(SkillKeys::criticalHitChance));
}

// Speed bonuses add up to one factor that divides the base. With 0.5 from skills and the
// speed-up's 2, a base of 0.8 s falls to 0.8 / 3.5, about 0.23 s. The result is never below
// swingDelay, which Swing relies on.
float Weapon::swingCoolDown() const {
    float factor = withLevelBonuses(WeaponStat::AttackSpeed, 1 + skillSum(SkillKeys::attackSpeed));
    if (const Fighter* fighter = ownerFighterComp(); fighter && fighter->isSpeedUp())
        factor += speedUpBonus;
    factor += killRamp(&DunmarrowGameManager::enemyAttackSpeedIncreaseRatio);
    return std::max(swingCoolDown_ / factor, swingDelay);
}

} // namespace korvanth
