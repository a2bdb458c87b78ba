// A pickup that raises a weapon by one level when it is caught, and lowers it by one when it is let out of sight.
#pragma once

#include "actors/collectable.h"
#include "progression/skill.h"

namespace korvanth {

class WeaponSkillLevelUpItem : public Collectable {
public:
    std::string skillName;
    /// The game time from which leaving the screen counts.
    float checkOutOfScreenDelay = 0;
    bool levelDecreased = false;

    void describe(Schema& schema) override;
    void start() override;
    void update() override;
    void use() override;

private:
    std::optional<Skill> nextLevel() const;

    /// Nothing when the weapon was at its highest level already; the item then does nothing.
    std::optional<Skill> skill_;
};

} // namespace korvanth
