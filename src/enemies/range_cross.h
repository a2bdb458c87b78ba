// Four thin lines from an object along the axes, which show a designer how far something reaches.
#pragma once

#include "engine/render/drawable.h"

namespace korvanth {

class RangeCross : public Drawable {
public:
    /// Of each line, in world units.
    float length = 0;

    void draw(Painter& painter, const View& view) override;
};

} // namespace korvanth
