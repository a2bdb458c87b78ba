#include "engine/physics/collider_index.h"

#include "engine/scene/object.h"

namespace korvanth {

void ColliderIndex::add(Collider& collider) {
    collider.indexedLayer_ = collider.object().layer();
    usedLayers_ = usedLayers_ | LayerMask::of(collider.indexedLayer_);
    markChanged(collider);
}

void ColliderIndex::remove(Collider& collider) {
    LayerIndex& layer = layers_[collider.indexedLayer_.index];
    layer.unindexed.remove(collider);
    collider.firstGridEntry_ = layer.grid.replace(collider.firstGridEntry_, collider, {});
}

void ColliderIndex::catchUp(LayerIndex& layer) {
    layer.unindexed.drain([&](Collider& collider) {
        indexedShapes_.clear();
        collider.addShapes(indexedShapes_);
        collider.firstGridEntry_ = layer.grid.replace(collider.firstGridEntry_, collider, indexedShapes_);
    });
}

std::span<Collider* const> ColliderIndex::sortFound() {
    if (found_.size() > 1) {
        std::ranges::sort(found_, {}, &Collider::id);
        found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
    }
    return found_;
}

} // namespace korvanth
