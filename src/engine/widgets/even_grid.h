// Tells the pointer that this object's children lie row by row on an even grid, each within its own cell. The one
// under the pointer is then worked out instead of searched for, which matters when there are thousands. The code that
// lays the children out adds it.
#pragma once

#include "engine/widgets/graphic.h"

#include <span>

namespace korvanth {

class EvenGrid : public Widget {
public:
    int cols = 1;

    /// The children that can lie under a point of the screen: just one, as long as they fill whole rows.
    std::span<Object* const> childrenNear(Vec2 screenPoint) const;
};

} // namespace korvanth
