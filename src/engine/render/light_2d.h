// A light. Lights add up, and their sum, up to 2, multiplies every drawable of the normal material. A scene without a
// global light counts as having a white one of intensity 1.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace korvanth {

class Light2D : public Component {
public:
    enum class Kind { Global, Point };

    Kind kind = Kind::Point;
    Color color;
    float intensity = 1;
    /// A point light is full within the inner radius and gone at the outer one. World units, whatever the scale.
    float innerRadius = 0;
    float outerRadius = 1;

    void describe(Schema& schema) override;
};

} // namespace korvanth
