// The components of weapons and bullets, for scene files to name.
#pragma once

namespace korvanth {

class Registry;

void registerWeaponsComponents(Registry& registry);

} // namespace korvanth
