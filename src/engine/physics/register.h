// Makes the colliders and the rigid body known to scene files.
#pragma once

namespace korvanth {

class Registry;

void registerPhysicsComponents(Registry& registry);

} // namespace korvanth
