// The picture of particles and trails that name none.
#pragma once

#include "engine/assets/sprite.h"

namespace korvanth {

/// A white disc that is solid in the middle and fades towards its rim.
const Sprite& softDot();

} // namespace korvanth
