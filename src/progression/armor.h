// A gauge that stands in front of a fighter's hit points.
#pragma once

#include "actors/health.h"

#include <string>

namespace korvanth {

class Armor : public Health {
public:
    /// What a hit costs the armor: one point, or as many as it absorbs.
    enum class ArmorReduceType { Count, Health };
    /// How much of a hit it absorbs: `reduceDamageNumber`, or the share `reduceDamageRatio`.
    enum class DamageReduceType { AbsoluteValue, Percentage };

    /// The skill that raises the maximum.
    std::string skillName;
    ArmorReduceType armorReduceType = ArmorReduceType::Count;
    DamageReduceType damageReduceType = DamageReduceType::Percentage;
    float reduceDamageRatio = 1;
    int reduceDamageNumber = 1;
    int damageTakenCount = 0;
    /// The armor with the highest is hit first.
    int takeDamagePriority = 1;

    void describe(Schema& schema) override;
    int maxValue() const override;

    /// Returns what goes through to the hit points.
    int takeDamage(int damage);

private:
    bool isInUse() const;
};

} // namespace korvanth
