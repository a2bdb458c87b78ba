// What the player reads about a skill, in the current language.
#pragma once

#include <string>

namespace korvanth {

struct Skill;

/// The translated key; a levelled skill adds its level.
std::string skillDisplayName(const Skill& skill);
/// For a weapon: what this level adds to it.
std::string skillDescription(const Skill& skill);
/// "Attack Speed: +0.2 level 1"
std::string toText(const Skill& skill);

} // namespace korvanth
