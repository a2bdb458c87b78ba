/*
 * Splits each hit between the armor and what is behind it: `takeDamage` works out the absorbed
 * part, charges the gauge and returns the rest.
 */
#include "progression/armor.h"

#include "actors/fighter.h"
#include "core/skill_keys.h"
#include "engine/scene/schema.h"

namespace korvanth {
namespace {

/// What each armor's skill adds to its maximum, at whatever level.
constexpr std::pair<std::string_view, int> skillBonuses[] = {
    {SkillKeys::guardArmor, 2},
    {SkillKeys::armorCapsule, 2},
    {SkillKeys::lastArmor, 1},
};

/// The last armor is kept back until the hit points are down to this share.
constexpr float lastArmorHpShare = 0.2f;

} // namespace

void Armor::describe(Schema& schema) {
    Health::describe(schema);
    KORVANTH_SETTINGS(schema, skillName, armorReduceType, damageReduceType, reduceDamageRatio, reduceDamageNumber,
                      damageTakenCount, takeDamagePriority);
}

int Armor::maxValue() const {
    // The bonus needs both a matching `skillName` and an owner who has learned it; otherwise the
    // plain maximum holds.
    for (const auto& [key, bonus] : skillBonuses)
        if (key == skillName && owner && owner->hasLearned(key))
            return Health::maxValue() + bonus;
    return Health::maxValue();
}

int Armor::takeDamage(int damage) {
    if (!isInUse())
        return damage;
    int absorbed = damageReduceType == DamageReduceType::Percentage
                       ? roundToInt(static_cast<float>(damage) * reduceDamageRatio)
                       : std::min(reduceDamageNumber, damage);
    // With damage 10, a ratio of 0.3 and 2 points left, `Health` absorbs only 2 and lets 8
    // through, while `Count` absorbs 3 for one point and lets 7 through.
    if (armorReduceType == ArmorReduceType::Health) {
        absorbed = std::min(absorbed, value());
        add(-absorbed);
    } else {
        add(-1);
    }
    return damage - absorbed;
}

bool Armor::isInUse() const {
    // At exactly 0.2 the last armor is already in use. Without an owner it is never kept back.
    const bool keptBack = skillName == SkillKeys::lastArmor && owner && owner->hpPercent() > lastArmorHpShare;
    return value() > 0 && !keptBack;
}

} // namespace korvanth
