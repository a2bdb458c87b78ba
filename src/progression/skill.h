// How the player comes by skills: the next level of one is prepared, learned, and sometimes lost again.
#pragma once

#include "core/skill_record.h"

#include <memory>
#include <string_view>

namespace korvanth::Skills {

inline constexpr int maxSkillLevel = 8;

/// Prepares `skill` as the level after the one that the player holds; null when that lies above `maxLevel`. Learning a
/// weapon skill creates the weapon, unless the player has it already.
std::shared_ptr<Skill> createSkill(std::shared_ptr<Skill> skill, bool isWeaponSkill, int maxLevel = maxSkillLevel);
/// The same for a new levelled skill.
std::shared_ptr<Skill> createSkill(std::string_view skillName, std::string_view skillIconPath, float genWeight,
                                   bool isWeaponSkill);

/// Gives the skill to the player. A levelled one replaces the held level, but never a talent.
void learn(const std::shared_ptr<Skill>& skill);
/// Lowers the player's skill of the same key by one level, down to 1. Talents are left alone.
void decreaseLevel(const Skill& skill);

} // namespace korvanth::Skills
