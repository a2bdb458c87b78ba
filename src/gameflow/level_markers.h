// Components that mark an object and add no behaviour.
#pragma once

#include "actors/collectable.h"

namespace korvanth {

/// The way out of a cleared level. What touching it does is up to its settings as a pickup.
class LevelFinishPortal : public Collectable {};

/// Marks the object on which a scene gathers the data that a new run starts from.
class GameDataRestater : public Component {};

} // namespace korvanth
