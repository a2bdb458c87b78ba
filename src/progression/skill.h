// A skill that is on offer: its record, and what else happens when the player learns it. A stackable skill is held once
// for each time it was learned; a levelled one is held once, at its highest level.
#pragma once

#include "core/skill_record.h"

#include <functional>
#include <optional>
#include <string_view>

namespace korvanth {

struct Skill : SkillRecord {
    static constexpr int maxSkillLevel = 8;

    std::function<void(const Skill&)> callbackAfterLearn;

    /// Prepares `skill` as the level after the one that the player holds; nothing when that lies above `maxLevel`.
    /// Learning a weapon skill creates the weapon, unless the player has it already.
    static std::optional<Skill> createSkill(Skill skill, bool isWeaponSkill, int maxLevel = maxSkillLevel);
    /// The same for a new levelled skill.
    static std::optional<Skill> createSkill(std::string_view skillName, std::string_view skillIconPath, float genWeight,
                                            bool isWeaponSkill);

    /// Gives the skill to the player. A levelled one replaces the held level, but never a talent.
    void learn() const;
    /// Lowers the player's skill of this key by one level, down to 1. Talents are left alone.
    void decreaseLevel() const;
};

} // namespace korvanth
