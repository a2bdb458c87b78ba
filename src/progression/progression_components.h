// Makes skills, loot and unlocks known to scene files.
#pragma once

namespace korvanth {

class Registry;

void registerProgressionComponents(Registry& registry);

} // namespace korvanth
