// The skills that each edition offers at a level-up.
#pragma once

#include "progression/skill.h"

#include <vector>

namespace korvanth {

/// The running edition's pool, each skill at the level that the player would reach; those at their highest level are
/// left out. Empty for an edition without one.
std::vector<Skill> buildSkillPool();

} // namespace korvanth
