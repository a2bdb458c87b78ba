// Steers the object named "Player" with the movement keys.
#pragma once

#include "script.h"

namespace korvanth::drive {

class Play;

/// `goal` is an object or "world X Y". The walk ends within `reach` of it, or when the object leaves the world, as a
/// pickup or a portal does. Throws a `Failure` if that takes longer than `seconds`.
void walk(Play& play, Words goal, float reach, double seconds);

} // namespace korvanth::drive
