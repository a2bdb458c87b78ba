// The enemies in the field, whom the player aims at and strikes. The spawner, which stands above the fighters, keeps
// them and defines these; without a spawner there are none.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

#include <vector>

namespace korvanth {

class Object;

/// Nearest first as of the last sort; null without a spawner.
const std::vector<Ref<Object>>* fieldEnemies();
/// Orders them by their distance from the point, and sheds the dead.
void sortFieldEnemies(Vec3 from);

} // namespace korvanth
