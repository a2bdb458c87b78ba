// Makes the enemies, their spawner and their formations known to scene files.
#pragma once

namespace korvanth {

class Registry;

void registerEnemiesComponents(Registry& registry);

} // namespace korvanth
