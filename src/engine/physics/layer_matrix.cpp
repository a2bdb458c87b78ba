/*
 * Takes the listed pairs out of the layers' masks, one bit on each side.
 */
#include "engine/physics/layer_matrix.h"

#include "engine/content/node.h"

namespace korvanth {

LayerMatrix::LayerMatrix(const Node& layers) {
    const Node* ignored = layers.find("ignore");
    if (!ignored)
        return;
    for (const Node& pair : ignored->items()) {
        if (pair.items().size() != 2)
            pair.fail("expected a pair of layers");
        const Layer first = Layer::read(pair.items()[0]);
        const Layer second = Layer::read(pair.items()[1]);
        // Both masks lose a bit, so `partnersOf` agrees whichever of the two is asked. A layer
        // paired with itself loses its own bit.
        partners_[first.index].bits &= ~LayerMask::of(second).bits;
        partners_[second.index].bits &= ~LayerMask::of(first).bits;
    }
}

} // namespace korvanth
