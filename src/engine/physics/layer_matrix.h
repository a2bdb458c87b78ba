// Which layers have contacts with which.
#pragma once

#include "engine/scene/layers.h"

#include <array>

namespace korvanth {

class LayerMatrix {
public:
    /// Every layer meets every other, except for the pairs that `layers` lists under `ignore`.
    explicit LayerMatrix(const Node& layers);

    LayerMask partnersOf(Layer layer) const { return partners_[layer.index]; }

private:
    std::array<LayerMask, 32> partners_;
};

} // namespace korvanth
