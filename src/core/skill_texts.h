// What the player reads about a skill, in the current language.
#pragma once

#include <string>

namespace korvanth {

struct SkillRecord;

/// The translated key; a levelled skill adds its level.
std::string skillDisplayName(const SkillRecord& skill);
/// For a weapon: what this level adds to it.
std::string skillDescription(const SkillRecord& skill);
/// "Attack Speed: +0.2 level 1"
std::string toText(const SkillRecord& skill);

} // namespace korvanth
